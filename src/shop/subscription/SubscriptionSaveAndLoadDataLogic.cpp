/*
 * Subscribes to the save root's two events and copies three fields each way, creating the record
 * when there is none.
 */
#include "shop/subscription/SubscriptionSaveAndLoadDataLogic.h"

#include "core/save/StoredData.h"
#include "shop/subscription/SubscriptionStoredData.h"

#include <memory>

namespace Subscription::Logic {

void SubscriptionSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad || !_subscription)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] {
        auto& record = _saveAndLoad->data->subscription;
        if (!record)
            record = std::make_shared<Data::SubscriptionStoredData>();
        record->isUnlocked = _subscription->isUnlocked;
        record->isActive = _subscription->isActive;
        record->lastForceShowSubscriptionTicks = _subscription->lastForceShowSubscriptionTicks;
    });
    // The event's flag is not used: a load without a record creates one with defaults, which
    // resets the facade to locked, inactive and zero ticks.
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool) {
        auto& record = _saveAndLoad->data->subscription;
        if (!record)
            record = std::make_shared<Data::SubscriptionStoredData>();
        // Written before SetIsActive, whose listeners redraw the shop tile and read isUnlocked
        // while doing so. The direct write raises no OnUnlocked.
        _subscription->isUnlocked = record->isUnlocked;
        _subscription->SetIsActive(record->isActive);
        _subscription->lastForceShowSubscriptionTicks = record->lastForceShowSubscriptionTicks;
    });
}

void SubscriptionSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

} // namespace Subscription::Logic
