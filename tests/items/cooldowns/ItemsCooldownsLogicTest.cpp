// Generator rests: the length grows through the type's first rests to the regular one, the time left
// runs from the rest's start while the generator is empty, and a tap on a nearly rested generator ends it.
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/settings/ItemSettings.h"
#include "items/settings/StoredItemsSettings.h"

#include "platform/core/Clock.h"

using namespace boardtest;

namespace {

class Rests : public BoardFeaturesTest {
protected:
    void SetUp() override {
        Items::Settings::ItemsSettings settings = SmallSettings(3, 3);
        settings.skipGeneratorCooldownForFreeSeconds = 30;
        for (auto& item : settings.items)
            if (item.type == EnumItemType::Caldron) {
                item.storedItems[0].cooldowns = {60};
                item.storedItems[0].firstCooldowns = {1, 5};
            }
        StartFeatures(settings, {.board = {}, .withAudioQueue = true});
        Queue(EnumItemType::Caldron, 1, {1, 1});
        Frame();
        caldron = ViewAt({1, 1});
    }
    void Empty(double restStartedMinutesAgo) {
        caldron->data->storedCreditItemsCountLeft = 0;
        caldron->data->storedBalanceItemsCountLeft = 0;
        caldron->data->lastUseTicks =
            engine.Clock().UtcNowTicks() - static_cast<int64_t>(restStartedMinutesAgo * platform::TicksPerMinute);
        Frame();
    }

    ItemRefs* caldron = nullptr;
};

} // namespace

TEST_F(Rests, TheTypesEmptyingsGiveTheFirstRestsThenTheRegularOneForGood) {
    struct Case {
        int32_t openedTimes;
        float total;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 5}, {3, 60}, {1, 60}};
    for (const Case& c : cases) {
        caldron->metaData->openedTimes = c.openedTimes;
        Frame();
        EXPECT_EQ(caldron->data->cooldownTimeTotalInMinutes, c.total) << c.openedTimes;
    }
}

TEST_F(Rests, TheTimeLeftRunsOnlyWhileTheGeneratorIsEmpty) {
    caldron->metaData->openedTimes = 3;
    Frame();
    EXPECT_EQ(caldron->data->cooldownTimeLeftInMinutes, 0.0f) << "items left";
    Empty(20);
    EXPECT_NEAR(caldron->data->cooldownTimeLeftInMinutes, 40.0f, 0.01f);
    EXPECT_TRUE(caldron->data->cooldownReset);
    Empty(75);
    EXPECT_EQ(caldron->data->cooldownTimeLeftInMinutes, 0.0f) << "never below 0";
}

TEST_F(Rests, ATapOnAGeneratorWithAtMostTheFreeSecondsLeftEndsItsRest) {
    caldron->metaData->openedTimes = 3;
    struct Case {
        double restStartedMinutesAgo;
        bool skipped;
    };
    // 0.4 minutes left is 24 seconds, 0.6 minutes 36: the free skip takes at most 30.
    for (const Case& c : {Case{59.6, true}, Case{59.4, false}}) {
        Empty(c.restStartedMinutesAgo);
        Sounds().clear();
        Tap({1, 1});
        Frame();
        Frame();
        EXPECT_EQ(caldron->data->cooldownTimeLeftInMinutes == 0.0f, c.skipped) << c.restStartedMinutesAgo;
        EXPECT_EQ(!Sounds().empty() && Sounds().front().type == Audio::Data::EnumSound::TimeSkip, c.skipped)
            << c.restStartedMinutesAgo;
        Tap({0, 0});
        Frame();
    }
}
