// The tutorial's board-side duties, once per frame: the idle clock (whole seconds since the player last
// touched or released the screen, and the facade's OnActionRegistered), the tint of every item (white above
// the cover, the locked or ice colour for Locked items), and the board cover, which follows the running step
// type. When it wakes it builds the step lookup and plays the looping drag hand every drag hint asks for.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Math.h"

namespace Tutorial::Logic {

class TutorialUnsortedLogic : public framework::UpdateSystem {
    // After the step logic has set this frame's step and the screen manager has handled this frame's requests:
    // the field cover asked for here opens in the next frame whatever order the components were made in.
    EXECUTION_ORDER(framework::Priority::Low)

public:
    // Places the hand at the source and loops: fade in, press, move to the destination, lift, fade out.
    // Positions are on screen.
    void ShowMatchHandAnimation(Refs::HandTutorialRefs& hand, platform::Vector2 source, platform::Vector2 destination);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void UpdateIdleClock();
    void TintItems();
    void UpdateCover();

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};

    double _secondsFromLastAction = 0;
    Data::EnumTutorialStepType _stepType = Data::EnumTutorialStepType::None;
    framework::Connection _onShowMatchHand;
};

} // namespace Tutorial::Logic
