// Generator rests: the length grows through the type's first rests to the regular one, the time left
// runs from the rest's start while the generator is empty, and a tap on a nearly rested generator ends it.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "shop/ads/AdsFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

using namespace boardtest;

namespace {

// A 3 x 3 board with one level 1 Caldron in the middle, whose rests are short enough to work out
// by hand: 1 minute, then 5, then 60 from there on. The tests write the counters and the start of
// the rest straight into its record, run a frame to have the times worked out, and read them back
// from the record or the badge.
class Rests : public BoardFeaturesTest {
protected:
    ~Rests() override {
        // The ads facade lets go of the service before the service goes.
        if (platform::GameObject* ads = engine.FindByPath("Ads"))
            engine.DestroyImmediate(ads);
    }
    void SetUp() override {
        Items::Settings::ItemsSettings settings = SmallSettings(3, 3);
        // With 30 seconds free, a rest of 60 minutes can be skipped by a tap from 59.5 minutes
        // after its start.
        settings.skipGeneratorCooldownForFreeSeconds = 30;
        for (auto& item : settings.items)
            if (item.type == EnumItemType::Caldron) {
                item.storedItems[0].cooldowns = {60};
                item.storedItems[0].firstCooldowns = {1, 5};
            }
        StartFeatures(settings, {.board = {},
                                 .withAudioQueue = true,
                                 .withEnergy = false,
                                 .withShop = false,
                                 .withSubscription = true,
                                 .adService = &ads});
        Queue(EnumItemType::Caldron, 1, {1, 1});
        Frame();
        // The view exists once the frame has handled the queued item. The tests keep using this
        // pointer, so they must not destroy the generator.
        caldron = ViewAt({1, 1});
    }
    // Takes away all stock and sets the start of the rest relative to the present clock. A
    // negative argument puts the start in the future. Both counters have to go to zero, since the
    // stock is the sum of credit and balance.
    void Empty(double restStartedMinutesAgo) {
        caldron->record->data->storedCreditItemsCountLeft = 0;
        caldron->record->data->storedBalanceItemsCountLeft = 0;
        caldron->record->data->lastUseTicks =
            engine.Clock().UtcNowTicks() - static_cast<int64_t>(restStartedMinutesAgo * platform::TicksPerMinute);
        Frame();
    }

    bool Shown(const platform::Ref<platform::GameObject>& object) const { return object && object->ActiveSelf(); }
    // Waits for the next drawing pass of the badges.
    void Drawn() { Frame(0.11); }

    // Declared in this class, so it is built after the engine it takes and destroyed before it.
    // That is why the destructor has to remove the facade in its body, while the service still
    // exists.
    platform::LocalAdService ads{engine, platform::LocalAdOptions{0, 0, 1}};
    ItemRefs* caldron = nullptr;
};

} // namespace

TEST_F(Rests, TheTypesEmptyingsGiveTheFirstRestsThenTheRegularOneForGood) {
    struct Case {
        int32_t openedTimes;
        float total;
    };
    // The number of emptyings picks the rest: none gives 0, the first and second give 1 and 5, and
    // the third is past the list and gives the regular 60. The last case goes back to one emptying
    // and still expects 60, because a generator that has reached its regular rest keeps it. The
    // cases share one record, so their order matters.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 5}, {3, 60}, {1, 60}};
    for (const Case& c : cases) {
        caldron->record->metaData->openedTimes = c.openedTimes;
        Frame();
        EXPECT_EQ(caldron->record->data->cooldownTimeTotalInMinutes, c.total) << c.openedTimes;
    }
}

TEST_F(Rests, TheTimeLeftRunsOnlyWhileTheGeneratorIsEmpty) {
    caldron->record->metaData->openedTimes = 3;
    Frame();
    EXPECT_EQ(caldron->record->data->cooldownTimeLeftInMinutes, 0.0f) << "items left";
    // A rest of 60 minutes begun 20 minutes ago leaves 40. Begun 75 minutes ago it would leave
    // -15, which is held at 0.
    Empty(20);
    EXPECT_NEAR(caldron->record->data->cooldownTimeLeftInMinutes, 40.0f, 0.01f);
    EXPECT_TRUE(caldron->record->data->cooldownReset);
    Empty(75);
    EXPECT_EQ(caldron->record->data->cooldownTimeLeftInMinutes, 0.0f) << "never below 0";
}

TEST_F(Rests, ATapOnAGeneratorWithAtMostTheFreeSecondsLeftEndsItsRest) {
    caldron->record->metaData->openedTimes = 3;
    struct Case {
        double restStartedMinutesAgo;
        bool skipped;
    };
    // 0.4 minutes left is 24 seconds, 0.6 minutes 36: the free skip takes at most 30.
    for (const Case& c : {Case{59.6, true}, Case{59.4, false}}) {
        Empty(c.restStartedMinutesAgo);
        // The check below looks at the first queued sound, so sounds from the setup or the
        // previous case must be gone.
        Sounds().clear();
        Tap({1, 1});
        Frame();
        Frame();
        EXPECT_EQ(caldron->record->data->cooldownTimeLeftInMinutes == 0.0f, c.skipped) << c.restStartedMinutesAgo;
        EXPECT_EQ(!Sounds().empty() && Sounds().front().type == Audio::Data::EnumSound::TimeSkip, c.skipped)
            << c.restStartedMinutesAgo;
        // Taps another cell, so the next case does not begin with the generator as the last cell
        // tapped.
        Tap({0, 0});
        Frame();
    }
}

TEST_F(Rests, AClockMovedBackMakesTheTimeLeftLongerThanTheRest) {
    caldron->record->metaData->openedTimes = 3;
    // The rest began 10 minutes ago by a clock that has since gone back half an hour.
    Empty(10 - 30);
    // The start lies 20 minutes ahead of the clock, so the time left is 60 + 20 = 80 minutes. It
    // is not capped at the length of the rest, which itself stays 60.
    EXPECT_NEAR(caldron->record->data->cooldownTimeLeftInMinutes, 80.0f, 0.01f);
    EXPECT_EQ(caldron->record->data->cooldownTimeTotalInMinutes, 60.0f);
}

TEST_F(Rests, AGeneratorCreatedEmptyCountsTheSpawnsOfItsLevelInsteadOfTheEmptyings) {
    // Rebuilt as a generator created empty: its rests follow how often its level was spawned.
    Items::Settings::StoredItemsSettings table = *caldron->record->storedSettings;
    table.spawnEmpty = true;
    // The record points at a local table from here on, so the pointer must be cleared before the
    // test returns.
    caldron->record->storedSettings = &table;
    caldron->record->metaData->openedTimes = 3;
    // The numbers tell the sources apart: level 1 with 2 spawns gives the second rest, 5 minutes,
    // while the 3 emptyings or the 5 spawns of level 2 would both give 60.
    caldron->record->metaData->spawnedTimesByLevels = {{2, 5}, {1, 2}};
    // Starts from zero, so a longer rest reached earlier cannot stand in the way of the expected
    // 5.
    caldron->record->data->cooldownTimeTotalInMinutes = 0;
    Frame();
    EXPECT_EQ(caldron->record->data->cooldownTimeTotalInMinutes, 5.0f)
        << "level 1 was spawned twice: the second first rest";
    caldron->record->storedSettings = nullptr;
}

TEST_F(Rests, TheBadgeOfAnEmptyGeneratorCountsDownAndSaysHowItsRestCanBeSkipped) {
    caldron->record->metaData->openedTimes = 3;
    auto& subscription = *engine.FindObjectOfType<Subscription::SubscriptionFeature>(true);
    const struct {
        const char* name;
        double restStartedMinutesAgo; // below 0: the generator still has items
        bool subscribed;
        // At most one of the three hints shows at a time. With 40 minutes left it is the advert,
        // or the subscriber's hint when subscribed; with 24 seconds left the free skip takes the
        // advert's place.
        bool badge, free, ad, forSubscribers;
    } cases[] = {
        {"items left", -1, false, false, false, false, false},
        {"resting, an advert ready", 20, false, true, false, true, false},
        {"resting, a subscriber's advert ready", 20, true, true, false, false, true},
        {"less than the free seconds left", 59.6, false, true, true, false, false},
        {"rested", 61, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        subscription.isActive = c.subscribed;
        if (c.restStartedMinutesAgo < 0) {
            // The cases share one generator, so this one needs stock of its own to count as not
            // empty.
            caldron->record->data->storedCreditItemsCountLeft = 3;
            Frame();
        } else {
            Empty(c.restStartedMinutesAgo);
        }
        Drawn();
        EXPECT_EQ(Shown(caldron->cooldownObj), c.badge);
        EXPECT_EQ(Shown(caldron->forFreeObj), c.free);
        EXPECT_EQ(Shown(caldron->forAdObj), c.ad);
        EXPECT_EQ(Shown(caldron->forSubscriptionObj), c.forSubscribers);
        // The text is compared while the badge shows; the record counts in minutes and the
        // formatter takes seconds, hence the factor of 60.
        if (c.badge)
            EXPECT_EQ(caldron->cooldownText->text,
                      Items().SecondsToString(60.0f * caldron->record->data->cooldownTimeLeftInMinutes, false, false));
    }
}

TEST_F(Rests, TheBadgeTextFollowsTheClockAtTheNextDrawingPass) {
    caldron->record->metaData->openedTimes = 3;
    Empty(20);
    Drawn();
    const std::string first = caldron->cooldownText->text;
    // The cast relies on the fixture's engine running on a manual clock. The start of the rest
    // stays as it was, so moving the clock by 5 minutes turns 40 minutes left into 35.
    static_cast<platform::ManualClock&>(engine.Clock()).AdvanceSeconds(5 * 60);
    // This frame works out the new time left, and the drawing pass after it puts that on the
    // badge.
    Frame();
    Drawn();
    EXPECT_NE(caldron->cooldownText->text, first);
    EXPECT_NEAR(caldron->record->data->cooldownTimeLeftInMinutes, 35.0f, 0.01f);
    EXPECT_EQ(caldron->cooldownText->text,
              Items().SecondsToString(60.0f * caldron->record->data->cooldownTimeLeftInMinutes, false, false));
}

TEST_F(Rests, TheEndOfARestShownOnTheBadgePlaysItsEffectOnce) {
    caldron->record->metaData->openedTimes = 3;
    ASSERT_FALSE(caldron->cooldownPassedPss.empty());
    platform::particles::ParticleSystem& effect = *caldron->cooldownPassedPss.front();
    // Leaves 0.1 minutes, or 6 seconds, so the 10 seconds added below carry the clock past the
    // end.
    Empty(59.9);
    Drawn();
    // The effect belongs to a rest that ends while its badge is visible, so the test has no
    // meaning unless the badge was drawn first.
    ASSERT_TRUE(Shown(caldron->cooldownObj));
    EXPECT_FALSE(effect.IsPlaying()) << "still resting";
    static_cast<platform::ManualClock&>(engine.Clock()).AdvanceSeconds(10);
    Frame();
    Drawn();
    EXPECT_FALSE(Shown(caldron->cooldownObj));
    EXPECT_TRUE(effect.IsAlive()) << "the rest has just ended";
    // Ends the first run of the effect, so if it were alive after the next drawing pass it would
    // have been started again.
    effect.Stop(true);
    Drawn();
    EXPECT_FALSE(effect.IsAlive()) << "once: the badge is gone already";
}
