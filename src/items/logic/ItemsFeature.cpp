/*
 * Serves calls on the merge board along three paths. Lookups of views, records, cells and settings
 * are read straight from `index`, `settings` or the metadata list, so they need no logic
 * component. Operations that need a rule or change the board go through Implementation, which
 * resolves the injected interface on each call and gives null after logging when there is none;
 * the method then returns its fallback. Drops and chest batches take the third path: they are
 * stored in the facade's own queues until a consumer drains them, so posting works even when no
 * consumer is present.
 */
#include "items/logic/ItemsFeature.h"

#include "items/logic/ItemsPresentation.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ChestBtnRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/MainViewRefs.h"
#include "items/refs/SkipCooldownsViewRefs.h"
#include "items/refs/SkipTimeEffectRefs.h"
#include "items/refs/UseBoosterViewRefs.h"

#include "platform/core/Log.h"
#include "platform/ui/CanvasScaler.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

// These names appear only in the error text of ReportMissing. Injection goes by the template type,
// so renaming an interface means changing its string here by hand.
constexpr const char* Queries = "IBoardQueries";
constexpr const char* Presentation = "IItemPresentation";
constexpr const char* SpawnQueue = "ISpawnQueue";
constexpr const char* MergeRule = "IMergeRule";
constexpr const char* RecipeSearch = "IRecipeSearch";

} // namespace

const ItemsFeature::ItemViews& ItemsFeature::NoItems() {
    return ItemsIndex::NoItems();
}

// `items` starts as an empty array, not null, because readers such as DeleteAllItemByType
// dereference it without a check. `itemsInChestsVisible` is copied from `itemsInChests`, so both
// start as the same empty array. That works because the header declares `itemsInChests` first:
// members are initialised in declaration order, whatever the order written here.
ItemsFeature::ItemsFeature()
    : items(std::make_shared<const ItemViews>()),
      itemsInChests(std::make_shared<const std::vector<Data::ItemInChestData>>()), itemsInChestsVisible(itemsInChests) {
}

// Defined here, below the includes of the view types that the header mostly just forward-declares,
// so a file that includes the header doesn't generate the destruction of these members itself.
ItemsFeature::~ItemsFeature() = default;

// The set is mutable so that const queries can report too. insert().second is true only for a name
// not seen before, which keeps an operation polled every frame from flooding the log. The key is
// the operation's name alone, so overloads share one report: after GetItemSprite failed for a type
// and level, a failure for item data logs nothing. Names are not removed again, so a second outage
// of the same operation is silent.
void ItemsFeature::ReportMissing(const char* operation, const char* interface) const {
    if (_reportedMissing.insert(operation).second)
        platform::Log::Error(fmt::format("ItemsFeature.{0}: nothing on the scene implements {1}", operation, interface),
                             this);
}

// Callers must handle null, since a missing implementation is an ordinary outcome here and not an
// exception. The template can stay in this source file because it is private and all its uses are
// below.
template <class T>
T* ItemsFeature::Implementation(const framework::Inject<T>& part, const char* operation, const char* interface) const {
    // Asked anew on each call and not kept, so the facade holds no pointer of its own to a
    // component that may leave the scene.
    T* found = part.Get();
    if (!found)
        ReportMissing(operation, interface);
    return found;
}

// ---- index ------------------------------------------------------------------------------------------

const ItemsFeature::ItemViews& ItemsFeature::GetItems(EnumField onField) const {
    return index.GetItems(onField);
}

const ItemsFeature::ItemViews& ItemsFeature::GetItems(EnumField onField, EnumItemAccessState accessState) const {
    return index.GetItems(onField, accessState);
}

const ItemsFeature::ItemViews& ItemsFeature::GetItems(EnumField onField, EnumItemType type,
                                                      EnumItemAccessState accessState) const {
    return index.GetItems(onField, type, accessState);
}

// Returns a pointer where the other overloads return a reference, so a caller can tell a key that
// never had a list (null) from a list that is empty now.
const ItemsFeature::ItemViews* ItemsFeature::GetItems(EnumField onField, ItemTypeAndLevel typeAndLevel,
                                                      EnumItemAccessState accessState) const {
    return index.GetItems(onField, typeAndLevel, accessState);
}

BoardRecords ItemsFeature::GetRecords(EnumField onField) const {
    return BoardRecords(index.GetItems(onField));
}

BoardRecords ItemsFeature::GetRecords(EnumField onField, EnumItemAccessState accessState) const {
    return BoardRecords(index.GetItems(onField, accessState));
}

BoardRecords ItemsFeature::GetRecords(EnumField onField, EnumItemType type, EnumItemAccessState accessState) const {
    return BoardRecords(index.GetItems(onField, type, accessState));
}

BoardRecords ItemsFeature::GetRecords(EnumField onField, ItemTypeAndLevel typeAndLevel,
                                      EnumItemAccessState accessState) const {
    // The index may answer null for this key, and BoardRecords is built from a list, so the shared
    // empty list stands in and callers can loop without a check.
    const ItemViews* views = index.GetItems(onField, typeAndLevel, accessState);
    return BoardRecords(views ? *views : ItemsIndex::NoItems());
}

Refs::ItemRefs* ItemsFeature::GetItem(EnumField onField, Common::Vec2Int position) const {
    return index.GetItem(onField, position);
}

std::shared_ptr<Data::BoardItem> ItemsFeature::GetRecord(const Data::ItemData* item) const {
    return index.GetRecord(item);
}

std::shared_ptr<Data::BoardItem> ItemsFeature::GetRecord(EnumField onField, Common::Vec2Int position) const {
    return index.GetRecord(onField, position);
}

// Scans the whole board because the index lists by type and level also need an access state, and
// this search accepts any. With views of levels 2, 3 and 3 of one type, asking for level 3 gives
// the second view. The cost grows with the number of items on the board.
Refs::ItemRefs* ItemsFeature::GetItem(EnumItemType type, int32_t level, EnumField onField) const {
    const ItemTypeAndLevel wanted(type, level);
    // Views whose record has no data are skipped. The record pointer itself is not tested: a view
    // in the index must have one.
    for (Refs::ItemRefs* item : GetItems(onField))
        if (item->record->data && item->record->data->typeAndLevel == wanted)
            return item;
    return nullptr;
}

ItemsFeature::Cells ItemsFeature::GetCells(EnumField onField) const {
    return index.GetCells(onField);
}

Refs::CellRefs* ItemsFeature::GetCell(EnumField onField, Common::Vec2Int position) const {
    return index.GetCell(onField, position);
}

// `place` is optional and must be tested before it is read: a record whose view went back to the
// pool has none, for example in a listener of OnItemDestroyed.
Refs::CellRefs* ItemsFeature::GetCell(const Data::BoardItem& item) const {
    return item.place ? index.GetCell(item.place->Field(), item.place->Position()) : nullptr;
}

const Settings::ItemSettings* ItemsFeature::GetSettings(EnumItemType type) const {
    // Tested before the index flag, so asking for None early neither logs an error nor uses up the
    // single report of this operation.
    if (type == EnumItemType::None)
        return nullptr;
    // Without this test an early call would search an unfilled index and look like a type that has
    // no settings. ReportMissing is reused for its once-only log, although what is absent here is
    // data and not an interface.
    if (!index.settingsIndexed) {
        ReportMissing("GetSettings", "the item settings index (filled when ItemsUnsortedLogic wakes)");
        return nullptr;
    }
    return index.GetSettings(type);
}

// Reads the configured fields directly and not the index, so unlike the item overload it doesn't
// wait for `settingsIndexed`.
const Settings::FieldConfig& ItemsFeature::GetSettings(EnumField onField) const {
    return settings.fields.at(onField);
}

// Walks the list and takes the first entry of the type, passing over null entries. The -1 keeps
// "no entry" apart from a stored level of 0, so test for it before using the result in arithmetic.
int32_t ItemsFeature::GetItemMaxKnownLevel(EnumItemType type) const {
    for (const auto& meta : itemsMetaDatas)
        if (meta && meta->type == type)
            return meta->maxKnownLevel;
    return -1;
}

// ---- board queries ----------------------------------------------------------------------------------

void ItemsFeature::ChangeField(EnumField newField) {
    if (IBoardQueries* queries = Implementation(_queries, "ChangeField", Queries))
        queries->ChangeField(newField);
}

// Null has two meanings for the caller: the board is full, or no component answered. The same
// holds for GetClosestEmptyCell.
Refs::CellRefs* ItemsFeature::GetFreeCell(EnumField onField) const {
    const IBoardQueries* queries = Implementation(_queries, "GetFreeCell", Queries);
    return queries ? queries->GetFreeCell(onField) : nullptr;
}

// The fallback 0 reads as a full board, so a caller that checks for room before adding an item
// holds back when nothing can answer.
int32_t ItemsFeature::GetFreeCellsCount(EnumField onField) const {
    const IBoardQueries* queries = Implementation(_queries, "GetFreeCellsCount", Queries);
    return queries ? queries->GetFreeCellsCount(onField) : 0;
}

Refs::CellRefs* ItemsFeature::GetClosestEmptyCell(EnumField onField, Common::Vec2Int position,
                                                  Common::Vec2Int positionToIgnore) const {
    const IBoardQueries* queries = Implementation(_queries, "GetClosestEmptyCell", Queries);
    return queries ? queries->GetClosestEmptyCell(onField, position, positionToIgnore) : nullptr;
}

// The fallback is a default vector, which can't be told from a real position. Code that places
// something by it should run only while the board exists.
platform::Vector2 ItemsFeature::GetCellPosition(EnumField onField, Common::Vec2Int position) const {
    const IBoardQueries* queries = Implementation(_queries, "GetCellPosition", Queries);
    return queries ? queries->GetCellPosition(onField, position) : platform::Vector2{};
}

// Answered by the index, so event listeners can get a view without the queries component; ToRefs
// below does depend on that component.
Refs::ItemRefs* ItemsFeature::ViewOf(const Data::BoardItem& item) const {
    return index.ViewOf(item);
}

Refs::ItemRefs* ItemsFeature::ToRefs(const Data::ItemData* item) const {
    const IBoardQueries* queries = Implementation(_queries, "ToRefs", Queries);
    return queries ? queries->ToRefs(item) : nullptr;
}

void ItemsFeature::ReplaceItem(Refs::ItemRefs* item, ItemTypeAndLevel replaceTo) {
    if (IBoardQueries* queries = Implementation(_queries, "ReplaceItem", Queries))
        queries->ReplaceItem(item, replaceTo);
}

void ItemsFeature::ShowItemOnOverlay(Refs::ItemRefs* item) {
    // The null test comes before the lookup, so a call with nothing to show returns quietly and
    // can't cause a missing-implementation report. The other three overlay methods keep the same
    // order.
    if (!item)
        return;
    if (IBoardQueries* queries = Implementation(_queries, "ShowItemOnOverlay", Queries))
        queries->ShowItemOnOverlay(item);
}

void ItemsFeature::HideItemFromOverlay(Refs::ItemRefs* item) {
    if (!item)
        return;
    if (IBoardQueries* queries = Implementation(_queries, "HideItemFromOverlay", Queries))
        queries->HideItemFromOverlay(item);
}

void ItemsFeature::ShowCellOnOverlay(Refs::CellRefs* cell) {
    if (!cell)
        return;
    if (IBoardQueries* queries = Implementation(_queries, "ShowCellOnOverlay", Queries))
        queries->ShowCellOnOverlay(cell);
}

void ItemsFeature::HideCellFromOverlay(Refs::CellRefs* cell) {
    if (!cell)
        return;
    if (IBoardQueries* queries = Implementation(_queries, "HideCellFromOverlay", Queries))
        queries->HideCellFromOverlay(cell);
}

// ---- spawn queue ------------------------------------------------------------------------------------

void ItemsFeature::PostDrop(Refs::ItemRefs* item, Refs::CellRefs* cell) {
    // Stores the data seen at release next to the view, because views are pooled: by the time the
    // drop is judged, the view may have been released or show another item. A null `cell` is
    // accepted and queued as it is.
    if (item && item->record->data)
        dropRequests.push_back({item, item->record->data, cell});
}

void ItemsFeature::PostChestBatch(Data::ItemsToChestTransaction batch) {
    _chestBatches.push_back(std::move(batch));
}

// Hands over the vector and leaves an empty one in its place. A batch posted while the caller
// walks the taken ones therefore lands in the new vector and can't invalidate the caller's
// iteration. The caller now owns the batches: those it can't finish are lost unless it gives them
// to ReturnChestBatches.
std::vector<Data::ItemsToChestTransaction> ItemsFeature::TakeQueuedChestBatches() {
    return std::exchange(_chestBatches, {});
}

// Inserting at the front keeps the oldest first. If A and B were taken, C was posted meanwhile and
// only A was finished, returning B gives the queue B, C. Pass only the unfinished batches, since
// one that was already applied would be taken again. An empty vector changes nothing.
void ItemsFeature::ReturnChestBatches(std::vector<Data::ItemsToChestTransaction> batches) {
    _chestBatches.insert(_chestBatches.begin(), std::make_move_iterator(batches.begin()),
                         std::make_move_iterator(batches.end()));
}

// Unlike a posted drop or chest batch, the request is not kept by the facade when there is no
// queue: the pointer passed in is simply released, and nothing retries it later.
void ItemsFeature::AddItemInSpawnOrder(std::shared_ptr<Data::ItemSpawnData> request) {
    if (ISpawnQueue* queue = Implementation(_spawnQueue, "AddItemInSpawnOrder", SpawnQueue))
        queue->AddItemInSpawnOrder(std::move(request));
}

void ItemsFeature::DestroyItem(Refs::ItemRefs* item, float delay) {
    if (ISpawnQueue* queue = Implementation(_spawnQueue, "DestroyItem", SpawnQueue))
        queue->DestroyItem(item, delay);
}

// Goes to DestroyItemByData, so a caller that holds only the saved data needs no view. It reports
// under the same name as the view overload, so the two share one log entry.
void ItemsFeature::DestroyItem(const ItemDataPtr& item, float delay) {
    if (ISpawnQueue* queue = Implementation(_spawnQueue, "DestroyItem", SpawnQueue))
        queue->DestroyItemByData(item, delay);
}

void ItemsFeature::DeleteAllItemByType(EnumItemType type) {
    // The array is replaced, not changed, by the destructions, so walking the one held here is safe.
    const ItemViewsArray all = items;
    // Compares the type and ignores the level, so levels 1 and 5 of the type both go. Items
    // without data are passed over.
    for (Refs::ItemRefs* item : *all)
        if (item->record->data && item->record->data->typeAndLevel.type == type)
            DestroyItem(item, 0.0f);
}

// ---- merge rule and vetoes --------------------------------------------------------------------------

ItemsFeature::MatchResultPtr ItemsFeature::ItemsCanBeMatched(bool isShakeCheck, Refs::ItemRefs* item1,
                                                             Refs::ItemRefs* item2) const {
    // The conditional yields a record pointer even for a null view, which selects the record
    // overload below and not this one again. A missing view thus reaches the merge rule as a null
    // record.
    return ItemsCanBeMatched(isShakeCheck, item1 ? RecordOf(item1) : nullptr, item2 ? RecordOf(item2) : nullptr);
}

ItemsFeature::MatchResultPtr ItemsFeature::ItemsCanBeMatchedWithoutBooster(bool isShakeCheck, Refs::ItemRefs* item1,
                                                                           Refs::ItemRefs* item2) const {
    return ItemsCanBeMatchedWithoutBooster(isShakeCheck, item1 ? RecordOf(item1) : nullptr,
                                           item2 ? RecordOf(item2) : nullptr);
}

// The result is null when no rule is present, which differs from a result that says the match
// failed, so callers must test the pointer first. The result is only returned: `matchResult` is
// not touched here.
ItemsFeature::MatchResultPtr ItemsFeature::ItemsCanBeMatched(bool isShakeCheck, const Data::BoardItem* item1,
                                                             const Data::BoardItem* item2) const {
    IMergeRule* rule = Implementation(_mergeRule, "ItemsCanBeMatched", MergeRule);
    return rule ? rule->ItemsCanBeMatched(item1, item2, true, isShakeCheck) : nullptr;
}

ItemsFeature::MatchResultPtr ItemsFeature::ItemsCanBeMatchedWithoutBooster(bool isShakeCheck,
                                                                           const Data::BoardItem* item1,
                                                                           const Data::BoardItem* item2) const {
    IMergeRule* rule = Implementation(_mergeRule, "ItemsCanBeMatchedWithoutBooster", MergeRule);
    // The same rule method as above with its third argument false, the one difference between the
    // two variants. Both keep the rule's own argument order, where `isShakeCheck` comes last.
    return rule ? rule->ItemsCanBeMatched(item1, item2, false, isShakeCheck) : nullptr;
}

// Both items and the flag go to each veto unchanged. This asks the vetoes only and doesn't consult
// the merge rule, so a true answer alone doesn't mean that the items match.
bool ItemsFeature::AdditionalMatchValidate(const ItemDataPtr& item1, const ItemDataPtr& item2,
                                           bool isShakeCheck) const {
    return MatchResultListeners.All([&](IMatchVeto& veto) { return veto.AllowsMatch(item1, item2, isShakeCheck); });
}

// The veto is taken by reference and not owned, so it must live at least as long as its
// connection. Keep the returned connection: dropping it ends the registration. The two methods
// below follow the same rule.
framework::Connection ItemsFeature::AddMatchResultListener(IMatchVeto& veto) {
    return MatchResultListeners.Add(veto);
}

framework::Connection ItemsFeature::AddGenerateItemResultListener(IGenerateVeto& veto) {
    return GenerateItemResultListeners.Add(veto);
}

framework::Connection ItemsFeature::AddDropClaimListener(IDropClaim& claim) {
    return DropClaimListeners.Add(claim);
}

// ---- presentation -----------------------------------------------------------------------------------

std::string ItemsFeature::GetItemSprite(ItemTypeAndLevel typeAndLevel, bool onlyClosed) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetItemSprite", Presentation);
    return shown ? shown->GetItemSprite(typeAndLevel, onlyClosed) : std::string();
}

std::string ItemsFeature::GetItemSprite(const Data::ItemData& item, bool onlyClosed) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetItemSprite", Presentation);
    return shown ? shown->GetItemSprite(item, onlyClosed) : std::string();
}

std::string ItemsFeature::GetItemName(ItemTypeAndLevel typeAndLevel, bool isShort) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetItemName", Presentation);
    return shown ? shown->GetItemName(typeAndLevel, isShort) : std::string();
}

std::string ItemsFeature::GetItemName(EnumItemType type) const {
    // A type alone has no level, so level 1 stands for it, with the full name and not the short
    // one.
    return GetItemName(ItemTypeAndLevel(type, 1), false);
}

std::string ItemsFeature::ItemToString(ItemTypeAndLevel typeAndLevel) const {
    const IItemPresentation* shown = Implementation(_presentation, "ItemToString", Presentation);
    return shown ? shown->ItemToString(typeAndLevel) : std::string();
}

std::string ItemsFeature::ItemToString(const Data::ItemData& item) const {
    const IItemPresentation* shown = Implementation(_presentation, "ItemToString", Presentation);
    return shown ? shown->ItemToString(item) : std::string();
}

std::string ItemsFeature::ItemToString(const Refs::ItemRefs& item) const {
    const IItemPresentation* shown = Implementation(_presentation, "ItemToString", Presentation);
    return shown ? shown->ItemToString(item) : std::string();
}

std::string ItemsFeature::SecondsToString(float seconds, bool textFormat, bool shortTextFormat) const {
    // Needs nothing of the board: always answered.
    return ItemsPresentation::SecondsToString(seconds, textFormat, shortTextFormat);
}

// The fallback 0 can't be told from an item that sells for nothing, so don't read it as proof that
// the item has no price.
int32_t ItemsFeature::GetItemSellCost(ItemTypeAndLevel typeAndLevel) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetItemSellCost", Presentation);
    return shown ? shown->GetItemSellCost(typeAndLevel) : 0;
}

int32_t ItemsFeature::GetItemSellCost(const Data::ItemData& item) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetItemSellCost", Presentation);
    return shown ? shown->GetItemSellCost(item) : 0;
}

// Null covers both an item that is no generator and a missing component; only the log tells them
// apart.
const Settings::StoredItemsSettings* ItemsFeature::GetStoredSettings(const Refs::ItemRefs& item) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetStoredSettings", Presentation);
    return shown ? shown->GetStoredSettings(item) : nullptr;
}

const Settings::StoredItemsSettings* ItemsFeature::GetStoredSettings(const Data::ItemData& item) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetStoredSettings", Presentation);
    return shown ? shown->GetStoredSettings(item) : nullptr;
}

const Settings::StoredItemsSettings* ItemsFeature::GetStoredSettings(ItemTypeAndLevel typeAndLevel) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetStoredSettings", Presentation);
    return shown ? shown->GetStoredSettings(typeAndLevel) : nullptr;
}

int32_t ItemsFeature::GetConsumeItemResultAmount(ItemTypeAndLevel typeAndLevel) const {
    const IItemPresentation* shown = Implementation(_presentation, "GetConsumeItemResultAmount", Presentation);
    return shown ? shown->GetConsumeItemResultAmount(typeAndLevel) : 0;
}

bool ItemsFeature::IsItemCanBeTransformed(const Refs::ItemRefs* item) const {
    const IItemPresentation* shown = Implementation(_presentation, "IsItemCanBeTransformed", Presentation);
    // The && stops at a null component, so the answer is then false and the item counts as not
    // transformable. A null item is not filtered here but passed on.
    return shown && shown->IsItemCanBeTransformed(item);
}

// ---- recipes ----------------------------------------------------------------------------------------

std::optional<ItemsFeature::Recipes>
ItemsFeature::GetPossibleRecipes(EnumItemType type, const std::vector<ItemTypeAndLevel>& ingredients) const {
    // The short form leaves `onlyIngredients` off. It passes through the long form, so the lookup
    // and its error report exist once.
    return GetPossibleRecipes(type, false, ingredients);
}

std::optional<ItemsFeature::Recipes>
ItemsFeature::GetPossibleRecipes(EnumItemType type, bool onlyIngredients,
                                 const std::vector<ItemTypeAndLevel>& ingredients) const {
    const IRecipeSearch* search = Implementation(_recipes, "GetPossibleRecipes", RecipeSearch);
    // nullopt says that no search took place, while an empty list would say that no recipe fits.
    // Callers should keep the two apart.
    if (!search)
        return std::nullopt;
    // The interface takes the ingredients before the flag, the reverse of this method's own
    // parameters, so keep the order in mind when changing either signature.
    return search->GetPossibleRecipes(type, ingredients, onlyIngredients);
}

} // namespace Items::Logic
