// The accelerator's time skip: used by a double tap or by a refused drop onto a waiting item, it moves
// every stamp of the boards and the energy refill back in equal steps while the waiting items sit above
// the cover, and it is used up at once.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "core/audio/AudioFeature.h"
#include "items/data/MatchResult.h"
#include "items/logic/AcceleratorTimeSkip.h"
#include "items/refs/SkipTimeEffectRefs.h"
#include "items/settings/ItemSettings.h"
#include "meta/room/RoomFeature.h"
#include "views/View.h"
#include "views/ViewRefs.h"

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <cmath>

using namespace boardtest;
using Items::Logic::AcceleratorTimeSkip;

namespace {

// Fixture with a caldron at (1, 1) as the item that can wait, an accelerator at (0, 0) to double
// tap and a level 2 apple at (2, 2) that does not wait. Resting() puts the caldron into its wait;
// a test that does not call it uses the accelerator with the caldron as it was spawned.
class Accelerator : public BoardFeaturesTest {
protected:
    void SetUp() override {
        Items::Settings::ItemsSettings settings = SmallSettings(3, 3);
        // 60 minutes in 4 steps, so each step takes 15 minutes off a wait.
        settings.accelerator = {60, 1.0f, 4};
        Items::Settings::ItemSettings accelerator;
        accelerator.type = EnumItemType::Accelerator;
        accelerator.id = "accelerator";
        accelerator.maxLevel = 1;
        accelerator.fields = {EnumField::Main};
        accelerator.sprites = {"item_fast_forward"};
        settings.items.push_back(accelerator);
        // Sounds() and EnergyMeter() throw when the scene has no audio queue or energy meter, so
        // both are asked for here.
        FeaturesSceneOptions options{.board = {}, .withAudioQueue = true, .withEnergy = true};
        // The room, whose time of day the effect's border follows.
        options.board.before = [](platform::Scene& scene) {
            scene.CreateRoot("Room")->AddComponent<Room::RoomFeature>();
        };
        StartFeatures(settings, options);
        Queue(EnumItemType::Caldron, 1, {1, 1});
        Queue(EnumItemType::Accelerator, 1, {0, 0});
        Queue(EnumItemType::Apple, 2, {2, 2});
        Frame();
        // Looked up after the frame, because the frame is what spawns the queued items.
        caldron = ViewAt({1, 1});
        caldron->record->metaData->openedTimes = 1; // its rest is the regular 60 minutes
    }
    int64_t Now() { return engine.Clock().UtcNowTicks(); }
    // The caldron empty, its rest begun ten minutes ago: 50 minutes left.
    void Resting() {
        // Both stored counts go to zero, and a last use 10 minutes back leaves 60 - 10 = 50
        // minutes of rest. The frame at the end brings cooldownTimeLeftInMinutes up to date for
        // the tests that read it.
        caldron->record->data->storedCreditItemsCountLeft = 0;
        caldron->record->data->storedBalanceItemsCountLeft = 0;
        caldron->record->data->lastUseTicks = Now() - 10 * platform::TicksPerMinute;
        Frame();
    }
    void DoubleTapAccelerator() {
        // A second without taps comes first, so that an earlier tap does not pair with the first
        // of these two. No frame follows the second tap, so callers see the state as the tap
        // itself left it.
        Frame(1.0);
        Tap({0, 0});
        Frame(0.05);
        Tap({0, 0});
    }
    Items::Refs::SkipTimeEffectRefs& Effect() const { return *Items().skipTimeEffect; }

    // The board's view, not owned here; it is good only while the caldron stays on the board.
    ItemRefs* caldron = nullptr;
};

} // namespace

TEST(AcceleratorStamps, EveryStampMovesBackByTheStepAndNoneBelowZero) {
    Items::Settings::AcceleratorSettings settings{60, 1.0f, 4};
    EXPECT_EQ(AcceleratorTimeSkip::StepTicks(settings), 15 * platform::TicksPerMinute);
    settings.effectSteps = 7;
    // The product is divided as a whole, so at most 6 ticks are lost over the seven steps
    // together.
    EXPECT_EQ(AcceleratorTimeSkip::StepTicks(settings), 60 * platform::TicksPerMinute / 7) << "truncated";

    ItemData item;
    item.lastEmptyfiedTicks = 100;
    item.lastUseTicks = 50;
    item.spawnTimeTicks = 30;
    item.lastAutoGenerationTicks = 0;
    item.startCookRecipeTicks = 1000;
    // A shift of 60 takes 100 to 40 and 1000 to 940, while 50 and 30 would go negative and stop at
    // 0. A stamp that is already 0 stays 0.
    AcceleratorTimeSkip::ShiftStamps(item, 60);
    EXPECT_EQ(item.lastEmptyfiedTicks, 40);
    EXPECT_EQ(item.lastUseTicks, 0);
    EXPECT_EQ(item.spawnTimeTicks, 0);
    EXPECT_EQ(item.lastAutoGenerationTicks, 0);
    EXPECT_EQ(item.startCookRecipeTicks, 940);
}

TEST(AcceleratorStamps, NoStepsInTheSettingsIsLoggedAndSkipsTheTimeInOneStep) {
    platform::LogCapture log;
    // Zero steps cannot divide the 60 minutes, so the whole time comes back as a single step.
    EXPECT_EQ(AcceleratorTimeSkip::StepTicks({60, 1.0f, 0}), 60 * platform::TicksPerMinute);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "no steps"));
}

TEST_F(Accelerator, ADoubleTapShortensAWaitStepByStepWhileTheWaitingItemIsLifted) {
    Resting();
    ASSERT_NEAR(caldron->record->data->cooldownTimeLeftInMinutes, 50.0f, 0.01f);
    const int64_t energyStamp = Now();
    EnergyMeter().lastEnergyGainTicks = energyStamp;
    // Kept from before the use, because the shift changes the stamp in the item's own data.
    const int64_t appleSpawned = ViewAt({2, 2})->record->data->spawnTimeTicks;
    DoubleTapAccelerator();

    EXPECT_TRUE(Items().isUsingAccelerator);
    EXPECT_TRUE(Effect().view->isActive);
    EXPECT_TRUE(caldron->record->isOverCover);
    EXPECT_FALSE(ViewAt({2, 2})->record->isOverCover) << "only waiting items are lifted";
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds().back().type, Audio::Data::EnumSound::BoosterAccelerator);

    // Starts with the 50 minutes before the first step; the loop then adds a value for each jump
    // it sees.
    std::vector<float> seen{caldron->record->data->cooldownTimeLeftInMinutes};
    for (int i = 0; i < 90; ++i) {
        Frame();
        const float left = caldron->record->data->cooldownTimeLeftInMinutes;
        // The wait also shrinks a little as the clock runs from frame to frame. Half a minute
        // filters that out and still lets through the smallest jump, the last one from 5 to 0.
        if (std::abs(left - seen.back()) > 0.5f)
            seen.push_back(left);
    }
    ASSERT_EQ(seen.size(), 5u);
    // Four steps of 15 minutes from 50 give 35, 20 and 5; the fourth would give -10 and is shown
    // as 0.
    const float expected[] = {50, 35, 20, 5, 0};
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 0.1f) << "after step " << i;

    EXPECT_EQ(ViewAt({0, 0}), nullptr) << "the accelerator is used up";
    // The energy stamp moves by the full 4 * 15 = 60 minutes, although the caldron had only 50
    // left to wait.
    EXPECT_EQ(EnergyMeter().lastEnergyGainTicks, energyStamp - 60 * platform::TicksPerMinute);
    EXPECT_EQ(ViewAt({2, 2})->record->data->spawnTimeTicks, appleSpawned - 60 * platform::TicksPerMinute)
        << "items that do not wait are shifted too";
    EXPECT_FALSE(Effect().view->isActive);
    // The effect's view is already inactive here; the flag and the lifted caldron are given
    // another 0.4 seconds to be reset.
    Frame(0.2);
    Frame(0.2);
    EXPECT_FALSE(Items().isUsingAccelerator);
    EXPECT_FALSE(caldron->record->isOverCover);
}

TEST_F(Accelerator, ARefusedDropOntoAWaitingItemUsesItWithoutASwapAndOntoAnyOtherItemDoesNothing) {
    Resting();
    struct Case {
        Common::Vec2Int target;
        bool used;
    };
    // The case that leaves the accelerator unused must come first: the other one uses it up, and
    // both take it from (0, 0).
    for (const Case& c : {Case{{2, 2}, false}, Case{{1, 1}, true}}) {
        auto result = std::make_shared<Items::Data::MatchResult>();
        result->item1 = ViewAt({0, 0})->record->data;
        result->item2 = ViewAt(c.target)->record->data;
        // Setting the result by hand takes the place of a real drag. The next frame handles it,
        // and the test keeps its own pointer to read noNeedToSwap afterwards.
        Items().matchResult = result;
        Frame();
        EXPECT_EQ(result->noNeedToSwap, c.used) << c.target.x;
        EXPECT_EQ(Items().isUsingAccelerator, c.used) << c.target.x;
    }
}

TEST_F(Accelerator, TheEffectWearsItsNightBorderOnlyInTheRoomsEvening) {
    using Room::RoomFeature;
    for (const auto time : {RoomFeature::EnumTime::Evening, RoomFeature::EnumTime::Day}) {
        SCOPED_TRACE(static_cast<int>(time));
        engine.FindObjectOfType<RoomFeature>(true)->currentTime = time;
        // The first pass used the accelerator up, so the second one needs a new one on the same
        // cell.
        if (!ViewAt({0, 0}))
            Queue(EnumItemType::Accelerator, 1, {0, 0});
        Frame();
        DoubleTapAccelerator();
        ASSERT_TRUE(Effect().borderNightObj);
        EXPECT_EQ(Effect().borderNightObj->ActiveSelf(), time == RoomFeature::EnumTime::Evening);
        // Lets this use run out before the next pass changes the time of day and taps again.
        Frame(2.0);
        Frames(30);
    }
}

TEST_F(Accelerator, UsingItPlaysTheCoversFadeInEachTime) {
    platform::animation::Animator* animator = Effect().animator.Get();
    ASSERT_NE(animator, nullptr);
    platform::GameObject& screen = Effect().view->GetGameObject();
    platform::ui::Image* cover = screen.Find("Cover")->GetComponent<platform::ui::Image>();
    ASSERT_NE(cover, nullptr);
    // The second use shows that the fade starts again from a clear cover and does not stay at the
    // "Shown" state of the first.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        if (!ViewAt({0, 0}))
            Queue(EnumItemType::Accelerator, 1, {0, 0});
        Frame();
        DoubleTapAccelerator();
        EXPECT_TRUE(animator->IsTriggerSet("Play"));
        // This scene has no screen manager: its panel is shown here, as the manager shows it when it opens.
        Effect().view->views.front()->Show();
        // A short frame stops partway through the fade, where the alpha must lie strictly between
        // 0 and 1.
        Frame(0.1);
        EXPECT_EQ(animator->CurrentState(), "Play");
        EXPECT_GT(cover->color.a, 0.0f);
        EXPECT_LT(cover->color.a, 1.0f) << "the cover is still fading in";
        Frames(30);
        EXPECT_EQ(animator->CurrentState(), "Shown");
        EXPECT_FLOAT_EQ(cover->color.a, 1.0f);
        Frames(90);
        // Hidden by hand too, and given 60 frames to finish, so that the next use starts with
        // isUsingAccelerator cleared.
        Effect().view->views.front()->Hide();
        Frames(60);
        EXPECT_FALSE(Items().isUsingAccelerator);
    }
}

TEST_F(Accelerator, TwoAcceleratorsInARowDipTheMusicWithoutEverChangingThePlayersVolume) {
    auto& audio = *engine.FindObjectOfType<Audio::AudioFeature>(true);
    audio.trackVolumeInPercent = 70.0f;
    Queue(EnumItemType::Accelerator, 1, {2, 0});
    Frame();
    DoubleTapAccelerator();
    Frame(1.0);
    // Tapped out in full because DoubleTapAccelerator() only reaches the cell at (0, 0).
    Tap({2, 0});
    Frame(0.05);
    Tap({2, 0});
    EXPECT_EQ(audio.trackVolumeInPercent, 70.0f);
    Frame(3.0);
    Frames(30);
    EXPECT_EQ(audio.trackVolumeInPercent, 70.0f) << "the player's volume, as the player set it";
    // Dips are counted apart from the player's setting. One left open would keep the count above
    // 0, so the count and the volume actually played are both checked.
    EXPECT_EQ(audio.MusicDucks(), 0) << "every dip has ended";
    EXPECT_EQ(audio.PlayedTrackVolumeInPercent(), 70.0f);
}
