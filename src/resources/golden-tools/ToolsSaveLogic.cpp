/*
 * Carries the counters between the feature's list and the save record, driven by the save
 * feature's OnSave and OnLoad events. Both directions make new ToolData objects, so later changes
 * to a live counter don't reach the record until the next save.
 */
#include "resources/golden-tools/ToolsSaveLogic.h"

#include "resources/golden-tools/GoldenToolsStoredData.h"

#include "core/save/StoredData.h"

#include <memory>

namespace GoldenTools {

ToolsSaveLogic::ToolsSaveLogic() = default;
ToolsSaveLogic::~ToolsSaveLogic() = default;

void ToolsSaveLogic::OnAwake() {
    if (!_saveAndLoad || !_feature)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
}

void ToolsSaveLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void ToolsSaveLogic::SaveData() {
    // Taken by reference, so a newly made record is stored in the save root itself.
    auto& record = _saveAndLoad->data->goldenTools;
    if (!record)
        record = std::make_shared<Data::GoldenToolsStoredData>();
    record->tools.clear();
    for (const auto& tool : _feature->toolsDatas)
        if (tool)
            record->tools.push_back(std::make_shared<Data::ToolData>(*tool));
}

void ToolsSaveLogic::LoadData(bool complete) {
    const auto& record = _saveAndLoad->data->goldenTools;
    // Leaving early keeps the feature's current list untouched.
    if (!complete || !record || record->tools.empty())
        return;
    _feature->toolsDatas.clear();
    for (const auto& tool : record->tools)
        if (tool)
            _feature->toolsDatas.push_back(std::make_shared<Data::ToolData>(*tool));
}

} // namespace GoldenTools
