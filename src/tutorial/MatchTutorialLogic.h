// The hint of a Match step: finds the two items to merge while the engine checks the step (a source that is
// Opened, then a target in hint order), and when the step runs opens the hint screen, lifts both cells above
// the board cover and loops the hand from the source to the target. The hint ends when a step completes and
// no match step follows.
#pragma once

#include "framework/Event.h"
#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Tutorial::Logic {

class MatchTutorialLogic : public framework::UpdateSystem {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override {}

private:
    void FindItemsToMatch(const Settings::TutorialStepSettings& record, Data::FindItemsResult& result);
    void TryShowTutorial(Data::EnumTutorialStepType type);
    void TryHideTutorial();
    void ClearPreviousCells();

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    Items::Refs::CellRefs* _prevSourceCell = nullptr;
    Items::Refs::CellRefs* _prevDestinationCell = nullptr;
    framework::Connection _onFindItems;
    framework::Connection _onStepTypeChange;
    framework::Connection _onStepComplete;
};

} // namespace Tutorial::Logic
