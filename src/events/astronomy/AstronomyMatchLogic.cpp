/*
 * Filters match results while the astronomy board is the current field. A field change starts or
 * ends the subscription to result checks. Each result then passes two steps: failed pairs are put
 * to the board's validation, and pairs of equal items are held against the possible tasks, where a
 * refusal is written into the shared result itself.
 */
#include "events/astronomy/AstronomyMatchLogic.h"

#include "events/astronomy/AstronomyProgressRules.h"
#include "items/data/MatchResult.h"

namespace Astronomy {

using Items::Data::EnumField;

void AstronomyMatchLogic::OnAwake() {
    if (_items)
        _onFieldChanged =
            _items->OnFieldChanged.Subscribe([this](EnumField, EnumField current) { FieldChanged(current); });
}

void AstronomyMatchLogic::OnDestroyed() {
    _onFieldChanged.Disconnect();
    _onMatchResultCheck.Disconnect();
}

void AstronomyMatchLogic::FieldChanged(EnumField current) {
    // Dropped first on every change, so entering the board twice cannot leave two subscriptions.
    _onMatchResultCheck.Disconnect();
    if (current != EnumField::Astronomy || !_items)
        return;
    _onMatchResultCheck = _items->OnMatchResultCheck.Subscribe([this](const auto& result) {
        // Order matters: the cap below can turn a success into a failure, and run first it would
        // send that pair through validation, which can show a message.
        CheckRecipes(result);
        CheckItemsForTasks(result);
    });
}

void AstronomyMatchLogic::CheckRecipes(const Items::Logic::ItemsFeature::MatchResultPtr& result) const {
    if (!result || !_items || _items->field != EnumField::Astronomy || !result->item1 || !result->item2)
        return;
    // Asked for its messages only; the board asks again for the pairs it merges.
    if (!result->success)
        (void)_items->AdditionalMatchValidate(result->item1, result->item2, result->isShakeCheck);
}

void AstronomyMatchLogic::CheckItemsForTasks(const Items::Logic::ItemsFeature::MatchResultPtr& result) const {
    if (!result || !_items || !_astronomy || _items->field != EnumField::Astronomy || !result->item1 || !result->item2)
        return;
    if (!result->success && !result->matchWithLockedItemFirst)
        return;
    const auto& item1 = *result->item1;
    const auto& item2 = *result->item2;
    if (item1.typeAndLevel != item2.typeAndLevel || item1.field != EnumField::Astronomy ||
        item2.field != EnumField::Astronomy)
        return;
    // The running monthly event's item type is exempt from the cap.
    if (_monthlyEvent && _monthlyEvent->ExistActiveEvent() &&
        _monthlyEvent->CurrentEvent()->Settings->Item.type == item1.typeAndLevel.type)
        return;
    if (IsMergeAboveTasks(item1.typeAndLevel, _astronomy->possibleTasks)) {
        // Both flags are cleared, since either one alone gets a pair past the check above.
        result->success = false;
        result->matchWithLockedItemFirst = false;
    }
}

} // namespace Astronomy
