// The rate-us prompt: asked once per save when the lottery screen opens or closes after a good lottery, its
// two faces and buttons, and the close counted so that it never comes again.
#include "shop/ShopTestSupport.h"

#include "services/rate-us/RateUsBuilder.h"
#include "services/rate-us/RateUsFeature.h"
#include "services/rate-us/RateUsLogics.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/lottery/LotteryBuilder.h"
#include "views/IViews.h"
#include "views/View.h"

#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

namespace {

// Builds the lottery and the prompt into the shop's scene, writes the outcome of a lottery
// straight into the features and opens and closes the lottery screen to set the prompt off. The
// tests then press its buttons through their click events and read the result from the feature,
// the view and the URLs the device was asked to open. Frames pass between the steps, since the
// views need time to come and go.
class RateUsTest : public shoptest::ShopTest {
protected:
    static void Build(platform::Scene& scene) {
        Lottery::BuildLottery(scene);
        RateUs::BuildRateUs(scene);
    }
    void StartRateUs() { StartShop(Build); }
    RateUs::RateUsFeature& Feature() const { return Get<RateUs::RateUsFeature>(); }
    RateUs::RateUsRefs& Refs() const { return *Feature().refs; }
    // A window still on its way in counts as shown too.
    bool Shown() const { return Refs().view->IsVisible() || Refs().view->IsShowing(); }
    // A lottery played and its screen opened and closed again.
    void PlayLottery(int32_t level, int32_t energyWon) {
        Get<Experience::ExperienceFeature>().playerLevel = level;
        auto& energy = Get<Energy::EnergyFeature>();
        // Level, winnings and the played flag go in before the screen opens, because the prompt
        // may be decided at the opening as well as at the closing.
        energy.energyForLastLottery = energyWon;
        energy.lotteryWasPlayedAtLastViewOpen = true;
        Get<Views::IViews>().SetActive(Views::Data::EnumView::Lottery, true);
        Frames(30);
        Get<Views::IViews>().SetActive(Views::Data::EnumView::Lottery, false);
        Frames(30);
    }
};

struct AskCase {
    const char* name;
    int32_t level;
    int32_t energy;
    bool asked;
};

class RateUsAsk : public RateUsTest, public ::testing::WithParamInterface<AskCase> {};

// Both limits are inclusive: level 3 with 30 energy asks, while level 3 with 29 or level 2 with 50
// does not.
TEST_P(RateUsAsk, AfterAGoodLotteryAtLevelThreeOrMore) {
    const AskCase& c = GetParam();
    StartRateUs();
    PlayLottery(c.level, c.energy);
    EXPECT_EQ(Feature().isActive, c.asked);
    EXPECT_EQ(Shown(), c.asked);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RateUsAsk,
                         ::testing::Values(AskCase{"LevelTwo", 2, 50, false}, AskCase{"LevelThree", 3, 50, true},
                                           AskCase{"ExactlyThirty", 3, 30, true}, AskCase{"TwentyNine", 3, 29, false}),
                         [](const ::testing::TestParamInfo<AskCase>& info) { return std::string(info.param.name); });

TEST_F(RateUsTest, NoTurnsToTheSecondFaceWhoseButtonClosesItForGood) {
    StartRateUs();
    PlayLottery(3, 50);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Refs().havingFunTextObj->ActiveSelf());
    Refs().noBtn->onClick.Invoke();
    Frames(5);
    EXPECT_TRUE(Shown()) << "the window stays";
    EXPECT_FALSE(Refs().havingFunTextObj->ActiveSelf());
    EXPECT_TRUE(Refs().shareThoughtsObj->ActiveSelf());
    Refs().sendMessageBtn->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Feature().shownCount, 1);
    EXPECT_FALSE(Feature().playerRated);
    EXPECT_EQ(engine->GetDevice().OpenedUrls().back(), Feature().settings.socialPageUrl);

    // Kept in the save: another good lottery asks nothing.
    RestartShop(60, Build);
    EXPECT_EQ(Feature().shownCount, 1);
    // Level 5 and 80 energy pass both limits, so it is the saved count of 1 that holds the prompt
    // back.
    PlayLottery(5, 80);
    EXPECT_FALSE(Feature().isActive);
}

TEST_F(RateUsTest, RateOpensTheStorePageOverHttps) {
    StartRateUs();
    PlayLottery(3, 50);
    Refs().rateBtn->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(Feature().playerRated);
    EXPECT_EQ(Feature().shownCount, 1);
    ASSERT_FALSE(engine->GetDevice().OpenedUrls().empty());
    // Searching backwards from position 0 can match only at the start, so 0 means the prefix is
    // there and npos that it is not.
    EXPECT_EQ(engine->GetDevice().OpenedUrls().back().rfind("https://", 0), 0u);
    EXPECT_TRUE(RateUs::RateUsLogic::StoreUrl(RateUs::RateUsSettings{}, true).empty()) << "no iOS id, no iOS page";
}

} // namespace
