/*
 * Rewrites the window's tool row from the core component's counters when initialization finishes
 * or an amount changes. The event's tool and delta are ignored, because every redraw covers the
 * whole row.
 */
#include "resources/golden-tools/ToolsAtStorageViewLogic.h"

#include "wallet/golden-tools/ToolsAtStorageRefs.h"
#include "resources/golden-tools/ToolsCoreLogic.h"
#include "resources/golden-tools/ToolsInitializationLogic.h"

#include "items/inventory/views/StorageViewRefs.h"

#include <string>

namespace GoldenTools {

ToolsAtStorageViewLogic::ToolsAtStorageViewLogic() = default;
ToolsAtStorageViewLogic::~ToolsAtStorageViewLogic() = default;

void ToolsAtStorageViewLogic::OnAwake() {
    if (!_feature)
        return;
    // Both handlers capture this, so OnDestroyed has to disconnect them.
    if (_feature->initialization)
        _onInitialized = _feature->initialization->OnInitialized.Subscribe([this] { Draw(); });
    if (_feature->core)
        _onToolsAmountChanged = _feature->core->OnToolsAmountChanged.Subscribe(
            [this](Data::EnumTool, int32_t, Data::EnumToolsChangeReason) { Draw(); });
}

void ToolsAtStorageViewLogic::OnDestroyed() {
    _onInitialized.Disconnect();
    _onToolsAmountChanged.Disconnect();
}

void ToolsAtStorageViewLogic::Draw() {
    if (!_feature || !_feature->core || !_storage || !_storage->view || !_storage->view->tools)
        return;
    // An entry whose tool has no counter shows 0, since GetToolsAmount then answers with value 0.
    for (const auto& entry : _storage->view->tools->tools)
        if (entry && entry->amountText)
            entry->amountText->text = std::to_string(_feature->core->GetToolsAmount(entry->tool).value);
}

} // namespace GoldenTools
