// The merge board's facade: the one object through which the game sees the board. It holds the board's
// settings and scene references, the shared state (the board shown, the cells and live item views of every
// board, selection and drag, the spawn queue, the latest merge and generator results, the chests), the
// index, the veto lists and the events. Its operations answer from the index or hand the request to the
// component that implements it, found by injection through one of the board's interfaces: IBoardQueries
// and IItemPresentation (ItemsUnsortedLogic), ISpawnQueue (SpawnItemsLogic), IMergeRule (ItemsMatchLogic)
// and IRecipeSearch (the mortar). It has almost no behaviour of its own.
//
// An operation asked while nothing on the scene implements it logs the error "ItemsFeature.{operation}:
// nothing on the scene implements {interface}" (once per operation) and answers the safe value: none, an
// empty list or text, 0, false, and an action does nothing. The board's logics are created with the facade,
// so in the game this only happens to a caller that runs before the board exists or after it is gone.
//
// State that others poll is replaced, never changed in place: `items`, `matchResult`,
// `itemGenerationResult` and the chest arrays are new objects after every change, so a poller keeps the
// pointer it saw and acts when it differs. Item views and cells are handed out as plain pointers: they live
// as long as the board's scene, and a view leaves every list and index before it goes back to its pool.
// The lists returned by the GetItems queries are the live index lists; walk a copy to spawn or destroy.
//
// Sections: settings and scene references; shared state; index; vetoes; events; operations.
#pragma once

#include "core/save/IBoardPlacement.h"
#include "framework/Event.h"
#include "framework/ListenerList.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/data/ItemGenerationResult.h"
#include "items/data/ItemInChestData.h"
#include "items/data/ItemMetaData.h"
#include "items/data/ItemSpawnData.h"
#include "items/data/ItemsToChestTransaction.h"
#include "items/data/MatchResult.h"
#include "items/logic/BoardRecords.h"
#include "items/logic/DropRequest.h"
#include "items/logic/IBoardQueries.h"
#include "items/logic/IBoardVetoes.h"
#include "items/logic/IItemPresentation.h"
#include "items/logic/IMergeRule.h"
#include "items/logic/IRecipeSearch.h"
#include "items/logic/ISpawnQueue.h"
#include "items/logic/ItemsIndex.h"
#include "items/midas/MidasViewRefs.h"
#include "items/settings/ItemsSettings.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::ui {
class CanvasScaler;
}

namespace Items::Refs {
class ArrowTipRefs;
class CellRefs;
class ChestBtnRefs;
class FieldLayersRefs;
class ItemRefs;
class MainViewRefs;
class SkipCooldownsViewRefs;
class SkipTimeEffectRefs;
class UseBoosterViewRefs;
} // namespace Items::Refs

namespace Items::Logic {

class ChestsLogic;

class ItemsFeature : public framework::SingleBehaviour, public SaveAndLoadData::IBoardPlacement {
public:
    using ItemViews = ItemsIndex::ItemViews;
    using ItemViewsArray = std::shared_ptr<const ItemViews>;
    // What a query answers for a key that never had a list; read-only, like the index lists it stands in for.
    static const ItemViews& NoItems();
    using Cells = ItemsIndex::Cells;
    using ChestItems = std::shared_ptr<const std::vector<Data::ItemInChestData>>;
    using ItemDataPtr = std::shared_ptr<Data::ItemData>;
    using MatchResultPtr = std::shared_ptr<Data::MatchResult>;
    using Recipes = std::vector<Settings::RecipeSettings>;

    ItemsFeature();
    ~ItemsFeature() override;

    // --- settings and scene references ---
    Settings::ItemsSettings settings;
    platform::Ref<Refs::MainViewRefs> mainView;
    std::vector<platform::Ref<platform::ui::CanvasScaler>> canvasScalers;
    // Per board: the item layers and the cell layers.
    std::vector<platform::Ref<Refs::FieldLayersRefs>> fieldItemsLayers;
    std::vector<platform::Ref<Refs::FieldLayersRefs>> fieldCellsLayers;
    // Special items: the booster's confirmation window and the Midas hand's use panel (kept closed).
    platform::Ref<Refs::UseBoosterViewRefs> useBoosterView;
    platform::Ref<Midas::UseMidasHandViewRefs> useMidasHandView;
    // The board's features: the cooldown skip pop-up, the accelerator's effect, one chest button per board.
    platform::Ref<Refs::SkipCooldownsViewRefs> skipCooldownsView;
    platform::Ref<Refs::SkipTimeEffectRefs> skipTimeEffect;
    std::vector<platform::Ref<Refs::ChestBtnRefs>> chestsBtns;
    // The pointer shown over an event door that comes onto the board during play.
    platform::Ref<Refs::ArrowTipRefs> arrowTipView;

    // --- shared state ---
    // Set by the first spawn pass that put an item on a board; the board's save copies nothing before.
    bool isItemsSpawnedAtGameStart = false;
    Data::EnumField field = Data::EnumField::Main;
    Data::EnumField prevField = Data::EnumField::None;
    // Every cell of every active board, board after board, each in grid order.
    Cells cells;
    // Every live item view of every board; never null.
    ItemViewsArray items;
    // The spawn queue, oldest first.
    std::vector<std::shared_ptr<Data::ItemSpawnData>> itemsToSpawn;
    // The views of the latest spawn pass that created any; null at the start of every pass.
    ItemViewsArray lastSpawnedItems;
    Refs::CellRefs* prevSelectedCell = nullptr;
    Refs::CellRefs* selectedCell = nullptr;
    Refs::ItemRefs* selectedItem = nullptr;
    Refs::ItemRefs* draggingItem = nullptr;
    // Released drops not judged yet, oldest first: PostDrop queues, the match logic's update drains (each is
    // told with OnDropJudged).
    std::vector<DropRequest> dropRequests;
    // What is known per item type, at most one entry per type; shared with the save.
    std::vector<std::shared_ptr<Data::ItemMetaData>> itemsMetaDatas;
    MatchResultPtr matchResult;
    std::shared_ptr<Data::ItemGenerationResult> itemGenerationResult;
    bool isUsingAccelerator = false;
    bool recipeCompleteBtnClicked = false;
    // The recipes cooked on the event boards by the type of their root (the ingredients after the root), which
    // the item info lists beside the mortar's; each event fills its own when it wakes. Never changed after.
    std::map<Data::EnumItemType, std::vector<Settings::RecipeSettings>> eventBoardsRecipes;
    // The chests' content on every board, and what the chest buttons show; never null.
    ChestItems itemsInChests;
    ChestItems itemsInChestsVisible;

    // --- indexes: item views by key (kept by the spawn logic), cells (by the grid), settings ---
    ItemsIndex index;

    // --- vetoes (IBoardVetoes.h); each listener stays until its connection is dropped ---
    // Asked in order before a generator tap is served; the first that refuses stops the tap.
    framework::ListenerList<IGenerateVeto> GenerateItemResultListeners;
    // Asked in order once a merge result says success; the first that refuses makes it a failure.
    framework::ListenerList<IMatchVeto> MatchResultListeners;
    // A drop has one owner. Asked in order, before the drop is judged, with the released view; the first
    // that claims it has taken it (the inventory, when the finger was lifted over its button), and the drop
    // is then neither merged, swapped nor slid back.
    framework::ListenerList<IDropClaim> DropClaimListeners;

    // --- events ---
    // The board's item events hand over the item's record (Data::BoardItem), const where listeners only read:
    // a listener decides on the record; one that must draw the item gets its view through ViewOf.
    framework::Event<Data::EnumItemType> OnAutoGenerate;
    // The selected cell tapped again within the double-tap time, whatever it holds.
    framework::Event<Refs::CellRefs*> OnCellDoubleTapped;
    // A second tap on the selected cell within the double-tap time, once its item has lain on the board for
    // itemDoubleTapDelayFromSpawn: told once per such tap, after OnCellDoubleTapped. The consumables, the
    // power-ups and the event doors answer it.
    framework::Event<Data::BoardItem&> OnItemDoubleTapped;
    // While a merge result is computed; an event board's rules may change it.
    framework::Event<const MatchResultPtr&> OnMatchResultCheck;
    framework::Event<const MatchResultPtr&> OnMatchResultChecked;
    // Once per released drop the match logic judges, in the order released: the drop (its view, record and
    // the cell that reported the release) and its result, after the merge rule answered and before the result
    // is published, so a listener may still change it (a special item that uses the drop sets noNeedToReturn).
    // A drop a claimer took, or whose item went away before the drain, is not judged and not told.
    framework::Event<const DropRequest&, const MatchResultPtr&> OnDropJudged;
    // (previous board, new board)
    framework::Event<Data::EnumField, Data::EnumField> OnFieldChanged;
    // A queued destruction reached the item: it is out of the index lists, still in its cell and place.
    framework::Event<const Data::BoardItem&> OnBeforeItemDestroyed;
    // After the item's view went back to its pool (later by the delay when one was given): the record has no
    // place any more; its saved data still says where it was.
    framework::Event<const Data::BoardItem&> OnItemDestroyed;
    // A generator gave its last item.
    framework::Event<Data::BoardItem&> OnItemEmptified;
    // Before the request gets its view; a subscriber may still change the request's data.
    framework::Event<Data::ItemSpawnData&> OnBeforeItemSpawned;
    // After a request got its view, its cell and its index entries.
    framework::Event<Data::BoardItem&> OnAfterItemSpawned;
    framework::Event<const std::shared_ptr<Data::ItemMetaData>&> OnMaxKnownLevelChanged;
    // (item, old level, new level)
    framework::Event<const ItemDataPtr&, int32_t, int32_t> OnItemKnownLevelUpdated;
    framework::Event<> OnItemsListChanged;
    // The carried item, when its drag starts and when it is released.
    framework::Event<const Data::BoardItem&> OnBeginDrag;
    framework::Event<const Data::BoardItem&> OnEndDrag;
    // Every selection and deselection, once, as it happens.
    framework::Event<const CellSelection&> OnCellSelectionChanged;
    // At every selection, with the selected item's record or none (an empty cell); at every deselection and
    // when the selected item is destroyed, with the item selected until then or none. Told before
    // OnCellSelectionChanged.
    framework::Event<Data::BoardItem*> OnItemSelected;
    framework::Event<Data::BoardItem*> OnItemDeselected;
    framework::Event<const Data::ItemInChestData&> OnItemPlacedToChest;
    // Raised by the chests' drain once per batch it takes in, in the order posted, after the batch joined
    // ItemsToChestTransactions() and its items itemsInChests (and OnItemPlacedToChest was raised for each). A
    // reader that subscribes late is told only of the batches applied after it subscribed.
    framework::Event<const Data::ItemsToChestTransaction&> OnChestBatchApplied;
    // The item moved or swapped into another cell: (item, the place it left or none); it sits at item.place.
    framework::Event<const Data::BoardItem&, const std::optional<Data::FieldAndPosition>&> OnItemCellChanged;
    // The view that draws an event's record: the live item's, and in its destroy events the view on its way
    // back to its pool; none once that view shows another item, and for a record no spawn gave a view.
    Refs::ItemRefs* ViewOf(const Data::BoardItem& item) const;

    // --- operations ---
    // The boards that exist in the scene.
    const std::vector<Data::EnumField>& AllFields() const { return settings.activeFields; }
    // Shows another board: prevField and field change and OnFieldChanged is raised; the same board does nothing.
    void ChangeField(Data::EnumField newField);
    // The board's item views in order of arrival (the live index list); empty when it never had items.
    const ItemViews& GetItems(Data::EnumField field) const;
    const ItemViews& GetItems(Data::EnumField field, Data::EnumItemAccessState accessState) const;
    const ItemViews& GetItems(Data::EnumField field, Data::EnumItemType type,
                              Data::EnumItemAccessState accessState) const;
    // None when that identity never had items on the board in that state.
    const ItemViews* GetItems(Data::EnumField field, Data::ItemTypeAndLevel typeAndLevel,
                              Data::EnumItemAccessState accessState) const;
    // The records of the same lists, for rules that read the items and draw nothing; a key that never had
    // items gives an empty range.
    BoardRecords GetRecords(Data::EnumField field) const;
    BoardRecords GetRecords(Data::EnumField field, Data::EnumItemAccessState accessState) const;
    BoardRecords GetRecords(Data::EnumField field, Data::EnumItemType type,
                            Data::EnumItemAccessState accessState) const;
    BoardRecords GetRecords(Data::EnumField field, Data::ItemTypeAndLevel typeAndLevel,
                            Data::EnumItemAccessState accessState) const;
    // The item view in that cell, or none.
    Refs::ItemRefs* GetItem(Data::EnumField field, Common::Vec2Int position) const;
    // The record of the live item with that saved data, or of the item in that cell; none when there is none.
    std::shared_ptr<Data::BoardItem> GetRecord(const Data::ItemData* item) const;
    std::shared_ptr<Data::BoardItem> GetRecord(Data::EnumField field, Common::Vec2Int position) const;
    // The first view of the board (order of arrival) with that identity, in any access state.
    Refs::ItemRefs* GetItem(Data::EnumItemType type, int32_t level, Data::EnumField field) const;
    // A new array of the board's cells in grid order.
    Cells GetCells(Data::EnumField field) const;
    Refs::CellRefs* GetCell(Data::EnumField field, Common::Vec2Int position) const;
    // The cell the item sits in; none while it sits in none.
    Refs::CellRefs* GetCell(const Data::BoardItem& item) const;
    // None for None and before the settings are indexed; a type without settings is not found
    // (ItemNotFoundException).
    const Settings::ItemSettings* GetSettings(Data::EnumItemType type) const;
    // The board's configuration; a board without one is a lookup failure (std::out_of_range).
    const Settings::FieldConfig& GetSettings(Data::EnumField field) const;
    // The first free cell of the board in the order of cells, not targeted by a queued spawn; none when full.
    Refs::CellRefs* GetFreeCell(Data::EnumField field) const;
    int32_t GetFreeCellsCount(Data::EnumField field) const;
    // The free cell nearest to position, never positionToIgnore; none when there is none.
    Refs::CellRefs* GetClosestEmptyCell(Data::EnumField field, Common::Vec2Int position,
                                        Common::Vec2Int positionToIgnore) const;
    void AddItemInSpawnOrder(std::shared_ptr<Data::ItemSpawnData> request);
    // The player let go of the item (over the cell whose catcher reported it, or none): its drop is queued
    // for the match logic. A view without an item record is not queued.
    void PostDrop(Refs::ItemRefs* item, Refs::CellRefs* cell = nullptr);
    // Sends a batch of rewards to the chest of its board: queued, oldest first, for the chests' next drain
    // (their update, or a save's apply step before anything is written).
    void PostChestBatch(Data::ItemsToChestTransaction batch);
    // The batches posted and not taken in yet, oldest first.
    const std::vector<Data::ItemsToChestTransaction>& QueuedChestBatches() const { return _chestBatches; }
    // The chests' drain takes the whole queue; a batch posted while the taken ones are applied waits for
    // the next drain.
    std::vector<Data::ItemsToChestTransaction> TakeQueuedChestBatches();
    // Puts taken batches a drain could not finish back at the head of the queue, in their order.
    void ReturnChestBatches(std::vector<Data::ItemsToChestTransaction> batches);
    // Every batch the chests have taken in since the game started, in the order posted: the record of what
    // was applied; nothing removes.
    const std::vector<std::shared_ptr<Data::ItemsToChestTransaction>>& ItemsToChestTransactions() const {
        return _itemsToChestTransactions;
    }
    // What lets the chests' drain, and only it, add to that record.
    class ChestsDrainKey {
        friend class ChestsLogic;
        ChestsDrainKey() = default;
    };
    void RecordChestBatch(std::shared_ptr<Data::ItemsToChestTransaction> applied, ChestsDrainKey) {
        _itemsToChestTransactions.push_back(std::move(applied));
    }
    void DestroyItem(Refs::ItemRefs* item, float delay);
    // Destroys the view of this very record; nothing when there is none.
    void DestroyItem(const ItemDataPtr& item, float delay);
    // Destroys every view of the type on every board, without delay.
    void DeleteAllItemByType(Data::EnumItemType type);
    // Destroys the view and queues an Opened item of another kind in its cell.
    void ReplaceItem(Refs::ItemRefs* item, Data::ItemTypeAndLevel replaceTo);
    MatchResultPtr ItemsCanBeMatched(bool isShakeCheck, Refs::ItemRefs* item1, Refs::ItemRefs* item2) const;
    MatchResultPtr ItemsCanBeMatchedWithoutBooster(bool isShakeCheck, Refs::ItemRefs* item1,
                                                   Refs::ItemRefs* item2) const;
    // True when every merge veto answers true (asked in order, stopping at the first false).
    bool AdditionalMatchValidate(const ItemDataPtr& item1, const ItemDataPtr& item2, bool isShakeCheck) const;
    // Adds a veto at the end of its list; it is asked until the connection is dropped.
    [[nodiscard]] framework::Connection AddMatchResultListener(IMatchVeto& veto);
    [[nodiscard]] framework::Connection AddGenerateItemResultListener(IGenerateVeto& veto);
    [[nodiscard]] framework::Connection AddDropClaimListener(IDropClaim& claim);
    // Sprite names.
    std::string GetItemSprite(Data::ItemTypeAndLevel typeAndLevel, bool onlyClosed) const;
    std::string GetItemSprite(const Data::ItemData& item, bool onlyClosed) const;
    // The localised name; the level-1 name for a type.
    std::string GetItemName(Data::ItemTypeAndLevel typeAndLevel, bool isShort) const;
    std::string GetItemName(Data::EnumItemType type) const;
    // "3-Apple" with the type's text id: an item's identifier in analytics and transactions.
    std::string ItemToString(Data::ItemTypeAndLevel typeAndLevel) const;
    std::string ItemToString(const Data::ItemData& item) const;
    std::string ItemToString(const Refs::ItemRefs& item) const;
    std::string SecondsToString(float seconds, bool textFormat, bool shortTextFormat) const;
    int32_t GetItemSellCost(Data::ItemTypeAndLevel typeAndLevel) const;
    int32_t GetItemSellCost(const Data::ItemData& item) const;
    // The generator table that applies; none for an item that is no generator.
    const Settings::StoredItemsSettings* GetStoredSettings(const Refs::ItemRefs& item) const;
    const Settings::StoredItemsSettings* GetStoredSettings(const Data::ItemData& item) const;
    const Settings::StoredItemsSettings* GetStoredSettings(Data::ItemTypeAndLevel typeAndLevel) const;
    // What a double tap on the item pays.
    int32_t GetConsumeItemResultAmount(Data::ItemTypeAndLevel typeAndLevel) const;
    // maxKnownLevel of the type, or -1 when the type was never seen.
    int32_t GetItemMaxKnownLevel(Data::EnumItemType type) const;
    // The mortar's recipes of the type still possible with these ingredients; none while unbound.
    std::optional<Recipes> GetPossibleRecipes(Data::EnumItemType type,
                                              const std::vector<Data::ItemTypeAndLevel>& ingredients) const;
    std::optional<Recipes> GetPossibleRecipes(Data::EnumItemType type, bool onlyIngredients,
                                              const std::vector<Data::ItemTypeAndLevel>& ingredients) const;
    // The world position of a board's cell (the cell must exist: std::out_of_range otherwise).
    platform::Vector2 GetCellPosition(Data::EnumField field, Common::Vec2Int position) const;
    // The live view of a record, or none.
    Refs::ItemRefs* ToRefs(const Data::ItemData* item) const;
    // Whether the Midas hand may turn the item.
    bool IsItemCanBeTransformed(const Refs::ItemRefs* item) const;
    // Lifts an item (or a cell's tap catcher) above the board's cover, and puts it back; none does nothing.
    void ShowItemOnOverlay(Refs::ItemRefs* item);
    void HideItemFromOverlay(Refs::ItemRefs* item);
    void ShowCellOnOverlay(Refs::CellRefs* cell);
    void HideCellFromOverlay(Refs::CellRefs* cell);
    // For the save: isItemsSpawnedAtGameStart.
    bool IsBoardPlaced() const override { return isItemsSpawnedAtGameStart; }

    // --- the board's rules on item records: what a rule reads of an item, without its view. The view forms
    // of ItemsCanBeMatched above ask these with their views' records (none for no view). ---
    MatchResultPtr ItemsCanBeMatched(bool isShakeCheck, const Data::BoardItem* item1,
                                     const Data::BoardItem* item2) const;
    MatchResultPtr ItemsCanBeMatchedWithoutBooster(bool isShakeCheck, const Data::BoardItem* item1,
                                                   const Data::BoardItem* item2) const;

private:
    // The implementation of an operation, or none after the error saying that nothing implements it.
    template <class T>
    T* Implementation(const framework::Inject<T>& part, const char* operation, const char* interface) const;
    void ReportMissing(const char* operation, const char* interface) const;

    framework::Inject<IBoardQueries> _queries{this};
    framework::Inject<IItemPresentation> _presentation{this};
    framework::Inject<ISpawnQueue> _spawnQueue{this};
    framework::Inject<IMergeRule> _mergeRule{this};
    framework::Inject<IRecipeSearch> _recipes{this};
    std::vector<Data::ItemsToChestTransaction> _chestBatches;
    std::vector<std::shared_ptr<Data::ItemsToChestTransaction>> _itemsToChestTransactions;
    // The operations already reported as missing their implementation.
    mutable std::unordered_set<std::string> _reportedMissing;
};

} // namespace Items::Logic
