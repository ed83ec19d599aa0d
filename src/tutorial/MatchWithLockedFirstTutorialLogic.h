// Explains a refused merge: when the board refuses a drop because an equal Locked item must be merged first,
// this runs the MatchWithLockedFirst step, opens its pop-up and the hint screen, lifts the dragged item and
// the Locked twin above the cover and loops the hand between them. The next successful merge ends it without
// completing the step, so the hint can come again.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <memory>

namespace Tutorial::Logic {

class MatchWithLockedFirstTutorialLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() override;

private:
    // The record of an item the hint lifts: once the item leaves the board it has no cell, and nothing is lifted.
    using Remembered = std::shared_ptr<Items::Data::BoardItem>;

    void Show(const Items::Logic::ItemsFeature::MatchResultPtr& result);
    void Hide();
    Remembered FindDestination(const Items::Data::MatchResult& result) const;
    void Lift(Items::Data::BoardItem* item);

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Items::Logic::ItemsFeature::MatchResultPtr _matchResultToShowMatchWithLocked;
    Items::Refs::CellRefs* _prevSourceCell = nullptr;
    Items::Refs::CellRefs* _prevDestinationCell = nullptr;
    Remembered _sourceItem;
    Remembered _destinationItem;
};

} // namespace Tutorial::Logic
