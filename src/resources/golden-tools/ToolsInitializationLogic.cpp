/*
 * Prepares the feature's tool settings and counters in two steps: OnAwake fills the settings, and
 * InitializeCounters then completes and indexes the counter list. The second step runs from the
 * save's OnAllDataLoaded event, or from OnStart when no save feature is injected. It takes effect
 * once, guarded by _initialized, and needs _feature.
 */
#include "resources/golden-tools/ToolsInitializationLogic.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace GoldenTools {

using Data::EnumTool;

ToolsInitializationLogic::ToolsInitializationLogic() = default;
ToolsInitializationLogic::~ToolsInitializationLogic() = default;

void ToolsInitializationLogic::OnAwake() {
    if (!_feature)
        return;
    ReadSettings();
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { InitializeCounters(); });
}

void ToolsInitializationLogic::OnStart() {
    // Without a save there is nothing to wait for.
    if (!_saveAndLoad)
        InitializeCounters();
}

void ToolsInitializationLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
}

void ToolsInitializationLogic::ReadSettings() {
    _feature->settings = Settings::ToolSettings::AllFromPackage(GetEngine().Packaged());
    _feature->typeToToolSettings.clear();
    // If two settings share a type, the later one wins the index while both stay in the list.
    for (const Settings::ToolSettings& tool : _feature->settings)
        _feature->typeToToolSettings[tool.type] = tool;
}

void ToolsInitializationLogic::InitializeCounters() {
    if (_initialized || !_feature)
        return;
    _initialized = true;
    _feature->typeToToolData.clear();
    for (EnumTool tool : {EnumTool::Axe, EnumTool::Flute, EnumTool::Key}) {
        auto& list = _feature->toolsDatas;
        // Null entries are skipped, and of two counters for one tool the first is indexed. New
        // ones go to the end: a list holding just Flute becomes Flute, Axe, Key.
        auto found = std::find_if(list.begin(), list.end(), [tool](const auto& d) { return d && d->tool == tool; });
        std::shared_ptr<Data::ToolData> data;
        if (found != list.end()) {
            data = *found;
        } else {
            data = std::make_shared<Data::ToolData>();
            data->tool = tool;
            list.push_back(data);
        }
        // A counter saved below 0 by a broken save starts at 0.
        data->amount = std::max(data->amount, 0);
        _feature->typeToToolData[tool] = data;
    }
    // Raised last, so listeners find all three counters indexed.
    OnInitialized.Invoke();
}

} // namespace GoldenTools
