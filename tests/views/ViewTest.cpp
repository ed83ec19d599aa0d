/*
 * Checks how a panel is shown and hidden: which states it reports and in what order, what its
 * effects do to alpha, scale and position, and whether its object stays active. The fixture builds
 * a panel with its effects, wakes it and records each report; a test then calls Show or Hide, lets
 * time pass with Wait and compares the record. Half-second effects are the norm, so a wait of 0.6
 * runs past the end and one of 0.2 interrupts. Several tests call Show or Hide from inside a
 * report, where the later call has to win.
 */
#include "views/View.h"
#include "views/ViewAnimation.h"
#include "views/ViewFadeAnimation.h"
#include "views/ViewMoveAnimation.h"
#include "views/ViewScaleAnimation.h"

#include "ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"

#include <stdexcept>
#include <vector>

using namespace Views;
using platform::GameObject;
using platform::LogLevel;
using platform::Vector2;
using platform::ui::CanvasGroup;
using State = EnumViewVisibilityState;

namespace {

// The defaults describe a panel that is hidden at start, is deactivated when hidden, moves to the
// origin and has both fades. Tests name only the flags that differ.
struct PanelSetup {
    bool activeAtStart = false;
    bool fadeNotDisable = false;
    bool dontSetZeroPos = false;
    bool withEffects = true;
};

// The pointers below refer to the panel made last. MakePanel replaces them, and a test that
// destroys its panel must make a new one before using them again.
class ViewTest : public viewstest::ViewsTest {
protected:
    // A panel with a half-second fade in and a half-second fade out, awake, recording its reports.
    // With inactiveAtStart the panel is put away between its creation and its start.
    View* MakePanel(PanelSetup setup = {}, bool inactiveAtStart = false) {
        // The box is placed away from the origin so that a start which moves the panel to {0, 0}
        // can be told from one that keeps its position.
        GameObject* go = platform::test::MakeBox(canvas, "Panel", {100, 100, 400, 300});
        group = go->AddComponent<CanvasGroup>();
        // Without effects the two fade pointers are left as they were, so such tests should not
        // read them.
        if (setup.withEffects) {
            fadeIn = AddFade(go, EnumViewAnimationType::Show, 0, 1);
            fadeOut = AddFade(go, EnumViewAnimationType::Hide, 1, 0);
        }
        animation = go->AddComponent<ViewAnimation>();
        // Validate gathers the effects on the object into the show and hide lists, so it comes
        // after they are added. A test that adds another effect later has to call it again.
        animation->Validate();
        View* view = go->AddComponent<View>();
        view->activeAtStart = setup.activeAtStart;
        view->fadeNotDisable = setup.fadeNotDisable;
        view->dontSetZeroPos = setup.dontSetZeroPos;
        view->Validate();
        // The recorder is attached before the panel wakes, so a report made during the start would
        // be caught. It is also ahead of any listener a test adds, so when that listener calls
        // Show or Hide, the outer state is recorded before the ones it causes.
        view->OnVisibilityChanged.AddListener([this](State s) { reports.push_back(s); });
        if (inactiveAtStart)
            go->SetActive(false);
        WakeUp();
        return view;
    }

    static ViewFadeAnimation* AddFade(GameObject* go, EnumViewAnimationType type, float from, float to) {
        auto* fade = go->AddComponent<ViewFadeAnimation>();
        fade->animationType = type;
        fade->fadeFrom = from;
        fade->fadeTo = to;
        fade->duration = 0.5f;
        fade->Validate();
        return fade;
    }

    CanvasGroup* group = nullptr;
    ViewAnimation* animation = nullptr;
    ViewFadeAnimation* fadeIn = nullptr;
    ViewFadeAnimation* fadeOut = nullptr;
    // Making a panel does not empty this; tests that make several clear it themselves.
    std::vector<State> reports;
};

} // namespace

TEST_F(ViewTest, ShowPlaysTheEntranceFromShowingToVisible) {
    View* view = MakePanel();
    ASSERT_FALSE(view->GetGameObject().ActiveSelf());

    view->Show();
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(reports, std::vector<State>{State::Showing});
    EXPECT_TRUE(view->IsShowing());
    // Half of the half-second fade has passed, so alpha should be somewhere around the middle. The
    // wide bounds leave room for easing and frame steps.
    Wait(0.25);
    EXPECT_GT(group->alpha, 0.3f);
    EXPECT_LT(group->alpha, 0.7f);
    // Brings the total to 0.55 seconds, just past the end of the fade.
    Wait(0.3);
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible}));
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ViewTest, HideEndsHiddenAndPutsThePanelAway) {
    struct Case {
        bool fadeNotDisable;
        bool activeAfter;
        float alphaAfter;
        bool raycastsAfter;
    };
    // A normal panel is deactivated and its group keeps blocking raycasts. A fading panel stays
    // active at alpha 0, so its group has to stop blocking them or the unseen panel would still
    // catch input.
    for (const Case c : {Case{false, false, 0, true}, Case{true, true, 0, false}}) {
        SCOPED_TRACE(c.fadeNotDisable ? "fading panel" : "deactivated panel");
        reports.clear();
        View* view = MakePanel({.activeAtStart = true, .fadeNotDisable = c.fadeNotDisable});
        ASSERT_TRUE(view->IsVisible());

        view->Hide();
        EXPECT_EQ(reports, std::vector<State>{State::Hiding});
        Wait(0.6);
        EXPECT_EQ(reports, (std::vector<State>{State::Hiding, State::Hidden}));
        EXPECT_EQ(view->GetGameObject().ActiveSelf(), c.activeAfter);
        EXPECT_FLOAT_EQ(group->alpha, c.alphaAfter);
        EXPECT_EQ(group->blocksRaycasts, c.raycastsAfter);
        engine.DestroyImmediate(&view->GetGameObject());
    }
}

TEST_F(ViewTest, HideDuringTheEntranceEndsItAtOnceWithoutReportingVisible) {
    View* view = MakePanel();
    view->Show();
    Wait(0.2);

    view->Hide();
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Hiding}));
    // Only 0.2 of the 0.5 seconds had played. The entrance jumps to its final alpha of 1, and
    // Visible is not reported because the panel is already on its way out.
    EXPECT_FLOAT_EQ(group->alpha, 1) << "the exit starts from the entrance's end";
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Hiding, State::Hidden}));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(ViewTest, ShowDuringTheExitKeepsThePanelAndEndsVisible) {
    View* view = MakePanel({.activeAtStart = true});
    view->Hide();
    Wait(0.2);

    view->Show();
    EXPECT_EQ(reports, (std::vector<State>{State::Hiding, State::Showing}));
    EXPECT_TRUE(view->GetGameObject().ActiveSelf()) << "the interrupted exit does not put the panel away";
    // Longer than the 0.3 seconds the exit had left, so an exit still running would have ended by
    // now and put the panel away.
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<State>{State::Hiding, State::Showing, State::Visible}));
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
}

TEST_F(ViewTest, ShowDuringTheEntranceReportsVisibleAtOnceAndReplaysTheEntrance) {
    View* view = MakePanel();
    // The earlier entrance ends inside the second Show: its completion arrives before the replay starts.
    std::vector<bool> playingAtCompletion;
    animation->OnComplete.AddListener([&](ViewAnimation& a) { playingAtCompletion.push_back(a.IsPlaying()); });
    view->Show();
    Wait(0.2);

    view->Show();
    // Ending the first entrance makes the state Visible. From there neither Showing nor Visible is
    // an accepted step, so the replay adds no reports at its start or its end.
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible}));
    EXPECT_EQ(playingAtCompletion, std::vector<bool>{false});
    EXPECT_TRUE(animation->IsPlaying()) << "the entrance plays again";
    EXPECT_FLOAT_EQ(group->alpha, 0) << "from its start value";
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible})) << "its end reports nothing more";
    EXPECT_EQ(playingAtCompletion, (std::vector<bool>{false, false}));
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(ViewTest, HideOnAPanelNeverShownReportsOnlyHidden) {
    // The fading variant keeps the object active although it was never shown, so the exit can play
    // on it.
    View* view = MakePanel({.fadeNotDisable = true});
    ASSERT_EQ(view->Visibility(), State::None);
    view->Hide();
    // A step from None to Hiding is refused, so nothing is reported at first. The exit plays all
    // the same, and its end reports Hidden.
    EXPECT_TRUE(reports.empty());
    Wait(0.6);
    EXPECT_EQ(reports, std::vector<State>{State::Hidden});
}

TEST_F(ViewTest, APanelWithoutEffectsCompletesAtOnce) {
    View* view = MakePanel({.withEffects = false});
    // No time passes in this test: with nothing to play, both states must be reported before Show
    // or Hide returns.
    view->Show();
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible}));
    view->Hide();
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible, State::Hiding, State::Hidden}));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());

    // Without any ViewAnimation it is an authoring fault, logged, and still completes.
    view->viewAnimation = nullptr;
    reports.clear();
    view->Show();
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "has no ViewAnimation"));
}

TEST_F(ViewTest, StartSettlesThePanelFromItsFlags) {
    struct Case {
        const char* name;
        PanelSetup setup;
        bool inactiveAtStart;
        State state;
        bool activeAfter;
        Vector2 position;
    };
    // The flags decide both state and activity. A normal panel is active only if it is to be shown
    // at start, whereas a fading one that is already active stays so in state None. In the last
    // case the panel is inactive before its start, and activeAtStart brings it back as Visible.
    const Case cases[] = {
        {"shown at start", {.activeAtStart = true}, false, State::Visible, true, {0, 0}},
        {"hidden at start", {}, false, State::None, false, {0, 0}},
        {"kept position", {.dontSetZeroPos = true}, false, State::None, false, {100, 100}},
        {"active fading panel stays active", {.fadeNotDisable = true}, false, State::None, true, {0, 0}},
        {"inactive fading panel follows activeAtStart",
         {.activeAtStart = true, .fadeNotDisable = true},
         true,
         State::Visible,
         true,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        View* view = MakePanel(c.setup, c.inactiveAtStart);
        EXPECT_EQ(view->Visibility(), c.state);
        EXPECT_EQ(view->GetGameObject().ActiveSelf(), c.activeAfter);
        EXPECT_EQ(view->GetTransform().localPosition, c.position);
        EXPECT_TRUE(reports.empty()) << "the start reports nothing";
        engine.DestroyImmediate(&view->GetGameObject());
    }
}

TEST_F(ViewTest, AnActiveFadingPanelShowsByItsGroup) {
    View* view = MakePanel({.fadeNotDisable = true});
    ASSERT_TRUE(view->GetGameObject().ActiveSelf());
    // Set to false by hand so that the check after Show proves that Show itself turned it back on.
    group->blocksRaycasts = false;

    view->Show();
    EXPECT_TRUE(group->blocksRaycasts);
    Wait(0.6);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(ViewTest, EveryPlayResetsScaleAndAlphaBeforeTheEffectsApplyTheirStart) {
    View* view = MakePanel({.withEffects = false});
    auto* scale = view->GetGameObject().AddComponent<ViewScaleAnimation>();
    // The only effect belongs to the exit, so playing the entrance runs no effect and whatever
    // changes is the reset alone: scale 3 back to 1 and alpha 0.2 back to 1.
    scale->animationType = EnumViewAnimationType::Hide;
    scale->scaleFrom = {1, 1};
    scale->scaleTo = {0.5f, 0.5f};
    scale->duration = 0.5f;
    animation->Validate();
    view->GetTransform().localScale = {3, 3};
    group->alpha = 0.2f;

    // Played on the animation directly, past the view, so the view's state does not change here.
    animation->PlayShowAnimation();
    EXPECT_EQ(view->GetTransform().localScale, (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 1);

    view->Hide();
    // Halfway through the exit, so the scale lies strictly between its start of 1 and its end of
    // 0.5.
    Wait(0.25);
    EXPECT_LT(view->GetTransform().localScale.x, 1);
    EXPECT_GT(view->GetTransform().localScale.x, 0.5f);
    Wait(0.35);
    // The end value stays after the exit; the next play is what resets it.
    EXPECT_EQ(view->GetTransform().localScale, (Vector2{0.5f, 0.5f}));
}

TEST_F(ViewTest, MoveEffectsEnterFromAndLeaveTowardsOneScreenBeyondTheirEdge) {
    struct Case {
        EnumViewMoveDirection direction;
        bool useScreenSize;
        Vector2 offscreen; // y down: Bottom lies below the screen
    };
    // Differs from the 1080 x 1920 reference, so a distance taken from a fixed size would fail.
    // The two Bottom cases expect the same 960 whether the screen or the root rectangle supplies
    // it.
    platform::ui::Screen::Of(engine).SetSize({540, 960});
    const Case cases[] = {
        {EnumViewMoveDirection::Bottom, false, {0, 960}}, {EnumViewMoveDirection::Top, false, {0, -960}},
        {EnumViewMoveDirection::Left, true, {-540, 0}},   {EnumViewMoveDirection::Right, true, {540, 0}},
        {EnumViewMoveDirection::Bottom, true, {0, 960}},
    };
    for (const Case& c : cases) {
        View* view = MakePanel({.withEffects = false});
        // Entrance and exit are two components of the same class on one object, told apart by
        // their animation type alone.
        auto* in = view->GetGameObject().AddComponent<ViewMoveAnimation>();
        in->animationType = EnumViewAnimationType::Show;
        in->moveDirection = c.direction;
        in->useScreenSize = c.useScreenSize;
        in->duration = 0.5f;
        auto* out = view->GetGameObject().AddComponent<ViewMoveAnimation>();
        out->animationType = EnumViewAnimationType::Hide;
        out->moveDirection = c.direction;
        out->useScreenSize = c.useScreenSize;
        out->duration = 0.5f;
        animation->Validate();

        view->Show();
        // The entrance must be at its start position as soon as Show returns, or the panel would
        // flash at its resting place for a frame.
        EXPECT_EQ(view->GetTransform().localPosition, c.offscreen);
        Wait(0.6);
        EXPECT_EQ(view->GetTransform().localPosition, (Vector2{0, 0}));
        view->Hide();
        Wait(0.6);
        EXPECT_EQ(view->GetTransform().localPosition, c.offscreen);
        engine.DestroyImmediate(&view->GetGameObject());
    }
}

TEST_F(ViewTest, AMoveEffectWithoutScreenSizeUsesTheRootRectangle) {
    // The reference screen and the canvas are both 1080 x 1920: the Bottom entrance starts 1920 below.
    View* view = MakePanel({.withEffects = false});
    auto* in = view->GetGameObject().AddComponent<ViewMoveAnimation>();
    in->moveDirection = EnumViewMoveDirection::Bottom;
    in->useScreenSize = false;
    EXPECT_EQ(in->OffscreenPosition(), (Vector2{0, 1920}));
}

// These vectors have y pointing up, so Bottom is {0, -1}, while panel positions have y pointing
// down and Bottom ends at {0, 960}. The sign is turned between the two, and changing one side
// alone would send panels out by the wrong edge.
TEST_F(ViewTest, DirectionsAreUnitVectorsAndAnUnknownOneIsRefused) {
    EXPECT_EQ(ViewMoveAnimation::ToVector(EnumViewMoveDirection::Left), (Vector2{-1, 0}));
    EXPECT_EQ(ViewMoveAnimation::ToVector(EnumViewMoveDirection::Right), (Vector2{1, 0}));
    EXPECT_EQ(ViewMoveAnimation::ToVector(EnumViewMoveDirection::Top), (Vector2{0, 1}));
    EXPECT_EQ(ViewMoveAnimation::ToVector(EnumViewMoveDirection::Bottom), (Vector2{0, -1}));
    try {
        // The value 9 names no direction. The error must say which argument was wrong, so its text
        // is compared as well as its type.
        ViewMoveAnimation::ToVector(static_cast<EnumViewMoveDirection>(9));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "direction");
    }
}

// Hiding is refused for a panel that is not up (None or Hidden), and a Visible panel accepts
// neither Showing nor Visible again. Reversing a running entrance or exit is allowed, and so is
// going straight from Visible to Hidden.
TEST_F(ViewTest, ChangeVisibilityStateRefusesTheImpossibleSteps) {
    struct Case {
        State from, to;
        bool changes;
    };
    const Case cases[] = {
        {State::None, State::Hiding, false},     {State::Hidden, State::Hiding, false},
        {State::Visible, State::Showing, false}, {State::Visible, State::Visible, false},
        {State::None, State::Showing, true},     {State::Showing, State::Hiding, true},
        {State::Hiding, State::Showing, true},   {State::Hidden, State::Showing, true},
        {State::Visible, State::Hidden, true},
    };
    View* view = MakePanel();
    for (const Case& c : cases) {
        reports.clear();
        // Puts the panel into the starting state without a report, so the count below covers the
        // step under test alone.
        view->SetVisibility(c.from);
        view->ChangeVisibilityState(c.to);
        EXPECT_EQ(view->Visibility(), c.changes ? c.to : c.from) << int(c.from) << "->" << int(c.to);
        EXPECT_EQ(reports.size(), c.changes ? 1u : 0u) << int(c.from) << "->" << int(c.to);
    }
}

TEST_F(ViewTest, ValidateSortsTheEffectsByTypeAndRefusesAnUnknownType) {
    View* view = MakePanel();
    auto* scale = view->GetGameObject().AddComponent<ViewScaleAnimation>();
    scale->animationType = EnumViewAnimationType::Show;
    animation->Validate();
    // Each list keeps the order in which the effects were added, so the fade made with the panel
    // comes before the scale added here.
    ASSERT_EQ(animation->showAnimations.size(), 2u);
    EXPECT_EQ(animation->showAnimations[0].Get(), fadeIn);
    EXPECT_EQ(animation->showAnimations[1].Get(), scale);
    ASSERT_EQ(animation->hideAnimations.size(), 1u);
    EXPECT_EQ(animation->hideAnimations[0].Get(), fadeOut);
    EXPECT_EQ(animation->canvasGroup.Get(), group);

    // The value 5 is neither Show nor Hide. Validate throws instead of leaving the effect out of
    // both lists, where it would silently not play.
    scale->animationType = static_cast<EnumViewAnimationType>(5);
    EXPECT_THROW(animation->Validate(), std::out_of_range);
}

TEST_F(ViewTest, EachEffectLogsItsStart) {
    View* view = MakePanel();
    view->Show();
    // The panel has two fades, but Show starts the entrance alone, hence one line. "Panel" is the
    // object's name.
    EXPECT_EQ(log.Count(LogLevel::Info, "Init Panel ViewFadeAnimation"), 1);
}

// Show is called from inside the Hidden report, while the exit is still finishing. If the exit
// then put the panel away regardless of the new state, it would close what the listener had just
// opened.
TEST_F(ViewTest, AListenerOfHiddenThatShowsAgainKeepsThePanel) {
    View* view = MakePanel({.activeAtStart = true});
    view->OnVisibilityChanged.AddListener([view](State s) {
        if (s == State::Hidden)
            view->Show();
    });
    view->Hide();
    Wait(0.6);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<State>{State::Hiding, State::Hidden, State::Showing, State::Visible}));
}

TEST_F(ViewTest, EffectsRunOnRealTime) {
    View* view = MakePanel();
    // Scaled time stands still at 0, so the entrance can finish only if it runs on unscaled time.
    // A game paused this way can still open its windows.
    engine.SetTimeScale(0);
    view->Show();
    Wait(0.6);
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(ViewTest, AListenerThatHidesOnTheReplayedEntrancesVisibleReportWins) {
    View* view = MakePanel();
    view->OnVisibilityChanged.AddListener([view](State s) {
        if (s == State::Visible)
            view->Hide();
    });
    view->Show();
    // Stops short of the entrance's 0.5 seconds, so Visible has not been reported yet and the
    // listener has not run.
    Wait(0.2);

    // The second Show ends the running entrance at once; its Visible report makes the listener hide the panel.
    view->Show();
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible, State::Hiding}));
    // The second Show goes on after the listener has hidden the panel. It must notice this and not
    // start its replay, which would cut off the exit and leave a panel marked as hiding on screen.
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Visible, State::Hiding, State::Hidden}));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_FALSE(animation->IsPlaying());
}

// Here the listener acts on the first report, before the entrance has played. The rest of Show
// must leave the exit alone, so Visible does not appear among the reports.
TEST_F(ViewTest, AListenerThatHidesOnShowingWins) {
    View* view = MakePanel();
    view->OnVisibilityChanged.AddListener([view](State s) {
        if (s == State::Showing)
            view->Hide();
    });
    view->Show();
    Wait(0.6);
    EXPECT_EQ(reports, (std::vector<State>{State::Showing, State::Hiding, State::Hidden}));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}
