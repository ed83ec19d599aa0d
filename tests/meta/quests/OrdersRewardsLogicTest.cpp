// The orders reward bar: each finished pack of daily orders reaches a stage, the pop-up offers that
// stage's row of the current block, a tap collects it once; blocks follow each other and repeat; settings
// without rows or stages pay nothing and break nothing.
#include "items/ChestBatchesSent.h"
#include "meta/quests/QuestsTestSupport.h"

#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/golden-tools/ToolsCoreLogic.h"

#include "items/logic/ItemsFeature.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace queststest;
using Quests::Settings::OrdersRewardsSettings;

// Fills in only the block name and the item, so the row's tools amounts keep their defaults; the
// golden tools test builds its row the other way round, with tools and no item.
OrdersRewardsSettings Stage(const std::string& block, ItemTypeAndLevel reward) {
    OrdersRewardsSettings row;
    row.id = block;
    row.reward = reward;
    return row;
}

// SetUp only prepares the settings and does not start the quests, so a test can still change rows
// or counts before its own StartQuests call. The ten rows form two blocks of five, equal to the
// stage count, so pack n (counted from 0) is expected to pay row n % 10.
class OrdersRewardsLogicTest : public QuestsTest {
protected:
    void SetUp() override {
        withRewardView = true;
        settings.ordersRewardsCount = 5;
        // The item type tells the block and the level tells the stage, so a wrong row shows at
        // once: Herb 3 can only be the third stage of "b2".
        for (int level = 1; level <= 5; ++level)
            settings.ordersRewards.push_back(Stage("b1", {EnumItemType::Apple, level}));
        for (int level = 1; level <= 5; ++level)
            settings.ordersRewards.push_back(Stage("b2", {EnumItemType::Herb, level}));
    }
    Quests::Refs::OrdersRewardViewRefs& PopUp() const { return *QuestsFacade().ordersRewardView; }
    // Calls the click handler directly, whether or not the pop-up is open, which lets the tests
    // tap a closed one.
    void Collect() { Get<Quests::Logic::OrdersRewardsLogic>().CollectRewardOnViewClicked(); }
    // Raises the pack counter by hand instead of completing orders. The logic picks the change up
    // during the frame, so nothing is offered until that frame has run.
    void FinishPack() {
        QuestsFacade().allOrdersCompleteCount += 1;
        Frame();
    }
};

TEST_F(OrdersRewardsLogicTest, FinishedPacksPayTheRowsOfOneBlockAfterAnotherAndThenFromTheStart) {
    StartQuests();
    EXPECT_FALSE(PopUp().isActive);
    std::vector<ItemTypeAndLevel> paid;
    // Fifteen packs run over ten rows, so the rows must wrap: pack 9 pays row 9 (Herb 5), pack 10
    // pays row 0 (Apple 1) again and pack 14 pays row 4 (Apple 5).
    for (int pack = 0; pack < 15; ++pack) {
        FinishPack();
        // Stops the test here, because a tap on a closed pop-up pays nothing and every later
        // comparison would be shifted by one row.
        ASSERT_TRUE(PopUp().isActive) << "pack " << pack;
        Collect();
        Frame();
        EXPECT_FALSE(PopUp().isActive);
        EXPECT_FALSE(QuestsFacade().needToGiveOrdersReward);
    }
    paid = Chest();
    ASSERT_EQ(paid.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        const ItemTypeAndLevel expected = settings.ordersRewards[static_cast<size_t>(i % 10)].reward;
        EXPECT_EQ(paid[static_cast<size_t>(i)], expected) << "pack " << i;
    }
    // The count is a running total and does not go back to zero when a bar of five is full. 15 / 5
    // gives three finished bars, and 3 % 2 = 1 selects the second block.
    EXPECT_EQ(QuestsFacade().collectedOrdersRewardsCount, 15);
    EXPECT_EQ(QuestsFacade().currentOrdersRewardsId, "b2") << "15 stages: the third bar is the first block again, "
                                                              "then the count moved on to the second";
}

TEST_F(OrdersRewardsLogicTest, ACollectedItemFliesToTheChestFromThePopUpsReward) {
    StartQuests();
    platform::GameObject* reward = PopUp().GetGameObject().CreateChild("Reward");
    // An offset of its own sets the reward's rectangle apart from one at the pop-up's origin.
    reward->GetTransform().localPosition = {120, -300};
    PopUp().rewardSource = reward;
    FinishPack();
    ASSERT_TRUE(PopUp().isActive);
    // Measured before the tap, so that nothing the collection does to the pop-up can alter the
    // expected start of the flight.
    const platform::Rect source = platform::ui::RectTransform::WorldRect(*PopUp().rewardSource);
    Collect();
    const auto sent = chesttest::SentChestBatches(Get<Items::Logic::ItemsFeature>());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent.back().withAnimation);
    EXPECT_EQ(sent.back().spawnZones, std::vector<platform::Rect>{source});
    EXPECT_EQ(sent.back().field, Items::Data::EnumField::Main);
}

TEST_F(OrdersRewardsLogicTest, ASecondPackWhileARewardWaitsKeepsTheOfferedRowAndOneTapPaysIt) {
    StartQuests();
    FinishPack();
    // This is a copy, so it keeps the first offer for comparison even if the pop-up's reward is
    // replaced later.
    const ItemTypeAndLevel offered = PopUp().reward;
    EXPECT_EQ(offered, ItemTypeAndLevel(EnumItemType::Apple, 1));
    FinishPack();
    EXPECT_TRUE(QuestsFacade().needToGiveOrdersReward);
    EXPECT_EQ(PopUp().reward, offered);
    // No frame runs between the two taps, so the first tap itself has to end the offer; waiting
    // for a later frame to do it would let the second tap pay again.
    Collect();
    Collect();
    EXPECT_EQ(Chest(), (std::vector<ItemTypeAndLevel>{offered})) << "a second tap on a closed pop-up pays nothing";
    EXPECT_FALSE(QuestsFacade().needToGiveOrdersReward);
}

TEST_F(OrdersRewardsLogicTest, ARewardLeftWaitingAtQuitIsOfferedInTheFirstFrameOfTheNextGame) {
    StartQuests();
    PlaceOn(EnumField::Main, {EnumItemType::Apple, 1});
    FinishPack();
    ASSERT_TRUE(QuestsFacade().needToGiveOrdersReward);
    // No frame is requested after the restart, so the pop-up has to be open by the time the helper
    // returns. The count of 1 is loaded and not raised, so the offer comes from the reward that
    // was still owed.
    RestartQuests();
    EXPECT_TRUE(PopUp().isActive);
    EXPECT_EQ(QuestsFacade().allOrdersCompleteCount, 1) << "the loaded count grants nothing more by itself";
}

TEST_F(OrdersRewardsLogicTest, AToolsStagePaysGoldenTools) {
    // Resetting the whole row removes its Apple, and also its block name, which must be set again
    // for the row to stay the first stage of "b1".
    settings.ordersRewards[0] = OrdersRewardsSettings{};
    settings.ordersRewards[0].id = "b1";
    settings.ordersRewards[0].toolsAmounts = {GoldenTools::Data::EnumTool::Axe, 2};
    StartQuests();
    GoldenTools::ToolsCoreLogic& tools = *Get<GoldenTools::GoldenToolsFeature>().core;
    // The check uses the difference, so it does not depend on how many axes a new game starts
    // with.
    const int32_t before = tools.GetToolsAmount(GoldenTools::Data::EnumTool::Axe).value;
    FinishPack();
    Collect();
    EXPECT_EQ(tools.GetToolsAmount(GoldenTools::Data::EnumTool::Axe).value, before + 2);
    EXPECT_TRUE(Chest().empty());
}

TEST_F(OrdersRewardsLogicTest, SettingsWithoutRowsOrStagesShowNoBarAndPayNothing) {
    struct Case {
        const char* name;
        int32_t count;
        bool rows;
    };
    // The order matters: the second case clears the rows and nothing refills them, so "no stages"
    // has to run first while the ten rows still exist.
    for (const Case& c : {Case{"no stages", 0, true}, Case{"no rows", 5, false}}) {
        SCOPED_TRACE(c.name);
        settings.ordersRewardsCount = c.count;
        if (!c.rows)
            settings.ordersRewards.clear();
        StartQuests();
        FinishPack();
        Frames(2);
        EXPECT_FALSE(PopUp().isActive);
        Collect();
        EXPECT_TRUE(Chest().empty());
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, "no orders reward rows or no stages"));
        StartOver();
    }
}

} // namespace
