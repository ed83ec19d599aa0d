// The silent task cap on the astronomy board: while that board is shown, a match result of two equal items
// at or above the highest level a possible task of their type asks for is turned into a refusal, and the
// vetoes are asked for every pair so that their messages show for pairs that would not merge anyway.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/monthly-event/MonthlyEventFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Astronomy {

class AstronomyMatchLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void FieldChanged(Items::Data::EnumField current);
    void CheckRecipes(const Items::Logic::ItemsFeature::MatchResultPtr& result) const;
    void CheckItemsForTasks(const Items::Logic::ItemsFeature::MatchResultPtr& result) const;

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<MonthlyEvent::MonthlyEventFeature> _monthlyEvent{this};
    framework::Connection _onFieldChanged;
    framework::Connection _onMatchResultCheck;
};

} // namespace Astronomy
