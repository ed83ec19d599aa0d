// Moves the player between the main board and the Bakery board: in by a second tap on the selected bakery
// door, by a swipe to the left on the main board, or on request (IsActive); out by the back button, by a
// swipe to the right on the Bakery board, or on request. A swipe counts when it crosses the authored share
// of the screen's width and stays within the band |y| < 0.5 of its normalised direction; swipes are ignored
// while an item or the ladder is dragged, while a screen hides the board, while a tutorial step runs, and
// when the event is neither running nor (finished while on its board). No switch within 0.2 s of the
// board's visibility changing. Each entry starts a new visit, whose counters are on the facade.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/IBakeryFieldSwitch.h"
#include "events/bakery/IBakeryQuestsTutorial.h"

#include "items/logic/ItemsFeature.h"
#include "items/tutorial/ITutorialState.h"
#include "views/ViewsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Math.h"

namespace Bakery {

class SwitchFieldsFromMainToBakeryLogic : public framework::UpdateSystem, public IBakeryFieldSwitch {
public:
    // Device-clock ticks that must pass after the board's visibility changed.
    static constexpr int64_t GuardTicks = 2'000'000;

    void ShowView() override;
    void HideView() override { SwitchToMainView(Data::EnumExitBakeryReason::None); }
    void SwitchToMainView(Data::EnumExitBakeryReason reason);

    // What a finished swipe asks for: -1 to the bakery (left), 1 to the main board (right), 0 nothing.
    static int SwipeDirection(platform::Vector2 begin, platform::Vector2 end, float screenWidth, float minPercent);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // The bakery's door tapped again while selected opens the bakery.
    void SwitchToBakeryViewOnDoorDoubleTapped(const Items::Logic::CellSelection& selection);
    void SwitchToBakeryView();
    void SwitchViewsOnSwipe();
    void SetupBakery();
    bool GuardPassed() const;
    void ShowBoard(Items::Data::EnumField field);

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::ViewsFeature> _views{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<IBakeryQuestsTutorial> _questsTutorial{this};
    framework::Connection _onSelection;
    platform::Vector2 _firstPressPos;
    bool _pressed = false;
    bool _skipSwapFields = false;
    int _backListener = -1;
};

} // namespace Bakery
