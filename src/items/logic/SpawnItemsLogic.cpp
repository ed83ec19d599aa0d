/*
 * Puts items on the board and takes them off through two queues that an update works through,
 * removals first, so a cell freed in an update can be filled in the same one. Requests only join a
 * queue; the passes do the work, link views with cells and raise the events around it. The list of
 * views is replaced rather than edited, so a reader holding the old list can finish with it.
 * Loading a save or changing the shown field feeds saved items or a start layout into the same
 * spawn queue.
 */
#include "items/logic/SpawnItemsLogic.h"

#include "common/DelayedCallUtil.h"
#include "items/data/EnumText.h"
#include "items/data/IndexKeys.h"
#include "items/logic/ItemsClock.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemLayer1Refs.h"
#include "items/refs/ItemRefs.h"
#include "items/views/ItemViewBuilder.h"

#include "core/loading/LoaderFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "core/time/TimeFeature.h"
#include "framework/ObjectPoolFeature.h"
#include "items/data/ItemsStoredData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemSpawnReason;
using Data::ItemData;
using Data::ItemSpawnData;
using Refs::ItemRefs;

SpawnItemsLogic::SpawnItemsLogic() : _effects(*this) {}

SpawnItemsLogic::~SpawnItemsLogic() = default;

void SpawnItemsLogic::OnAwake() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { PlaceAtGameStart(); });
    // Running fly-ins are completed before the new field is placed, so the two do not overlap.
    _onFieldChanged = items.OnFieldChanged.Subscribe([this](EnumField, EnumField current) {
        _effects.CompleteFlyIns();
        PlaceShownField(current);
    });

    // The pools start out with the views that were injected, null entries left out, and get a copy
    // function for making more from the prefab. Without a pool feature this is skipped, and
    // ReturnToPool destroys views instead.
    if (framework::ObjectPoolFeature* pools = _pools.Get()) {
        std::vector<ItemRefs*> views;
        for (const auto& view : itemsInjected)
            if (view)
                views.push_back(view.Get());
        std::vector<Refs::ItemLayer1Refs*> layers;
        for (const auto& layer : layerItemInjected)
            if (layer)
                layers.push_back(layer.Get());
        pools->InitializeObjectPool<ItemRefs>(items.settings.itemPrefab.Get(), Views::ItemViewBuilder::CopyItemView,
                                              views);
        pools->InitializeObjectPool<Refs::ItemLayer1Refs>(items.settings.itemLayer1Prefab.Get(),
                                                          Views::ItemViewBuilder::CopyItemLayer1View, layers);
    }
}

// Both callbacks hold a bare this, so they must be cut before the object goes.
void SpawnItemsLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
    _onFieldChanged.Disconnect();
}

void SpawnItemsLogic::OnUpdate() {
    if (!_items)
        return;
    DestructionPass();
    SpawnPass();
}

// ---- requests ---------------------------------------------------------------------------------------

void SpawnItemsLogic::DestroyItem(ItemRefs* item, float delay) {
    if (!item)
        return;
    if (item->record->needToDestroy) {
        // A second request would put the view into its pool twice, which hands it out twice.
        platform::Log::Warning(fmt::format("The item {0} is already being removed",
                                           item->record->data ? item->record->data->ToString() : "?"),
                               this);
        return;
    }
    // The flag blocks a second request, and the item leaves the index at once. The list of views
    // and the cell keep it until the next DestructionPass.
    item->record->needToDestroy = true;
    _items->index.Remove(item);
    _itemsToDestroy.push_back({item, delay});
}

// Matches by identity: another ItemData with equal contents is not found, and without a match
// nothing happens.
void SpawnItemsLogic::DestroyItemByData(const std::shared_ptr<ItemData>& data, float delay) {
    for (ItemRefs* view : *_items->items)
        if (view->record->data == data) {
            DestroyItem(view, delay);
            return;
        }
}

// Nothing is checked here. SpawnPass drops null requests, and Spawn refuses those it cannot place.
void SpawnItemsLogic::AddItemInSpawnOrder(std::shared_ptr<ItemSpawnData> request) {
    _items->itemsToSpawn.push_back(std::move(request));
}

// ---- passes -----------------------------------------------------------------------------------------

void SpawnItemsLogic::DestructionPass() {
    ItemsFeature& items = *_items;
    // Reads from the front until the queue is empty, so removals requested by listeners during the
    // pass are still handled in it.
    while (!_itemsToDestroy.empty()) {
        // A copy, because a listener that requests another removal can make the vector reallocate.
        // New entries join at the back, so the front is still this one when it is erased below.
        const Data::ItemDestroyData entry = _itemsToDestroy.front();
        ItemRefs* view = entry.item;
        // Raised while the view is still in the list and linked to its cell, so listeners can see
        // where the item stood.
        items.OnBeforeItemDestroyed.Invoke(*view->record);
        _items->index.Remove(view);
        // The change is made on a copy that then replaces the list, so a loop over a held older
        // list is not disturbed.
        auto remaining = std::make_shared<ItemsFeature::ItemViews>(*items.items);
        std::erase(*remaining, view);
        items.items = std::move(remaining);
        for (Refs::CellRefs* cell : items.cells)
            if (view->record->data && cell->field == view->record->data->field &&
                cell->position == view->record->data->position) {
                // Only its own link: the cell may already hold the item that takes its place.
                if (cell->item == view)
                    cell->item = nullptr;
                break;
            }
        view->record->place.reset();
        if (items.draggingItem == view)
            items.draggingItem = nullptr;
        // Its drop, not judged yet, goes with it: the view may come back drawing another item.
        std::erase_if(items.dropRequests, [view](const DropRequest& drop) { return drop.item == view; });
        _itemsToDestroy.erase(_itemsToDestroy.begin());

        const platform::Ref<ItemRefs> ref(view);
        // The board has already let go of the item; this part, which a delay may postpone, only
        // gives up the view. The reference is checked again because the view may be gone by then.
        // The index forgets the view last, after the listeners have run.
        auto release = [this, ref] {
            if (ItemRefs* released = ref.Get()) {
                // Held through the raise: its listeners read the destroyed item whatever becomes of the view.
                const std::shared_ptr<const Data::BoardItem> record = released->record;
                ReturnToPool(released);
                _items->OnItemDestroyed.Invoke(*record);
                _items->index.ForgetView(*record);
            }
        };
        if (entry.delay != 0)
            Common::DelayedCallUtil::DelayedCall(*this, entry.delay, release);
        else
            release();
    }
}

// Also called directly when a field is placed, so a listener could start it again from inside the
// loop. The flag turns such a nested call away, and its requests stay queued for a later pass.
void SpawnItemsLogic::SpawnPass() {
    if (_spawnPassRunning)
        return;
    ItemsFeature& items = *_items;
    _spawnPassRunning = true;
    // Stays null unless this pass creates something, so readers never take an earlier pass's items
    // for new ones.
    items.lastSpawnedItems = nullptr;
    const int64_t now = ItemsClock::Now(_time.Get());
    // Requests added while the pass runs wait for the next pass.
    const std::vector<std::shared_ptr<ItemSpawnData>> queued = items.itemsToSpawn;
    std::vector<ItemRefs*> created;
    // Raw pointers are enough to tell requests apart, because queued keeps them alive through the
    // pass and no new request can take over an address.
    std::vector<const ItemSpawnData*> handled;
    for (const auto& request : queued) {
        // Noted before the null check, so null and refused requests leave the queue as well and
        // are not tried again.
        handled.push_back(request.get());
        if (!request)
            continue;
        items.OnBeforeItemSpawned.Invoke(*request);
        if (ItemRefs* view = Spawn(*request, now)) {
            created.push_back(view);
            // Indexed before the event, so listeners can already find the item there, while the
            // list of views gets it only after the loop.
            _items->index.Add(view);
            items.OnAfterItemSpawned.Invoke(*view->record);
        }
    }
    // Erased by identity rather than by clearing the queue, which would lose requests that
    // listeners added meanwhile.
    std::erase_if(items.itemsToSpawn, [&](const std::shared_ptr<ItemSpawnData>& request) {
        return std::find(handled.begin(), handled.end(), request.get()) != handled.end();
    });
    _spawnPassRunning = false;
    if (created.empty())
        return;

    auto all = std::make_shared<ItemsFeature::ItemViews>(*items.items);
    all->insert(all->end(), created.begin(), created.end());
    items.items = std::move(all);
    // Moves the vector away, so it must come after its contents were copied into the full list.
    items.lastSpawnedItems = std::make_shared<const ItemsFeature::ItemViews>(std::move(created));
    MarkPlacedAtGameStart();
}

// Takes effect once. SpawnPass calls it after creating something, and PlaceAtGameStart calls it
// for a save that may create nothing.
void SpawnItemsLogic::MarkPlacedAtGameStart() {
    if (_items->isItemsSpawnedAtGameStart)
        return;
    // The board is on screen for the first time: the loading screen goes, when the game came through it.
    if (Loader::LoaderFeature* loader = _loader.Get())
        loader->HideLoader();
    _items->isItemsSpawnedAtGameStart = true;
}

// Picks the item's own cell or, if that is taken, the closest free one, and then writes the new
// position into the item. Null means that the request cannot be placed. The request must have
// data, which Spawn checks first.
Refs::CellRefs* SpawnItemsLogic::TargetCell(ItemSpawnData& request) const {
    const ItemsFeature& items = *_items;
    ItemData& item = *request.data;
    Refs::CellRefs* own = items.GetCell(item.field, item.position);
    if (!own) {
        platform::Log::Error(fmt::format("{0} cannot be put on the board {1}: it has no cell ({2}, {3})",
                                         item.ToString(), Data::EnumText(item.field), item.position.x, item.position.y),
                             this);
        return nullptr;
    }
    const ItemRefs* occupant = items.GetItem(item.field, item.position);
    if (!occupant)
        return own;
    Refs::CellRefs* free = items.GetClosestEmptyCell(item.field, item.position, item.position);
    if (!free) {
        platform::Log::Error(fmt::format("{0} is not put on the board {1}: its cell ({2}, {3}) holds {4} and no "
                                         "cell is free",
                                         item.ToString(), Data::EnumText(item.field), item.position.x, item.position.y,
                                         occupant->record->data ? occupant->record->data->ToString() : "?"),
                             this);
        return nullptr;
    }
    platform::Log::Error(fmt::format("{0} is moved from ({1}, {2}), which holds {3}, to the free cell ({4}, {5})",
                                     item.ToString(), item.position.x, item.position.y,
                                     occupant->record->data ? occupant->record->data->ToString() : "?",
                                     free->position.x, free->position.y),
                         this);
    // Compared before the position changes. An item for (2, 3) sent to (2, 4) that was to start
    // from (2, 3) now starts from (2, 4), so it gains no movement; a start somewhere else is kept.
    if (request.moveFromPosition == item.position)
        request.moveFromPosition = free->position;
    item.position = free->position;
    return free;
}

ItemRefs* SpawnItemsLogic::Spawn(ItemSpawnData& request, int64_t now) {
    ItemsFeature& items = *_items;
    if (!request.data) {
        platform::Log::Error("A spawn request without an item is left out", this);
        return nullptr;
    }
    Refs::CellRefs* cell = TargetCell(request);
    if (!cell)
        return nullptr;
    // Views are taken only once a cell is certain, so a request refused for lack of one does not
    // use up a view.
    ItemRefs* view = _effects.TakeViews(items, _pools.Get(), request.data->field);
    if (!view) {
        platform::Log::Error(fmt::format("{0} cannot be put on the board {1}: it has no item layers",
                                         request.data->ToString(), Data::EnumText(request.data->field)),
                             this);
        return nullptr;
    }
    _effects.Place(items, *view, request);

    view->record->data = request.data;
    ItemData& item = *view->record->data;
    // Zero marks a stamp that was not set yet, so an item that comes back keeps its first spawn
    // time.
    if (item.spawnTimeTicks == 0)
        item.spawnTimeTicks = now;
    // A stamp later than now would make the elapsed time negative, so it is pulled back: with now
    // at 400, a stored 500 becomes 400. The last use gets the same treatment below.
    if (item.lastAutoGenerationTicks == 0 || item.lastAutoGenerationTicks > now)
        item.lastAutoGenerationTicks = now;
    item.spawnReason = request.spawnReason;

    // Cleared first, so a type without settings ends up with null and not with an earlier value.
    // The pointer leads into the settings' own list, which must not be rebuilt while records use
    // it.
    view->record->settings = nullptr;
    for (const Settings::ItemSettings& setting : items.settings.items)
        if (setting.type == item.typeAndLevel.type) {
            view->record->settings = &setting;
            break;
        }
    view->record->storedSettings = items.GetStoredSettings(*view);
    // Must come before UpdateKnownLevels, which reads the metaData set here without a check.
    CountSpawn(*view->record, request.spawnReason);
    if (view->record->storedSettings)
        InitializeStock(*view->record, request.spawnReason, now);
    if (item.lastUseTicks > now)
        item.lastUseTicks = now;

    _effects.PrepareWidgets(*view);
    // Only opened items raise the known level; items in other access states are counted but make
    // nothing known.
    if (item.accessState == EnumItemAccessState::Opened)
        UpdateKnownLevels(*view->record);
    _effects.Dress(items, *view, request, _audio.Get(), _dialogs.Get());

    // The place comes from the chosen cell, which may differ from the one first asked for.
    view->record->place = Data::FieldAndPosition(cell->field, cell->position);
    cell->item = view;
    // A reused view may still carry the mark from its last removal, and DestroyItem would then
    // refuse to remove it again.
    view->record->needToDestroy = false;
    return view;
}

// Finds or creates the type's shared record and the counter for the level. A first level 3 item
// spawned in play gets a new counter that goes from 0 to 1; one placed at game start leaves it at
// 0, so loading does not count items again.
void SpawnItemsLogic::CountSpawn(Data::BoardItem& record, EnumItemSpawnReason reason) const {
    ItemsFeature& items = *_items;
    const Data::ItemTypeAndLevel identity = record.data->typeAndLevel;
    std::shared_ptr<Data::ItemMetaData> meta;
    for (const auto& entry : items.itemsMetaDatas)
        if (entry && entry->type == identity.type) {
            meta = entry;
            break;
        }
    if (!meta) {
        meta = std::make_shared<Data::ItemMetaData>(identity.type);
        items.itemsMetaDatas.push_back(meta);
    }
    record.metaData = meta;
    auto counter = std::find_if(meta->spawnedTimesByLevels.begin(), meta->spawnedTimesByLevels.end(),
                                [&](const Data::ItemLevelSpawnedTimes& e) { return e.level == identity.level; });
    // The insertion may move the elements, so the iterator it returns replaces the old one.
    if (counter == meta->spawnedTimesByLevels.end())
        counter = meta->spawnedTimesByLevels.insert(meta->spawnedTimesByLevels.end(), {identity.level, 0});
    if (reason != EnumItemSpawnReason::GameStart)
        counter->times += 1;
}

// Fills the stock of a new item, while items from a save or from storage keep theirs. Those two
// still get the full quantity when they have no counts per group at all. The steps build on each
// other, so their order matters.
void SpawnItemsLogic::InitializeStock(Data::BoardItem& record, EnumItemSpawnReason reason, int64_t now) const {
    const Settings::StoredItemsSettings& table = *record.storedSettings;
    ItemData& item = *record.data;
    const bool keepsStock = reason == EnumItemSpawnReason::GameStart || reason == EnumItemSpawnReason::Storage;
    const int64_t given = std::accumulate(item.givenItemsCount.begin(), item.givenItemsCount.end(), int64_t{0});
    // Nothing left and nothing given means a fresh item. With three groups the counts become 0, 0,
    // 0, which is no longer empty, so the next step does not overwrite the first credit.
    if (item.StoredItemsCountLeft() == 0 && given == 0 && !keepsStock) {
        item.storedCreditItemsCountLeft = table.FirstCreditQuantity();
        item.givenItemsCount.assign(table.itemsCountAtQuantityGroup.size(), 0);
    }
    if (item.givenItemsCount.empty() && !table.itemsCountAtQuantityGroup.empty()) {
        item.SetStoredItemsCountLeft(table.TotalQuantity());
        item.givenItemsCount.assign(table.itemsCountAtQuantityGroup.size(), 0);
    }
    // Runs last to undo the filling above. The stamps make the item look as if it had just been
    // used up, so its wait starts now.
    if (table.spawnEmpty && !keepsStock) {
        item.storedCreditItemsCountLeft = 0;
        item.storedBalanceItemsCountLeft = 0;
        item.lastEmptyfiedTicks = now;
        item.lastUseTicks = now;
    }
}

// Neither maximum ever falls, and the known level is at least the spawned one. With 2 spawned and
// 3 known, a level 4 item raises both to 4 and the events report 3 to 4; a level 3 item raises
// only the spawned one and no event follows.
void SpawnItemsLogic::UpdateKnownLevels(Data::BoardItem& record) {
    Data::ItemMetaData& meta = *record.metaData;
    const int32_t old = meta.maxKnownLevel;
    meta.maxSpawnedLevel = std::max(meta.maxSpawnedLevel, record.data->typeAndLevel.level);
    meta.maxKnownLevel = std::max(meta.maxKnownLevel, meta.maxSpawnedLevel);
    if (meta.maxKnownLevel == old)
        return;
    _items->OnMaxKnownLevelChanged.Invoke(record.metaData);
    _items->OnItemKnownLevelUpdated.Invoke(record.data, old, meta.maxKnownLevel);
}

void SpawnItemsLogic::ReturnToPool(ItemRefs* view) {
    if (view->IsInitialized()) {
        view->Put();
        return;
    }
    // Made while there was no pool: nothing takes it back, so it goes.
    Refs::ItemLayer1Refs* companion = view->layer1Refs;
    // The companion has a game object of its own, so it is unlinked and destroyed separately.
    view->layer1Refs = nullptr;
    platform::Engine& engine = GetEngine();
    if (companion)
        engine.Destroy(&companion->GetGameObject());
    engine.Destroy(&view->GetGameObject());
}

// ---- placement --------------------------------------------------------------------------------------

void SpawnItemsLogic::PlaceAtGameStart() {
    if (!_items || !_saveAndLoad || !_saveAndLoad->data)
        return;
    // A new game only queues its layout. The next update spawns it, and that pass also marks the
    // board as placed.
    if (_saveAndLoad->isNewGame) {
        QueueStartLayout(EnumField::Main);
        return;
    }
    QueueSavedItems(EnumField::Main);
    SpawnPass();
    // A saved board may hold no item at all; it is placed all the same, so it is saved and the loading
    // screen goes.
    MarkPlacedAtGameStart();
}

void SpawnItemsLogic::PlaceShownField(EnumField field) {
    if (_spawnPassRunning) {
        // The board changed from inside a spawn event: place it once that pass is over.
        Common::DelayedCallUtil::SkipFrame(*this, [this, field] { PlaceShownField(field); });
        return;
    }
    // A field that already has items was placed earlier, and queueing it again would double them.
    if (!_items->GetItems(field).empty())
        return;
    QueueSavedItems(field);
    SpawnPass();
    // The pass has to run before this check, which tells whether the save held something for the
    // field. If not, the start layout is queued for the next update.
    if (_items->GetItems(field).empty())
        QueueStartLayout(field);
}

void SpawnItemsLogic::QueueSavedItems(EnumField field) {
    if (!_saveAndLoad || !_saveAndLoad->data || !_saveAndLoad->data->items)
        return;
    // The GameStart reason keeps saved items out of the spawn counts and preserves their stock.
    for (const std::shared_ptr<ItemData>& item : _saveAndLoad->data->items->items)
        if (item && item->field == field)
            AddItemInSpawnOrder(std::make_shared<ItemSpawnData>(item, EnumItemSpawnReason::GameStart, 0.0f));
}

void SpawnItemsLogic::QueueStartLayout(EnumField field) {
    const Settings::ItemsSettings& settings = _items->settings;
    auto config = settings.fields.find(field);
    if (config == settings.fields.end())
        return;
    const std::vector<Settings::StartCellSettings>& cells = config->second.startCells;
    const int width = settings.gridSize.x;
    const int rows = static_cast<int>(cells.size()) / width;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Settings::StartCellSettings& cell = cells[i];
        if (cell.item == Data::EnumItemType::None)
            continue;
        const int index = static_cast<int>(i);
        // The layout lists the top row first, while y grows upwards. With width 7 and 63 cells
        // there are 9 rows: index 0 lands at (0, 8), index 9 at (2, 7) and index 62 at (6, 0). The
        // list must fill whole rows, since a 64th cell would get y = -1.
        const Common::Vec2Int position(index % width, rows - 1 - index / width);
        auto item = std::make_shared<ItemData>(Data::ItemTypeAndLevel(cell.item, cell.level), field, position,
                                               cell.accessState);
        AddItemInSpawnOrder(std::make_shared<ItemSpawnData>(item, EnumItemSpawnReason::GameStart, 0.0f));
    }
}

} // namespace Items::Logic
