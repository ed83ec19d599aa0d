// Stops a stored item's clocks: storing stamps the time, and taking the item out moves every time stamp of
// the record (emptying, last use, spawn, self-generation, and cooking when it cooks) forward by the time it
// spent in the inventory (a stamp that was never set stays unset), so cooldowns, self-generation and cooking go on
// where they stood. Times are the board's (ItemsClock).
#pragma once

#include "framework/Event.h"
#include "core/time/TimeFeature.h"
#include "items/inventory/StorageFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Storage {

class StorageBaseLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnItemAdded(const StorageFeature::ItemDataPtr& data);
    void OnItemRemoved(const StorageFeature::ItemDataPtr& data);

    framework::Inject<StorageFeature> _storage{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Connection _onItemAdded;
    framework::Connection _onItemRemoved;
};

} // namespace Storage
