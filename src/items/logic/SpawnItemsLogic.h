// Items reach a board and leave it only here. Once a frame, destructions first, then spawns: it takes the
// queued removals out of the item array and the cells and returns their views to the pools, and turns the
// queued spawn requests into views placed in their cells, keeps the facade's item array and indexes in
// step, records what the player has discovered, gives a new generator its first stock and raises the
// board's spawn and destruction events. It also places the main board at the start of the game (the start
// layout in a new game, known from a save without a board; the saved board otherwise) and an event board when
// it is first shown. The look of a spawned item is ItemSpawnEffects'.
//
// No two items ever share a cell: a request whose cell is taken goes to the nearest free cell of its board,
// or is refused when the board is full; both are logged, since a producer should have picked a free cell.
#pragma once

#include "core/audio/AudioFeature.h"
#include "core/loading/LoaderFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/ObjectPoolFeature.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemSpawnReason.h"
#include "items/data/ItemDestroyData.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ISpawnQueue.h"
#include "items/logic/ItemSpawnEffects.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IDialogsState.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Items::Refs {
class CellRefs;
class ItemLayer1Refs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Logic {

class SpawnItemsLogic : public framework::UpdateSystem, public ISpawnQueue {
    // After every producer of the frame (generators, merges, power-ups, the inventory), so what they queued
    // is placed in the frame they queued it.
    EXECUTION_ORDER(framework::Priority::Low)

public:
    SpawnItemsLogic();
    ~SpawnItemsLogic() override;

    // Views placed in the scene in advance; they seed the pools.
    std::vector<platform::Ref<Refs::ItemRefs>> itemsInjected;
    std::vector<platform::Ref<Refs::ItemLayer1Refs>> layerItemInjected;

    // --- ISpawnQueue: what the facade's requests reach ---
    void DestroyItem(Refs::ItemRefs* item, float delay) override;
    void DestroyItemByData(const std::shared_ptr<Data::ItemData>& data, float delay) override;
    void AddItemInSpawnOrder(std::shared_ptr<Data::ItemSpawnData> request) override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // --- passes ---
    void DestructionPass();
    void SpawnPass();
    // The view of one request, or none when the request is refused.
    Refs::ItemRefs* Spawn(Data::ItemSpawnData& request, int64_t now);
    // The cell the request may use: its own, or the nearest free one when its own is taken.
    Refs::CellRefs* TargetCell(Data::ItemSpawnData& request) const;
    void InitializeStock(Data::BoardItem& record, Data::EnumItemSpawnReason reason, int64_t now) const;
    void CountSpawn(Data::BoardItem& record, Data::EnumItemSpawnReason reason) const;
    void UpdateKnownLevels(Data::BoardItem& record);
    void ReturnToPool(Refs::ItemRefs* view);

    // --- placement ---
    void PlaceAtGameStart();
    // Sets the board's placed-at-start flag, hiding the loading screen the first time.
    void MarkPlacedAtGameStart();
    void PlaceShownField(Data::EnumField field);
    void QueueSavedItems(Data::EnumField field);
    void QueueStartLayout(Data::EnumField field);

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<framework::ObjectPoolFeature> _pools{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Dialogs::IDialogsState> _dialogs{this};
    framework::Inject<Loader::LoaderFeature> _loader{this};
    ItemSpawnEffects _effects;
    std::vector<Data::ItemDestroyData> _itemsToDestroy;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onFieldChanged;
    // A placement that runs a pass from inside a pass's event leaves the requests to the running one.
    bool _spawnPassRunning = false;
};

} // namespace Items::Logic
