/*
 * Draws attention to items that can be matched by shaking them in pairs. A coroutine started once
 * searches the current field, shakes the pair it finds and remembers it, so that later searches
 * move on to others. Separately, each update checks whether the item list changed and stops the
 * shake of an item whose partner is gone. Both rely on _previousShakedItems holding partners side
 * by side.
 */
#include "tutorial/ItemsShakeHintLogic.h"

#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <unordered_set>

namespace Tutorial::Logic {

using Items::Data::EnumItemAccessState;
using Items::Refs::ItemRefs;
using ItemViews = Items::Logic::ItemsFeature::ItemViews;
using platform::tween::Tweens;

namespace {

// The items shaken before that are still on the board, looked up once per search instead of once per pair.
class ExcludedItems {
public:
    explicit ExcludedItems(const std::vector<ItemsShakeHintLogic::Shaken>& shaken) {
        for (const ItemsShakeHintLogic::Shaken& s : shaken)
            if (s.Exists())
                _items.insert(s.item);
    }
    bool Has(const ItemRefs* item) const { return _items.contains(item); }

private:
    std::unordered_set<const ItemRefs*> _items;
};

} // namespace

void ItemsShakeHintLogic::OnStart() {
    StartRoutine(ShakeRoutine());
}

void ItemsShakeHintLogic::OnUpdate() {
    // The check must come before the list is stored; the other way round the two lists would
    // always be equal and no shake would be stopped.
    StopShakingItems();
    if (_items)
        _itemsRefs = _items->items;
}

std::optional<ItemsShakeHintLogic::Pair>
ItemsShakeHintLogic::FindItemsToShake(const std::vector<Shaken>& prevShakedItems) const {
    if (!_items)
        return std::nullopt;
    const ItemViews& opened = _items->GetItems(_items->field, EnumItemAccessState::Opened);
    const ItemViews& locked = _items->GetItems(_items->field, EnumItemAccessState::Locked);
    // A pair of an opened and a locked item is preferred; two opened items are tried when there is
    // none.
    if (auto pair = FindOpenedAndClosedItemsToShake(opened, locked, prevShakedItems))
        return pair;
    return FindOpenedItemsToShake(opened, prevShakedItems);
}

std::optional<ItemsShakeHintLogic::Pair>
ItemsShakeHintLogic::FindOpenedAndClosedItemsToShake(const ItemViews& opened, const ItemViews& locked,
                                                     const std::vector<Shaken>& prevShakedItems) const {
    if (opened.empty() || locked.empty())
        return std::nullopt;
    const ExcludedItems excluded(prevShakedItems);
    for (ItemRefs* first : opened) {
        if (excluded.Has(first))
            continue;
        for (ItemRefs* second : locked) {
            if (excluded.Has(second))
                continue;
            // The first match in list order wins, so an unchanged board with the same exclusions
            // gives the same pair again.
            if (const auto result = _items->ItemsCanBeMatchedWithoutBooster(true, first, second);
                result && result->success)
                return Pair{first, second};
        }
    }
    return std::nullopt;
}

std::optional<ItemsShakeHintLogic::Pair>
ItemsShakeHintLogic::FindOpenedItemsToShake(const ItemViews& opened, const std::vector<Shaken>& prevShakedItems) const {
    const ExcludedItems excluded(prevShakedItems);
    for (size_t i = 0; i < opened.size(); ++i) {
        if (excluded.Has(opened[i]))
            continue;
        // Starting at i + 1 tests each pair once and no item with itself: three items give (0,1),
        // (0,2) and (1,2).
        for (size_t j = i + 1; j < opened.size(); ++j) {
            if (excluded.Has(opened[j]))
                continue;
            if (const auto result = _items->ItemsCanBeMatchedWithoutBooster(true, opened[i], opened[j]);
                result && result->success)
                return Pair{opened[i], opened[j]};
        }
    }
    return std::nullopt;
}

void ItemsShakeHintLogic::ShakeItem(ItemRefs& item) {
    for (const platform::Ref<platform::GameObject>& part : item.toScale) {
        if (!part)
            continue;
        // A tween still running on the part is ended first, so that two punches do not work on its
        // scale together.
        Tweens::Kill(*part, true);
        Tweens::PunchScale(*part, {0.15f, 0.15f}, 4.0f, 4, 1.0f);
    }
}

void ItemsShakeHintLogic::StopShakingItems() {
    if (!_items || _items->items == _itemsRefs)
        return;
    for (size_t i = 0; i < _previousShakedItems.size(); ++i) {
        if (_previousShakedItems[i].Exists())
            continue;
        // Entries are added two at a time, so 0 and 1 belong together, as do 2 and 3: index 4 has
        // partner 5 and index 5 has partner 4. Removing a single entry from the list would break
        // this.
        const size_t partner = i % 2 == 0 ? i + 1 : i - 1;
        if (partner >= _previousShakedItems.size() || !_previousShakedItems[partner].Exists())
            continue;
        for (const platform::Ref<platform::GameObject>& part : _previousShakedItems[partner].item->toScale)
            if (part)
                Tweens::Kill(*part, true);
    }
}

platform::Routine ItemsShakeHintLogic::ShakeRoutine() {
    auto shortDelay = [this] { return _tutorial ? _tutorial->settings.itemsShakeDelayShort : 1.5f; };
    auto longDelay = [this] { return _tutorial ? _tutorial->settings.itemsShakeDelayLong : 10.0f; };
    int shakeInARowGlobal = 0;
    // With the fallback values this waits 10 - 1.5 = 8.5 s. At the end of a round the same wait
    // follows the last short delay, which makes 10 s from the last shake to the next round. The
    // max keeps the wait from going negative if the short delay is the longer one.
    co_yield platform::WaitForSeconds(std::max(0.0f, longDelay() - shortDelay()));
    for (;;) {
        int shakeInARowId = 0;
        // A round shakes up to three pairs, each left out of the following searches because it was
        // just added to _previousShakedItems.
        while (shakeInARowId < 3) {
            const std::optional<Pair> pair = FindItemsToShake(_previousShakedItems);
            if (!pair)
                break;
            // No wait lies between the search and the shake, so the pair's raw pointers are used
            // before the board can change during a yield.
            for (ItemRefs* item : *pair) {
                ShakeItem(*item);
                _previousShakedItems.push_back({item, item->record->data});
            }
            co_yield platform::WaitForSeconds(shortDelay());
            ++shakeInARowId;
        }
        // Pairs become excluded for longer after every second round. If round 1 shakes A, B and C,
        // the list is reset to the still empty global one and round 2 may shake them again; then
        // they join the global list and round 3 looks for others.
        if (++shakeInARowGlobal >= 2) {
            _previousShakedItemsGlobal.insert(_previousShakedItemsGlobal.end(), _previousShakedItems.begin(),
                                              _previousShakedItems.end());
            // Once no pair is left outside the global list it is emptied, so the cycle starts over
            // instead of falling silent.
            if (!FindItemsToShake(_previousShakedItemsGlobal))
                _previousShakedItemsGlobal.clear();
            shakeInARowGlobal = 0;
        }
        _previousShakedItems = _previousShakedItemsGlobal;
        co_yield platform::WaitForSeconds(std::max(0.0f, longDelay() - shortDelay()));
    }
}

} // namespace Tutorial::Logic
