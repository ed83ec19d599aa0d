/*
 * Decides what becomes of a dropped item: a merge, a swap with the item in the cell, or a move
 * back. Each update turns drops, or a pair found in one cell, into a match result, publishes it in
 * the shared feature state and carries it out if it differs from the last one handled. A success
 * replaces both sources with a new item; a refusal waits a frame and then settles the dragged item
 * in a cell. The merge rule only fills in the result and leaves the board as it is. Whoever moves
 * an item here must keep its data, the position index and the cell links in agreement.
 */
#include "items/logic/ItemsMatchLogic.h"

#include "common/DelayedCallUtil.h"
#include "items/data/IndexKeys.h"
#include "items/data/ItemSpawnData.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemSpawnReason;
using Data::EnumItemType;
using Data::ItemData;
using Data::ItemSpawnData;
using Data::ItemTypeAndLevel;
using Data::MatchResult;
using Refs::CellRefs;
using Refs::ItemRefs;
using Tutorial::Data::EnumTutorialStepType;

namespace {

platform::Vector2 ScreenPosition(const ItemRefs& view) {
    return platform::ui::RectTransform::WorldPosition(view.GetGameObject());
}

platform::Vector2 ScreenPosition(const CellRefs& cell) {
    return platform::ui::RectTransform::WorldPosition(cell.GetGameObject());
}

bool IsBooster(EnumItemType type) {
    return type == EnumItemType::Booster || type == EnumItemType::XmasBooster;
}

// An item without settings gets one shared default object, so the merge rule can read limits and
// flags without a null test at each use.
const Settings::ItemSettings& SettingsOf(const Data::BoardItem& item) {
    static const Settings::ItemSettings none;
    return item.settings ? *item.settings : none;
}

// A generator that merges only while full has given some of its stock.
bool IsUsedGenerator(const Data::BoardItem& item) {
    if (!item.storedSettings || !SettingsOf(item).cannotBeMatchedIfOpened)
        return false;
    // With a total of 10 and 7 left, 10 > 7 and the generator counts as used; with all 10 left it
    // does not.
    return item.storedSettings->TotalQuantity() > item.data->StoredItemsCountLeft();
}

// Counts from the moment the remaining boost drops below its maximum: 45 of 60 is boosting, a full
// 60 of 60 is not.
bool IsBoostingGnome(const ItemData& item) {
    return item.typeAndLevel.type == EnumItemType::Gnome && item.cooldownBoostTimeLeft < item.maxCooldownBoostTime;
}

} // namespace

void ItemsMatchLogic::OnAwake() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    _onFieldChanged = items.OnFieldChanged.Subscribe([this](EnumField, EnumField) { CompleteTweensOnFieldChanged(); });
}

void ItemsMatchLogic::OnStart() {
    if (!_items)
        return;
    // The first recipe naming a pair decides it, whichever of its items is dragged.
    for (const Settings::UniqueMatchRecipesPackSettings& pack : _items->settings.uniqueMatchRecipesPacks)
        for (const Settings::UniqueMatchRecipe& recipe : pack.recipes) {
            // Both orders of the pair are stored, so a lookup needs no swapping. emplace keeps an
            // existing entry, which is what makes the first recipe win: after A + B gives C, a
            // later B + A gives D changes nothing.
            _uniqueMatchResults.emplace(Data::ItemTypeAndLevelPair(recipe.item1, recipe.item2), recipe.resultItem);
            _uniqueMatchResults.emplace(Data::ItemTypeAndLevelPair(recipe.item2, recipe.item1), recipe.resultItem);
        }
}

void ItemsMatchLogic::OnDestroyed() {
    _onFieldChanged.Disconnect();
}

void ItemsMatchLogic::OnUpdate() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    // Each result is made whole before anyone sees it and carried out at once: every released drop, oldest
    // first, each judged once; without a drop, two items that ended up in one cell, else a pair another
    // writer published without an answer. A result another writer published with its answer (a confirmed
    // booster) is carried out as it is.
    const Data::BoardItem* first = nullptr;
    const Data::BoardItem* second = nullptr;
    // The search runs before the drops are judged, and its raw record pointers are used below only
    // if no drop was judged. A merge carried out in between could have destroyed the records they
    // point to.
    const bool twoInOneCell = RunProtectFromTwoItemInOneSheet(first, second);
    bool judgedADrop = false;
    for (const DropRequest& drop : TakeDrops())
        if (MatchResultPtr result = SetMatchedItems(drop)) {
            // Listeners hear of the judged drop before the result is published, so at this point
            // the shared matchResult still holds the previous one.
            items.OnDropJudged.Invoke(drop, result);
            PublishChecked(std::move(result));
            CarryOutPublished();
            judgedADrop = true;
        }
    if (!judgedADrop) {
        MatchResultPtr own = twoInOneCell ? CheckIfItemsCanBeMatched(first, second) : nullptr;
        const MatchResultPtr foreign = items.matchResult;
        // Only a result not handled yet, not successful and naming both items is judged again. A
        // pair found in one cell goes first, and then the foreign result is not examined.
        if (!own && foreign && foreign != _matchResult && !foreign->success && foreign->item1 && foreign->item2) {
            // The items still on the board's list, those whose destruction has begun among them.
            const ItemRefs* view1 = ViewOf(foreign->item1.get());
            const ItemRefs* view2 = ViewOf(foreign->item2.get());
            if (view1 && view2)
                own = CheckIfItemsCanBeMatched(view1->record.get(), view2->record.get());
        }
        if (own)
            PublishChecked(std::move(own));
    }
    // Runs even when nothing was judged here, because a successful result from another writer is
    // picked up at this point. When the published result was already handled, the pointer
    // comparison makes this call do nothing.
    CarryOutPublished();
}

// Swapping empties the shared list before the first drop is judged. A request added by a listener
// meanwhile goes into the new list and waits for the next update, and the loop over the taken
// drops is not disturbed.
std::vector<DropRequest> ItemsMatchLogic::TakeDrops() {
    std::vector<DropRequest> drops;
    drops.swap(_items->dropRequests);
    return drops;
}

// Publishes first, so a listener that reads the shared matchResult finds the same result it is
// handed. A drop with no second item is published without the checked event.
void ItemsMatchLogic::PublishChecked(MatchResultPtr result) {
    const bool withTarget = result->item2 != nullptr;
    Publish(result);
    if (withTarget)
        _items->OnMatchResultChecked.Invoke(result);
}

// A result is handled once, recognised by its pointer and not by its contents. Keeping it in
// _matchResult also holds a reference, so the merge rule cannot refill that object and have a new
// answer mistaken for the old one. A merge that could not be done takes the same way back as a
// refusal.
void ItemsMatchLogic::CarryOutPublished() {
    const MatchResultPtr published = _items->matchResult;
    if (published && published != _matchResult && (!published->success || !MatchItems()))
        StartRoutine(SkipFrameAndReturnNotUsedItems());
    _matchResult = published;
}

void ItemsMatchLogic::Publish(MatchResultPtr result) {
    _items->matchResult = std::move(result);
}

int32_t ItemsMatchLogic::PlayerLevel() const {
    return _experience ? _experience->playerLevel : 1;
}

EnumTutorialStepType ItemsMatchLogic::StepType() const {
    return _tutorial ? _tutorial->CurrentStepType() : EnumTutorialStepType::None;
}

// Compares the data's address, so an equal item elsewhere on the board does not match. The null
// test comes first because a view without data would otherwise match a null argument.
ItemRefs* ItemsMatchLogic::ViewOf(const ItemData* data) const {
    if (!data)
        return nullptr;
    for (ItemRefs* view : *_items->items)
        if (view->record->data.get() == data)
            return view;
    return nullptr;
}

// Measures on screen, not in grid steps, and looks only at cells of the given board. On equal
// distances the earlier cell stays; the answer is null when the board has no cells.
CellRefs* ItemsMatchLogic::NearestCell(EnumField field, platform::Vector2 at) const {
    CellRefs* nearest = nullptr;
    float best = 0.0f;
    for (CellRefs* cell : _items->cells) {
        if (cell->field != field)
            continue;
        const float distance = platform::Vector2::Distance(ScreenPosition(*cell), at);
        if (!nearest || distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

// Walks the views instead of asking the position index, which can name only one view per cell.
// Passing the dragged item as other makes its own cell count as empty.
ItemRefs* ItemsMatchLogic::ItemInCell(const CellRefs& cell, const ItemRefs* other) const {
    for (ItemRefs* view : *_items->items)
        if (view != other && view->record->data && view->record->data->field == cell.field &&
            view->record->data->position == cell.position)
            return view;
    return nullptr;
}

// ---- the drop ---------------------------------------------------------------------------------------

bool ItemsMatchLogic::RunProtectFromTwoItemInOneSheet(const Data::BoardItem*& item1, const Data::BoardItem*& item2) {
    bool found = false;
    const ItemsFeature::ItemViewsArray all = _items->items;
    // At most half full, so a search ends soon; a larger board makes the table again, once.
    size_t size = 64;
    // The size stays a power of two, so that the mask below can replace a division. 32 items fit
    // in 64 slots; 40 items need at least 80 and get 128.
    while (size < 2 * all->size())
        size *= 2;
    if (_positions.size() < size) {
        _positions.assign(size, PositionSlot{});
        _walk = 0;
    }
    // Raising the walk number makes all earlier entries stale without clearing the table. Record
    // pointers left from an earlier walk are therefore not followed, since a slot's item is read
    // only when its number is the current one.
    if (++_walk == 0) { // the numbers went round: every slot is stale
        for (PositionSlot& slot : _positions)
            slot.walk = 0;
        _walk = 1;
    }
    const size_t mask = _positions.size() - 1;
    for (const Data::BoardItem& item : BoardRecords(*all)) {
        if (!item.data)
            continue;
        const Common::Vec2Int position = item.data->position;
        // The unsigned casts keep the multiplication well defined for negative coordinates and on
        // overflow. In a table of 64, position (1, 0) starts at slot 73856093 & 63 = 29.
        size_t at =
            (static_cast<uint32_t>(position.x) * 73856093u ^ static_cast<uint32_t>(position.y) * 19349663u) & mask;
        // Steps to the next slot, wrapping at the end, until it finds this position or a slot not
        // used in this walk. The spare half of the table guarantees such a slot.
        while (_positions[at].walk == _walk && !(_positions[at].position == position))
            at = (at + 1) & mask;
        PositionSlot& slot = _positions[at];
        // Positions are compared whatever their board; the item met last at one stands for it.
        if (slot.walk == _walk && slot.item->data->field == item.data->field) {
            // item1 is the record met later and item2 the earlier one, which keeps its slot. The
            // walk goes on, so with several shared cells the last pair found is reported.
            item1 = &item;
            item2 = slot.item;
            found = true;
            continue;
        }
        slot = {position, _walk, &item};
    }
    return found;
}

bool ItemsMatchLogic::IsClaimed(ItemRefs* dropped) const {
    return _items->DropClaimListeners.Any([dropped](IDropClaim& claim) { return claim.ClaimsDrop(dropped); });
}

// Null means that the drop is not judged at all, so nothing is published for it. Otherwise a twin
// within magnet range is tried first, then the item in the nearest cell, and last comes a refusal
// without a partner.
ItemsMatchLogic::MatchResultPtr ItemsMatchLogic::SetMatchedItems(const DropRequest& drop) {
    ItemsFeature& items = *_items;
    ItemRefs* dropped = drop.item;
    // Gone, or going, since the release (its view may already draw another item), or picked up again.
    if (!dropped || dropped->IsDestroyed() || !drop.data || dropped->record->data != drop.data ||
        dropped->record->needToDestroy || dropped == items.draggingItem)
        return nullptr;
    if (IsClaimed(dropped))
        return nullptr;

    const ItemData& item = *dropped->record->data;
    const platform::Vector2 at = ScreenPosition(*dropped);
    struct Candidate {
        ItemRefs* view;
        float distance;
        float key;
    };
    std::vector<Candidate> candidates;
    for (ItemRefs* view : *items.items) {
        if (view == dropped || !view->record->data || view->record->data->field != item.field ||
            view->record->data->typeAndLevel != item.typeAndLevel)
            continue;
        const float distance = platform::Vector2::Distance(ScreenPosition(*view), at);
        // In single precision, as the ranking always was: near the Locked offset the float's step is 8, so
        // Locked twins a few units apart tie and keep board order.
        float key = distance;
        // The offsets rank access state above distance: a Locked twin 300 away gets about
        // -99999700, an Opened one 20 away gets -99980, so the Locked one sorts first. A Closed
        // twin keeps its plain distance and comes last.
        key += view->record->data->accessState == EnumItemAccessState::Locked ? -100000000.0f : 0.0f;
        key += view->record->data->accessState == EnumItemAccessState::Opened ? -100000.0f : 0.0f;
        candidates.push_back({view, distance, key});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    // The range is checked against the true distance, since the key no longer shows it. With a
    // range of 100, the Locked twin 300 away is dropped and the Opened one 20 away moves to the
    // front.
    std::erase_if(candidates, [&](const Candidate& c) { return c.distance > items.settings.itemMagnetRange; });
    ItemRefs* twin = candidates.empty() ? nullptr : candidates.front().view;
    // Only the best-ranked twin is tried. If it is refused, the others are not asked and the
    // nearest cell decides.
    MatchResultPtr magnet = twin ? CheckIfItemsCanBeMatched(dropped->record.get(), twin->record.get()) : nullptr;
    if (magnet && magnet->success)
        return magnet;
    // This is the cell nearest on screen even when it is far away; the distance test below decides
    // whether its occupant counts as hit.
    CellRefs* cell = NearestCell(item.field, at);
    ItemRefs* occupant = cell ? ItemInCell(*cell, dropped) : nullptr;
    if (occupant && platform::Vector2::Distance(ScreenPosition(*cell), at) <= items.settings.minDistanceToItemToMatch)
        // The twin's answer stands for the same pair; the rule is not asked twice.
        return occupant == twin ? magnet : CheckIfItemsCanBeMatched(dropped->record.get(), occupant->record.get());
    // Dropped where no item takes it: refused, with nothing to merge with.
    auto alone = std::make_shared<MatchResult>();
    // With item2 left empty, the result skips the checked event but still starts the return of the
    // dragged item.
    alone->item1 = dropped->record->data;
    return alone;
}

ItemsMatchLogic::MatchResultPtr ItemsMatchLogic::CheckIfItemsCanBeMatched(const Data::BoardItem* item1,
                                                                          const Data::BoardItem* item2) {
    return ItemsCanBeMatched(item1, item2, true, false);
}

// ---- the merge rule ---------------------------------------------------------------------------------

ItemsMatchLogic::MatchResultPtr ItemsMatchLogic::ItemsCanBeMatched(const Data::BoardItem* item1,
                                                                   const Data::BoardItem* item2, bool withBooster,
                                                                   bool isShakeCheck) {
    // The idle hint asks about many pairs of board items every few seconds: a result nobody kept is filled
    // again instead of a new one each time (one still held anywhere is never touched).
    MatchResultPtr result;
    // A count of one means that only this member still holds the result. While a caller, the
    // shared state or _matchResult keeps it, the count is higher and a new object is made.
    if (_spareResult && _spareResult.use_count() == 1) {
        *_spareResult = MatchResult{};
        result = _spareResult;
    } else {
        result = _spareResult = std::make_shared<MatchResult>();
    }
    result->isShakeCheck = isShakeCheck;
    if (!item1 || !item2 || !item1->data || !item2->data)
        return result;
    result->item1 = item1->data;
    result->item2 = item2->data;
    const ItemData& data1 = *item1->data;
    const ItemData& data2 = *item2->data;
    const Settings::ItemSettings& settings1 = SettingsOf(*item1);
    const Settings::ItemSettings& settings2 = SettingsOf(*item2);

    // StepType gives Match only when _tutorial is set, so it can be used here without a null test.
    // A pair outside the step's list is refused before the check event is raised.
    if (StepType() == EnumTutorialStepType::Match) {
        const std::vector<ItemTypeAndLevel> allowed = _tutorial->CurrentStepItemsToMatch();
        auto listed = [&allowed](ItemTypeAndLevel identity) {
            return std::find(allowed.begin(), allowed.end(), identity) != allowed.end();
        };
        if (!listed(data1.typeAndLevel) || !listed(data2.typeAndLevel))
            return result;
    }

    // A twin must still have a level to grow into: with maxLevel 5, two items of level 4 may merge
    // and two of level 5 may not.
    const bool twin = data1.typeAndLevel == data2.typeAndLevel && data1.typeAndLevel.level < settings1.maxLevel;
    const bool recipe =
        !twin && _uniqueMatchResults.count(Data::ItemTypeAndLevelPair(data1.typeAndLevel, data2.typeAndLevel)) > 0;
    const bool anyBooster = IsBooster(data1.typeAndLevel.type) || IsBooster(data2.typeAndLevel.type);
    // A booster gets past this gate without being a twin or a recipe, and regardless of
    // cannotBeMatched. Whether it can be used on the other item is settled further down.
    if (!((!settings1.cannotBeMatched && !settings2.cannotBeMatched && (twin || recipe)) || anyBooster)) {
        _items->OnMatchResultCheck.Invoke(result);
        return result;
    }

    const int32_t playerLevel = PlayerLevel();
    const Settings::ItemMatchSettings* levelRule = nullptr;
    for (const Settings::ItemMatchSettings& rule : settings1.match)
        if (rule.itemLevel == data1.typeAndLevel.level) {
            levelRule = &rule;
            break;
        }
    // The rule is looked up by the dragged item's level. Without one the required level is 0, so a
    // missing entry does not hold the merge back.
    const bool levelTooLow = playerLevel < (levelRule ? levelRule->playerLevelRequiredForMatch : 0);

    const bool bothOpened =
        data1.accessState == EnumItemAccessState::Opened && data2.accessState == EnumItemAccessState::Opened;
    // Two Opened items are held back while a Locked one with the first item's type and level lies
    // on the same board. On the Main board this applies only below the configured player level; on
    // other boards it applies at every level.
    const bool lockedTwinFirst =
        (playerLevel < _items->settings.minLevelForMatchNotOnlyOpenedItems || data1.field != EnumField::Main) &&
        bothOpened && !_items->GetRecords(data1.field, data1.typeAndLevel, EnumItemAccessState::Locked).empty();

    const bool blocked =
        IsUsedGenerator(*item1) || IsUsedGenerator(*item2) || IsBoostingGnome(data1) || IsBoostingGnome(data2);
    const EnumTutorialStepType step = StepType();
    const bool tutorialAllows =
        step != EnumTutorialStepType::DragToStorage && step != EnumTutorialStepType::DragItemToMortar;

    // A booster on either side works, and the other item becomes the target. Two boosters leave no
    // target, so they can merge only as ordinary twins or by a recipe.
    const Data::BoardItem* booster = IsBooster(data1.typeAndLevel.type)   ? item1
                                     : IsBooster(data2.typeAndLevel.type) ? item2
                                                                          : nullptr;
    const Data::BoardItem* target = nullptr;
    if (booster && !(IsBooster(data1.typeAndLevel.type) && IsBooster(data2.typeAndLevel.type)))
        target = booster == item1 ? item2 : item1;
    bool boosterUse = false;
    if (withBooster && booster && target) {
        const Settings::ItemSettings& targetSettings = SettingsOf(*target);
        const int32_t level = target->data->typeAndLevel.level;
        const Common::Vec2Int disabled = targetSettings.disabledLevelsForBooster;
        // Both ends of the disabled range are excluded: with (3, 5), levels 3, 4 and 5 refuse the
        // booster while 2 and 6 may take it.
        boosterUse = (level < disabled.x || level > disabled.y) &&
                     target->data->accessState == EnumItemAccessState::Opened &&
                     level < targetSettings.maxLevel && !blocked;
    }

    // One Opened item is enough, so an Opened item can be merged into a Locked one, but two Locked
    // items cannot be merged.
    const bool access =
        (twin || recipe || boosterUse) &&
        (data1.accessState == EnumItemAccessState::Opened || data2.accessState == EnumItemAccessState::Opened) &&
        data2.accessState != EnumItemAccessState::Closed;
    // The reasons are ranked so that at most one of blocked, level too low and locked twin first
    // is reported. If the rule asks for level 8 and the player has 5, requiredPlayerLevel is 8,
    // unless the pair is blocked.
    result->itemWasOpened = access && blocked;
    result->requiredPlayerLevel =
        access && !blocked && levelTooLow && levelRule ? levelRule->playerLevelRequiredForMatch : 0;
    result->withBoosterAndCanBeUsed = boosterUse;
    result->matchWithLockedItemFirst = access && !blocked && !levelTooLow && lockedTwinFirst;
    // A possible booster use is not a success here; it is reported through
    // withBoosterAndCanBeUsed, and the merge waits for a result published as successful.
    result->success = access && tutorialAllows && !levelTooLow && !lockedTwinFirst && !blocked && !boosterUse;

    _items->OnMatchResultCheck.Invoke(result);
    // The extra validation runs after the check event and only for a result that is still
    // successful. It can turn a yes into a no, but not the reverse.
    if (result->success && !AdditionalValidate(result->item1, result->item2, isShakeCheck))
        result->success = false;
    return result;
}

bool ItemsMatchLogic::AdditionalValidate(const ItemsFeature::ItemDataPtr& item1, const ItemsFeature::ItemDataPtr& item2,
                                         bool isShakeCheck) const {
    return _items->AdditionalMatchValidate(item1, item2, isShakeCheck);
}

// ---- the merge --------------------------------------------------------------------------------------

bool ItemsMatchLogic::MatchItems() {
    ItemsFeature& items = *_items;
    const MatchResultPtr published = items.matchResult;
    ItemRefs* source1 = ViewOf(published->item1.get());
    ItemRefs* source2 = ViewOf(published->item2.get());
    if (!source1 || !source2) {
        // Accepted after the board changed (a confirmation answered late): nothing to merge any more, and
        // the dragged item, if it is still there, goes back as after a refusal.
        platform::Log::Warning("A merge names an item that is no longer on the board; it is not carried out", this);
        return false;
    }
    const ItemData& target = *source2->record->data;

    // Spawning and destroying below may change which array items.items names, so the loop keeps to
    // the one it began with.
    const ItemsFeature::ItemViewsArray all = items.items;
    for (ItemRefs* view : *all) {
        if (!view->record->data || view->record->needToDestroy || view->record->data->field != target.field ||
            view->record->data->accessState != EnumItemAccessState::Closed)
            continue;
        const Common::Vec2Int offset = view->record->data->position - target.position;
        // Only the four cells sharing a side count. For a target at (3, 4), a Closed item at (3,
        // 5) has offset (0, 1) and is opened up; one at (4, 5) has (1, 1) and stays Closed.
        const bool neighbour = (offset.x == 0 && (offset.y == 1 || offset.y == -1)) ||
                               (offset.y == 0 && (offset.x == 1 || offset.x == -1));
        if (!neighbour)
            continue;
        // The step from Closed to Locked is made by replacement: a new item of the same type,
        // level and position is spawned and the old view is destroyed. Its access state is not
        // edited in place, as that would leave it in the wrong index lists.
        auto unlocked = std::make_shared<ItemData>(view->record->data->typeAndLevel, target.field,
                                                   view->record->data->position, EnumItemAccessState::Locked);
        items.AddItemInSpawnOrder(
            std::make_shared<ItemSpawnData>(unlocked, EnumItemSpawnReason::AccessStateChanged, 0.0f));
        items.DestroyItem(view, 0.0f);
    }

    const ItemTypeAndLevel identity1 = source1->record->data->typeAndLevel;
    const ItemTypeAndLevel identity2 = target.typeAndLevel;
    // Starts from the dragged item one level up. A recipe for the pair overrides this, and a
    // dragged booster passes the growth to the target: a booster dropped on a level 3 item gives
    // that item's type at level 4. With the booster as target, the starting value is already
    // right.
    ItemTypeAndLevel resultIdentity(identity1.type, identity1.level + 1);
    if (auto recipe = _uniqueMatchResults.find(Data::ItemTypeAndLevelPair(identity1, identity2));
        recipe != _uniqueMatchResults.end())
        resultIdentity = recipe->second;
    else if (IsBooster(identity1.type))
        resultIdentity = ItemTypeAndLevel(identity2.type, identity2.level + 1);
    const bool byBooster = IsBooster(identity1.type) || IsBooster(identity2.type);
    // The merged item takes the target's cell and is Opened even when the target was Locked.
    auto merged =
        std::make_shared<ItemData>(resultIdentity, target.field, target.position, EnumItemAccessState::Opened);
    items.AddItemInSpawnOrder(std::make_shared<ItemSpawnData>(
        merged, byBooster ? EnumItemSpawnReason::Booster : EnumItemSpawnReason::Match, 0.0f));

    // Both sources still hold their cells here, so a full board gets no bonus.
    CellRefs* free = items.GetFreeCell(items.field);
    // The event is asked only when there is a free cell, so a value here also means that free and
    // _monthlyEvent are set, and both are used below without another test.
    const std::optional<ItemTypeAndLevel> eventItem =
        free && _monthlyEvent ? _monthlyEvent->ActiveEventItem() : std::nullopt;
    if (eventItem && _monthlyEvent->CanSpawnEventItem(identity1)) {
        auto bonus = std::make_shared<ItemData>(*eventItem, items.field, free->position, EnumItemAccessState::Opened);
        bonus->spawnReason = EnumItemSpawnReason::MonthlyEvent;
        items.AddItemInSpawnOrder(
            std::make_shared<ItemSpawnData>(bonus, EnumItemSpawnReason::MonthlyEvent, target.position, 0.0f));
    }

    items.DestroyItem(source1, 0.0f);
    items.DestroyItem(source2, 0.0f);
    // Filled in on the shared published result, so holders of that result can read the new item
    // from it.
    published->result = merged;
    return true;
}

// ---- the refused drop -------------------------------------------------------------------------------

void ItemsMatchLogic::ReturnItem() {
    // Starts a return only for a refusal that this class has not yet recorded as handled in
    // _matchResult.
    if (_items && _items->matchResult && _items->matchResult != _matchResult && !_items->matchResult->success)
        StartRoutine(SkipFrameAndReturnNotUsedItems());
}

platform::Routine ItemsMatchLogic::SkipFrameAndReturnNotUsedItems() {
    // The frame in which power-ups and confirmation views may claim the refused drop.
    co_yield nullptr;
    if (_items)
        ReturnNotUsedItems();
}

// Either settles the dragged item in the cell nearest to where it lies, moving an occupant aside,
// or leaves the data alone. Both items are then animated to whatever cells their data names, so
// one movement step serves a swap, a move and a plain return.
void ItemsMatchLogic::ReturnNotUsedItems() {
    ItemsFeature& items = *_items;
    // The result published now, which may be newer than the one that started the wait.
    const MatchResultPtr current = items.matchResult;
    if (!current || current->noNeedToReturn)
        return;
    ItemRefs* dragged = ViewOf(current->item1.get());
    if (!dragged)
        return;
    const EnumField field = dragged->record->data->field;
    CellRefs* dropCell = NearestCell(field, ScreenPosition(*dragged));
    if (!dropCell)
        return;
    ItemRefs* occupant = ItemInCell(*dropCell, dragged);
    CellRefs* freeCell = nullptr;
    float best = 0.0f;
    for (CellRefs* cell : items.cells) {
        // The dragged item is ignored here, so the cell it came from counts as free. Dropped from
        // (1, 1) onto an item at (1, 2), it may see that item sent to (1, 1), one step away, which
        // makes a swap.
        if (cell->field != field || ItemInCell(*cell, dragged))
            continue;
        const float distance = Common::Vec2Int::Distance(cell->position, dropCell->position);
        if (!freeCell || distance < best) {
            freeCell = cell;
            best = distance;
        }
    }
    const bool coverShown = _views && _views->IsActive(::Views::Data::EnumView::FieldCover);
    // An empty cell needs no consent. An occupant must be Opened and free to move, and the test
    // below also asks for a cell to send it to.
    const bool occupantMoves = !occupant || (occupant->record->data->accessState == EnumItemAccessState::Opened &&
                                             !occupant->record->movingDisabled);
    const bool allowed = !coverShown && StepType() == EnumTutorialStepType::None && !current->noNeedToSwap &&
                         occupantMoves && (!occupant || freeCell);
    if (allowed) {
        // Erases an entry only while it names this view, so a cell already assigned to another
        // item keeps its entry.
        auto forget = [&items](EnumField board, Common::Vec2Int position, const ItemRefs* view) {
            auto it = items.index.ItemsByPositions.find(Data::FieldAndPosition(board, position));
            if (it != items.index.ItemsByPositions.end() && it->second == view)
                items.index.ItemsByPositions.erase(it);
        };
        // Both old entries go before a position changes, because the key is built from the
        // position. Board, type, level and access state stay the same, so the position map is the
        // only item index that needs updating.
        forget(field, dragged->record->data->position, dragged);
        if (occupant) {
            forget(field, occupant->record->data->position, occupant);
            items.index.ItemsByPositions.erase(Data::FieldAndPosition(field, freeCell->position));
            items.index.ItemsByPositions.insert_or_assign(Data::FieldAndPosition(field, freeCell->position), occupant);
            occupant->record->data->position = freeCell->position;
            SyncItemAndCell(occupant, freeCell);
        }
        // The dragged item is filed last, after the occupant has left the drop cell in both the
        // index and the data.
        items.index.ItemsByPositions.insert_or_assign(Data::FieldAndPosition(field, dropCell->position), dragged);
        dragged->record->data->position = dropCell->position;
        SyncItemAndCell(dragged, dropCell);
    }
    MoveToCell(*dragged);
    if (occupant)
        MoveToCell(*occupant);
}

void ItemsMatchLogic::MoveToCell(ItemRefs& item) {
    ItemsFeature& items = *_items;
    const platform::Vector2 target = items.GetCellPosition(item.record->data->field, item.record->data->position);
    // A speed of zero or less falls back to 1, which avoids a division by zero. At speed 1500 a
    // distance of 600 takes 0.4.
    const float speed = items.settings.itemsMovementSpeed > 0 ? items.settings.itemsMovementSpeed : 1.0f;
    const float duration = platform::Vector2::Distance(ScreenPosition(item), target) / speed;
    item.record->SetReturning(true);
    const platform::Ref<ItemRefs> ref(&item);
    // The view may show another item by the time the movement ends. The spawn number caught here
    // lets the callback leave that newer item's returning flag alone.
    const uint64_t spawnId = item.record->spawnId;
    for (const auto& node : item.toMove) {
        platform::GameObject* object = node.Get();
        if (!object)
            continue;
        platform::tween::Tween move = platform::tween::Tweens::Move(*object, target, duration);
        move.OnComplete([ref, spawnId] {
            if (ItemRefs* moved = ref.Get(); moved && moved->record->spawnId == spawnId)
                moved->record->SetReturning(false);
        });
        // The delayed call removes the movement by number and not by its place in the vector,
        // because earlier removals shift the places.
        const uint64_t id = ++_lastMovementId;
        _tweens.push_back({id, move});
        Common::DelayedCallUtil::DelayedCall(
            *this, duration, [this, id] { std::erase_if(_tweens, [id](const Movement& m) { return m.id == id; }); },
            true);
    }
}

// Links a record and a cell in both directions. The change event is raised only when the cell
// really differs, so a drop back into the same cell stays silent.
void ItemsMatchLogic::SyncItemAndCell(ItemRefs* item, CellRefs* cell) {
    if (!item || !cell)
        return;
    CellRefs* old = _items->GetCell(*item->record);
    // The old cell is cleared only while it still names this item. In a swap the occupant has
    // already been linked to the dragged item's former cell, and clearing it blindly would lose
    // that link.
    if (old && old->item == item)
        old->item = nullptr;
    item->record->place = Data::FieldAndPosition(cell->field, cell->position);
    cell->item = item;
    if (old == cell)
        return;
    // Stays empty when the item had no cell before, which lets listeners tell a first placement
    // from a move.
    std::optional<Data::FieldAndPosition> from;
    if (old)
        from.emplace(old->field, old->position);
    _items->OnItemCellChanged.Invoke(*item->record, from);
}

// Finishes running movements at once when the field changes, so their completion callbacks run now
// instead of at the end of the animation. Movements that are no longer active are skipped.
void ItemsMatchLogic::CompleteTweensOnFieldChanged() {
    // Completing runs the callbacks, which add no movements; walk a copy all the same.
    const std::vector<Movement> running = _tweens;
    for (Movement movement : running)
        if (movement.tween.IsActive())
            movement.tween.Complete();
}

} // namespace Items::Logic
