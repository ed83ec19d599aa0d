// The bakery's merge cap: while the Bakery board is shown, two equal goods merge only below the highest
// level the current menu orders for their type; a type the menu does not order never merges, and before the
// first menu nothing merges (the refusal then asks for a menu upgrade, which opens the merge tip). Flour and
// the monthly event's item are left alone.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/monthly-event/MonthlyEventFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Bakery {

class BakeryMatchLogic : public framework::SingleBehaviour {
public:
    void MatchResultCheckForItemsLevels(const Items::Logic::ItemsFeature::MatchResultPtr& result) const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void FieldChanged(Items::Data::EnumField previous, Items::Data::EnumField current);

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<MonthlyEvent::MonthlyEventFeature> _monthlyEvent{this};
    framework::Connection _onFieldChanged;
    framework::Connection _onMatchResultCheck;
};

} // namespace Bakery
