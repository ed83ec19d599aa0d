#include "items/inventory/StorageBaseLogic.h"

#include "items/logic/ItemsClock.h"

namespace Storage {

void StorageBaseLogic::OnAwake() {
    _onItemAdded = _storage->OnItemAdded.Subscribe([this](const StorageFeature::ItemDataPtr& d) { OnItemAdded(d); });
    _onItemRemoved =
        _storage->OnItemRemoved.Subscribe([this](const StorageFeature::ItemDataPtr& d) { OnItemRemoved(d); });
}

void StorageBaseLogic::OnDestroyed() {
    _onItemAdded.Disconnect();
    _onItemRemoved.Disconnect();
}

void StorageBaseLogic::OnItemAdded(const StorageFeature::ItemDataPtr& data) {
    if (data)
        data->moveToStorageTicks = Items::Logic::ItemsClock::Now(_time.Get());
}

void StorageBaseLogic::OnItemRemoved(const StorageFeature::ItemDataPtr& data) {
    if (!data)
        return;
    const int64_t stored = Items::Logic::ItemsClock::Now(_time.Get()) - data->moveToStorageTicks;
    // A stamp of 0 means "never" and stays so: moved, it would read as a time in year 1 (an emptied
    // generator's sell price, for one).
    for (int64_t* stamp : {&data->lastEmptyfiedTicks, &data->lastUseTicks, &data->spawnTimeTicks,
                           &data->lastAutoGenerationTicks, &data->startCookRecipeTicks})
        if (*stamp != 0)
            *stamp += stored;
}

} // namespace Storage
