/*
 * Acts on the refused merges that the items feature announces as checked. ApplyClock tries the
 * mortar rule and then the kombucha rule, and the first that applies shortens the wait, destroys
 * the clock and marks the result so that no swap follows. The subscription made in OnAwake lasts
 * until OnDestroyed.
 */
#include "items/logic/ClockLogic.h"

#include <algorithm>

namespace Items::Logic {

using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

constexpr ItemTypeAndLevel Clock3{EnumItemType::Clock, 3};
constexpr ItemTypeAndLevel Mortar6{EnumItemType::Mortar, 6};
constexpr ItemTypeAndLevel Kombucha1{EnumItemType::Bkombucha, 1};

} // namespace

void ClockLogic::OnAwake() {
    _onMatchResultChecked =
        _items->OnMatchResultChecked.Subscribe([this](const ItemsFeature::MatchResultPtr& r) { ApplyClock(r); });
}

void ClockLogic::OnDestroyed() {
    _onMatchResultChecked.Disconnect();
}

void ClockLogic::ApplyClock(const ItemsFeature::MatchResultPtr& result) {
    // The pair is read one way only: item1 must be the clock and item2 the target.
    if (!result || result->success || !result->item1 || !result->item2)
        return;
    if (TryUse3ClockOnMortar(result->item1, result->item2) || TryUse3ClockOnKombucha(result->item1, result->item2))
        // The clock is gone; the target must not take its cell.
        result->noNeedToSwap = true;
}

bool ClockLogic::TryUse3ClockOnMortar(const ItemsFeature::ItemDataPtr& clock, const ItemsFeature::ItemDataPtr& mortar) {
    if (!clock || !mortar || clock->typeAndLevel != Clock3 || mortar->typeAndLevel != Mortar6)
        return false;
    // A start stamp of 0 means nothing is cooking; the clock is then kept.
    if (!mortar->cookingRecipe || mortar->cookingRecipe->result.type == EnumItemType::None ||
        mortar->startCookRecipeTicks == 0)
        return false;
    // Stops at zero: 200 seconds become 0, 1000 become 700.
    mortar->cookingRecipe->cookTimeInSeconds =
        std::max(0.0f, mortar->cookingRecipe->cookTimeInSeconds - SecondsOffMortar);
    _items->DestroyItem(clock, 0.0f);
    return true;
}

bool ClockLogic::TryUse3ClockOnKombucha(const ItemsFeature::ItemDataPtr& clock,
                                        const ItemsFeature::ItemDataPtr& kombucha) {
    if (!clock || !kombucha || clock->typeAndLevel != Clock3 || kombucha->typeAndLevel != Kombucha1)
        return false;
    // An earlier last use lengthens the time elapsed since it by the same ticks.
    kombucha->lastUseTicks -= TicksOffKombucha;
    _items->DestroyItem(clock, 0.0f);
    return true;
}

} // namespace Items::Logic
