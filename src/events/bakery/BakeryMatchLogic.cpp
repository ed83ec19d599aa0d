/*
 * Vetoes merges by editing the shared match result in place while the Bakery board is the current
 * field. OnAwake follows field changes, and FieldChanged holds the result check only for that
 * board. The verdict comes from Economy::MergeCap; the tests before it let through results the cap
 * does not concern.
 */
#include "events/bakery/BakeryMatchLogic.h"

#include "events/bakery/BakeryEconomy.h"

namespace Bakery {

using Items::Data::EnumField;
using Items::Data::EnumItemType;

void BakeryMatchLogic::OnAwake() {
    if (!_items)
        return;
    _onFieldChanged = _items->OnFieldChanged.Subscribe(
        [this](EnumField previous, EnumField current) { FieldChanged(previous, current); });
    // Runs the handler once for the field already shown, so the check is attached even if the
    // Bakery board was current before the subscription.
    FieldChanged(EnumField::None, _items->field);
}

void BakeryMatchLogic::OnDestroyed() {
    _onFieldChanged.Disconnect();
    _onMatchResultCheck.Disconnect();
}

void BakeryMatchLogic::FieldChanged(EnumField, EnumField current) {
    _onMatchResultCheck.Disconnect();
    if (current == EnumField::Bakery && _items)
        _onMatchResultCheck =
            _items->OnMatchResultCheck.Subscribe([this](const Items::Logic::ItemsFeature::MatchResultPtr& result) {
                MatchResultCheckForItemsLevels(result);
            });
}

void BakeryMatchLogic::MatchResultCheckForItemsLevels(const Items::Logic::ItemsFeature::MatchResultPtr& result) const {
    if (!result || !_bakery || !result->item1 || !result->item2)
        return;
    Items::Data::MatchResult& match = *result;
    if (!match.success && !match.matchWithLockedItemFirst)
        return;
    const Items::Data::ItemData& a = *match.item1;
    const Items::Data::ItemData& b = *match.item2;
    if (a.typeAndLevel != b.typeAndLevel || a.field != EnumField::Bakery || b.field != EnumField::Bakery ||
        a.typeAndLevel.type == EnumItemType::Flour)
        return;
    // Compared by type alone, so the exemption covers that item at every level.
    if (_monthlyEvent && _monthlyEvent->ExistActiveEvent() &&
        a.typeAndLevel.type == _monthlyEvent->CurrentEvent()->Settings->Item.type)
        return;
    switch (Economy::MergeCap(_bakery->settings, _bakery->menuLevel, a.typeAndLevel)) {
    case Economy::MergeCapVerdict::Allow:
        return;
    case Economy::MergeCapVerdict::Refuse:
        // Both flags are cleared, because either one alone counts as a match in the test above.
        match.success = false;
        match.matchWithLockedItemFirst = false;
        return;
    case Economy::MergeCapVerdict::RefuseWithTip:
        match.success = false;
        match.needToUpgradeMenuLevel = true;
        match.matchWithLockedItemFirst = false;
        return;
    }
}

} // namespace Bakery
