/*
 * Runs the event's screens in a built scene and reads their widgets while time passes in small
 * frames. Tests change the points, tap event items on the board or claim a step, then let frames
 * pass, because bars, pulses and the pop-up move over time. Points reach the widgets through the
 * running event, and the fixture stands in for the parts of the window handling that the fake
 * screen manager leaves out. The timings are coupled to the animations' lengths, so a change of a
 * duration there moves the expectations here.
 */
#include "events/monthly-event/MonthlyEventTestSupport.h"

#include "events/monthly-event/views/MonthlyEventProgressBar.h"
#include "events/monthly-event/views/MonthlyEventProgressView.h"
#include "events/monthly-event/views/MonthlyEventViewLogic.h"
#include "events/monthly-event/views/MonthlyEventViewRefs.h"

#include "core/localization/LocalizationBuilder.h"
#include "core/localization/LocalizationFeature.h"
#include "core/localization/LocalizationLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Items::Data::EnumItemType;
using MonthlyEvent::Views::MonthlyEventProgressBar;
using MonthlyEvent::Views::MonthlyEventViewRefs;
using Views::Data::EnumView;

// The test track's targets are 0, 10, 20, 15 and 25 points.
class MonthlyEventScreensTest : public monthlytest::MonthlyEventTest {
protected:
    void SetUp() override {
        // Set before the scene is built, because the build copies these events into the feature's
        // settings.
        events.front().TermName = "monthly_clover_meadow";
        Start([this](platform::Scene& scene) {
            // The quests window's list, where the event puts its card (shown, as with the window open).
            platform::GameObject* scroll = &Views::PopupsCanvas(scene);
            for (const char* name : {"QuestsWindow", "Panel", "TasksPage", "Scroll"})
                scroll = scroll->CreateChild(name);
            scroll->AddComponent<platform::ui::ScrollRect>()->content = scroll->CreateChild("Content");
            // Comes after the list above, so that the place for the card is there when the event
            // is built.
            MonthlyScene()(scene);
            Localization::BuildLocalization(scene);
        });
        Monthly().CompleteStartCheck();
        Frame();
        ASSERT_TRUE(Monthly().ExistActiveEvent());
        // The fake screen manager keeps no screens: the pop-up's widgets come and go as the real one does it.
        _shown = Views().OnSetActive.Subscribe([this](EnumView view, bool active) {
            if (view == EnumView::MonthlyEventProgress)
                Refs().progressView->GetGameObject().SetActive(active);
        });
    }
    // The callback holds this fixture, so it is cut off when the test ends.
    void TearDown() override { _shown.Disconnect(); }

    MonthlyEvent::Views::MonthlyEventViewLogic& Screens() const {
        return Get<MonthlyEvent::Views::MonthlyEventViewLogic>();
    }
    static float Scale(const Common::MyButton* button) { return button->GetGameObject().GetTransform().localScale.x; }
    float FreeGet(std::size_t step) const { return Scale(Refs().steps.at(step).free.getButton); }
    // A function that returns a value can't use the fatal ASSERT macros. A missing button is
    // reported here and read as 0, which then fails both the pulsing and the resting checks
    // instead of crashing the test.
    float CardPlay() const {
        EXPECT_NE(Refs().questsCardPlayButton, nullptr);
        return Refs().questsCardPlayButton ? Scale(Refs().questsCardPlayButton) : 0.0f;
    }
    // The subscription in SetUp switches only the pop-up's object, so the track's object is
    // switched by hand along with the view's state. The frame lets the screens take notice.
    void ShowTrack(bool shown) {
        Refs().rewardView->GetGameObject().SetActive(shown);
        Views().SetActive(EnumView::MonthlyEventReward, shown);
        Frame();
    }
    // An infinite wait means that no tween in the whole engine has anything left to do, not just
    // that one button is still.
    bool Resting() const { return std::isinf(platform::tween::TweenSystem::Of(*engine).SecondsUntilChange()); }

    MonthlyEventViewRefs& Refs() const { return Get<MonthlyEventViewRefs>(); }
    MonthlyEventProgressBar& Bar() const { return *Refs().progressBar; }
    std::string Label() const { return Refs().progressText->text; }
    // This counts everything in flight, so tests compare it with a count taken beforehand.
    int32_t Flying() const { return Get<Collectables::CollectablesFeature>().activeCollectablesCount; }
    float Window() const { return Refs().progressPopUp->progressBarRect->GetTransform().localPosition.y; }
    // Time passes in steps of 0.1 s so that animations are seen midway. The small margin absorbs
    // rounding: ten additions of 0.1 come to slightly under 1.0 and would otherwise run an
    // eleventh frame.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.1)
            Frame(0.1);
    }

    framework::Connection _shown;
};

TEST_F(MonthlyEventScreensTest, PointsThatCompleteTheStepShownFillItFlyItsRewardAndTheNextStepRisesASecondLater) {
    Monthly().CurrentEvent()->SetProgress(6);
    // Gives the bar a step shown last, step 1 at 6 of 10, from which the next call starts.
    Bar().ChangeProgress(false, {}, false);
    ASSERT_EQ(Label(), "6/10");
    Refs().progressView->GetGameObject().SetActive(true);
    Frame();

    Monthly().CurrentEvent()->SetProgress(14);
    const int32_t flyingBefore = Flying();
    int completed = 0;
    // 14 points complete step 1 and leave 4 of step 2's 20. The bar plays this in two parts, 6 to
    // 10 and then 0 to 4, and the callback comes once, after the second.
    Bar().ChangeProgress(true, [&completed] { ++completed; }, true);
    Play(0.5);
    EXPECT_EQ(Label(), "10/10") << "the step shown last fills up first";
    EXPECT_GT(Bar().Value(), 6.0f);
    EXPECT_LT(Bar().Value(), 10.0f);
    EXPECT_EQ(Flying(), flyingBefore);
    Play(0.6);
    EXPECT_EQ(Flying(), flyingBefore + 1) << "its reward flew off once full";
    EXPECT_EQ(Label(), "4/20") << "a second after the call, the next step";
    EXPECT_FLOAT_EQ(Bar().Maximum(), 20.0f);
    EXPECT_LT(Bar().Value(), 4.0f) << "it rises from 0";
    EXPECT_EQ(completed, 0);
    Play(1.0);
    EXPECT_FLOAT_EQ(Bar().Value(), 4.0f);
    EXPECT_FLOAT_EQ(Refs().progressFill->fillAmount, 0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Bar().LastNumberReward(), 2);
}

TEST_F(MonthlyEventScreensTest, TheBarShowsTheStepBeingFilledAndFliesOnlyTheStepItShowedLast) {
    struct Case {
        const char* name;
        int32_t before;
        int32_t after;
        const char* label;
        int32_t flights;
    };
    // Step 0 costs nothing, so the bar starts at step 1. For 37 points, 10 + 20 are spent and 7 of
    // step 3's 15 remain; steps 1 and 2 were both completed, yet one reward flies, that of the
    // step on show before. At 10 points exactly the next step is shown empty.
    const Case cases[] = {
        {"no points: the first step with a target", 0, 0, "0/10", 0},
        {"within the step shown", 3, 8, "8/10", 0},
        {"past several steps at once", 6, 37, "7/15", 1},
        {"exactly at a step's end", 3, 10, "0/20", 1},
        {"past the last step: the last stays full", 12, 500, "25/25", 1},
    };
    for (const Case& c : cases) {
        // A bar of its own per case, which has shown nothing yet, over the pop-up's widgets (out of sight).
        auto* bar = Refs().GetGameObject().AddComponent<MonthlyEventProgressBar>();
        bar->label = Refs().progressText;
        bar->fill = Refs().progressFill;
        bar->spawnReward = Refs().progressView->GetGameObject().Find("Window/Reward");
        bar->shownObject = &Refs().progressView->GetGameObject();
        Frames(2);
        Monthly().CurrentEvent()->SetProgress(c.before);
        bar->ChangeProgress(false, {}, true);
        // Counted after the first call, so only flights caused by the change of points are
        // measured.
        const int32_t flyingBefore = Flying();
        Monthly().CurrentEvent()->SetProgress(c.after);
        bar->ChangeProgress(false, {}, true);
        EXPECT_EQ(Label(), c.label) << c.name;
        EXPECT_EQ(Flying() - flyingBefore, c.flights) << c.name;
        // Leaves no earlier bar behind on the label and fill that the next case uses.
        engine->Destroy(bar);
    }
}

TEST_F(MonthlyEventScreensTest, ThePopUpSlidesInPlaysItsBarOnceMorePerBurstOfPointsAndClosesItself) {
    const float hidden = Refs().progressPopUp->startPosition;
    const float resting = Refs().progressPopUp->endPosition;
    ASSERT_LT(hidden, resting) << "hidden above the screen's top";
    // A level 2 clover is worth 3 points and a level 1 clover 1 point, which gives the labels 4/10
    // after two taps and 5/10 after three.
    Board().OnItemDoubleTapped.Invoke(*Place(EnumItemType::Clover, 2)->record);
    Frame(0.1);
    ASSERT_TRUE(Views().IsActive(EnumView::MonthlyEventProgress));
    EXPECT_GT(Window(), hidden);
    EXPECT_LT(Window(), resting) << "sliding down";
    Play(0.3);
    EXPECT_FLOAT_EQ(Window(), resting);
    // More points while its bar fills: it plays once more before it closes.
    Board().OnItemDoubleTapped.Invoke(*Place(EnumItemType::Clover, 1)->record);
    Play(0.5);
    // The second tap came during the first play, so it is kept as one pending repeat and the
    // pop-up stays open for it.
    EXPECT_TRUE(Refs().progressPopUp->RepeatPending());
    Play(1.0);
    EXPECT_TRUE(Views().IsActive(EnumView::MonthlyEventProgress)) << "the second play";
    EXPECT_EQ(Label(), "4/10");
    Play(1.0);
    EXPECT_FALSE(Views().IsActive(EnumView::MonthlyEventProgress));
    EXPECT_FLOAT_EQ(Window(), hidden) << "put back for the next time";
    EXPECT_FLOAT_EQ(Bar().Value(), 4.0f);

    // The next item opens it again.
    Board().OnItemDoubleTapped.Invoke(*Place(EnumItemType::Clover, 1)->record);
    Play(1.5);
    EXPECT_FALSE(Views().IsActive(EnumView::MonthlyEventProgress));
    EXPECT_EQ(Label(), "5/10");
}

TEST_F(MonthlyEventScreensTest, TextsFilledByTheScreensFollowALanguageChange) {
    Frame();
    ASSERT_EQ(Refs().rewardTitle->text, "Clover Meadow");
    const std::string english = Refs().rewardTimeLeft->text;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the time that follows is free to vary.
    ASSERT_EQ(english.rfind("Ends in", 0), 0u) << english;
    // As the settings window does when the player picks a language.
    Get<Localization::LocalizationFeature>().selectedLanguage = Localization::Data::EnumLanguage::French;
    Get<Localization::Logic::LocalizationLogic>().SetLanguage(Localization::Data::EnumLanguage::French);
    Frame();
    EXPECT_EQ(Refs().rewardTitle->text, "Pré de trèfles");
    EXPECT_EQ(Refs().rewardTimeLeft->text.rfind("Fin dans", 0), 0u) << Refs().rewardTimeLeft->text;
}

TEST_F(MonthlyEventScreensTest, TheScreensWearTheRunningEventsSkinAndKeepTheirOwnLookWithout) {
    Frame();
    // The screens' own pictures are noted before any skin exists, to be compared again once no
    // skin matches.
    const std::string cover = Refs().rewardCover->sprite;
    const std::string background = Refs().rewardBackground->sprite;
    auto& skins = Monthly().skins;
    MonthlyEvent::Settings::SkinMonthlyEventSettings skin;
    // A skin applies when its ids contain the running event's id, here the fixture's "december".
    skin.Ids = {"december"};
    skin.CoverPicture = "cover_of_december";
    skin.Background = "background_of_december";
    skin.ColorTimer = "#FF0000";
    skins.Skins = {skin};
    skins.CurrencyIcons = {{Shop::Data::EnumCurrencyType::Coins, "coin_pile"}};
    Monthly().CurrentEvent()->SetProgress(1); // any change redraws
    Frame();
    EXPECT_EQ(Refs().rewardCover->sprite, "cover_of_december");
    EXPECT_EQ(Refs().rewardBackground->sprite, "background_of_december");
    EXPECT_FLOAT_EQ(Refs().rewardTimeLeft->color.r, 1.0f);
    EXPECT_FLOAT_EQ(Refs().rewardTimeLeft->color.g, 0.0f);
    ASSERT_FALSE(Refs().steps.empty());
    // Step 0's free row pays coins, which have an icon in the skins' list. Its pass row holds
    // emeralds and energy and shows energy, which the list lacks, so the shop's sprite is used.
    EXPECT_EQ(Refs().steps[0].free.picture->sprite, "coin_pile") << "a currency reward's own picture";
    EXPECT_EQ(Refs().steps[0].pass.picture->sprite, Shop().GetCurrencySprite(Shop::Data::EnumCurrencyType::Energy))
        << "the counters' icon where the event has none";

    // A skin for other events only: the screens go back to their own look.
    skins.Skins[0].Ids = {"another"};
    Monthly().CurrentEvent()->SetProgress(2);
    Frame();
    EXPECT_EQ(Refs().rewardCover->sprite, cover);
    EXPECT_EQ(Refs().rewardBackground->sprite, background);
}

TEST_F(MonthlyEventScreensTest, AClaimableStepsButtonPulsesOnScreenAndRestsAtItsSizeOnceClaimedOrOutOfSight) {
    // Step 0 (no target) may be claimed at once; step 1 waits for its 10 points.
    ShowTrack(true);
    ASSERT_TRUE(Refs().steps.at(0).free.getButton->GetGameObject().ActiveInHierarchy());
    Play(0.3);
    EXPECT_GT(FreeGet(0), 1.02f) << "growing";
    // Half a second after the track opens the pulse is at its largest; 0.3 s later it is on its
    // way down but not yet at rest.
    Play(0.2);
    EXPECT_NEAR(FreeGet(0), MonthlyEvent::Views::MonthlyEventViewLogic::PulseScale, 0.01f);
    Play(0.3);
    EXPECT_LT(FreeGet(0), 1.09f) << "and back";
    EXPECT_GT(FreeGet(0), 1.0f);

    // Out of sight it keeps still, and pulses again once the track is open again.
    ShowTrack(false);
    EXPECT_FLOAT_EQ(FreeGet(0), 1.0f);
    ShowTrack(true);
    Play(0.3);
    EXPECT_GT(FreeGet(0), 1.02f);

    Screens().ClaimStep(0, false);
    Frame();
    EXPECT_FLOAT_EQ(FreeGet(0), 1.0f) << "claimed: back to its size at once";
    Play(0.3);
    EXPECT_FLOAT_EQ(FreeGet(0), 1.0f);
    EXPECT_FLOAT_EQ(FreeGet(1), 1.0f) << "step 1 is not full";
    EXPECT_FLOAT_EQ(CardPlay(), 1.0f);
    // This also needs the card's button to have stopped, since one running pulse anywhere would
    // keep the engine from resting.
    EXPECT_TRUE(Resting()) << "nothing moves while no reward waits";

    // Step 1's points: its button pulses in turn.
    Monthly().CurrentEvent()->SetProgress(10);
    Play(0.3);
    EXPECT_GT(FreeGet(1), 1.02f);
    EXPECT_FALSE(Resting());
}

TEST_F(MonthlyEventScreensTest, TheCardsPlayButtonPulsesOnlyWhileAReachedRewardWaits) {
    struct Case {
        const char* name;
        int32_t progress;
        int32_t claimed;
    };
    // The claimed number is the last free step taken. 45 points are exactly 10 + 20 + 15, so steps
    // 2 and 3 wait after a claim of step 1; 70 is the sum of all targets.
    const Case cases[] = {
        {"step 0 waits from the start", 0, -1},
        {"step 0 claimed, step 1 not reached", 6, 0},
        {"step 1 reached", 10, 0},
        {"step 1 claimed", 14, 1},
        {"steps 2 and 3 reached", 45, 1},
        {"all claimed", 70, 4},
    };
    for (const Case& c : cases) {
        Monthly().CurrentEvent()->SetNumberRewardReceived(c.claimed);
        Monthly().CurrentEvent()->SetProgress(c.progress);
        // Whether a reward waits is asked of the event itself, so the test ties the button to that
        // answer and not to a rule of its own.
        const bool waits = Monthly().CurrentEvent()->ExistReachedReward();
        Play(0.3);
        if (waits)
            EXPECT_GT(CardPlay(), 1.02f) << c.name;
        else
            EXPECT_FLOAT_EQ(CardPlay(), 1.0f) << c.name;
        // The second look is for resting buttons only; a pulsing one may be at any size by now.
        Play(0.4);
        if (!waits)
            EXPECT_FLOAT_EQ(CardPlay(), 1.0f) << c.name;
    }
    EXPECT_TRUE(Resting()) << "nothing waits at the end";
    EXPECT_EQ(Refs().questsCardPlay->text, "Play");
}

TEST_F(MonthlyEventScreensTest, TheCardsBarShowsTheStepBeingFilled) {
    struct Case {
        int32_t progress;
        const char* label;
        float fill;
    };
    // The targets are 0, 10, 20, 15 and 25.
    const Case cases[] = {
        {0, "0/10", 0.0f}, {3, "3/10", 0.3f}, {14, "4/20", 0.2f}, {37, "7/15", 7.0f / 15}, {500, "25/25", 1.0f},
    };
    for (const Case& c : cases) {
        Monthly().CurrentEvent()->SetProgress(c.progress);
        // A step further on waits a second in sight, as the pop-up's bar does.
        Play(1.2);
        EXPECT_EQ(Refs().questsCardPoints->text, c.label) << c.progress;
        EXPECT_NEAR(Refs().questsCardFill->fillAmount, c.fill, 1e-4f) << c.progress;
    }
}

} // namespace
