/*
 * Plays the first event's roads through their cards and compares the record, money, items and
 * rewards before and after. Paying a road replaces the roads on offer, so cards are redrawn and
 * looked up by road type again before the next press. A tools road can stop at a golden room,
 * which has to be collected before the next part appears. The parameterized test settles which
 * board item pays a road, and the last tests start from the plain fixture to change the settings
 * or call the daily reward logic directly.
 */
#include "events/dungeons/DungeonsTestSupport.h"
#include "items/ChestBatchesSent.h"

#include "items/data/ItemSpawnData.h"
#include "items/refs/CellRefs.h"
#include "resources/golden-tools/GoldenToolsFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dungeonstest;
using platform::DateToTicks;
using Rewards::Data::EnumRewardSource;

// Each test begins with the first event in progress and its first three roads on offer.
class DungeonsRoadsTest : public DungeonsTest {
protected:
    void SetUp() override {
        StartAt(DateToTicks(2027, 1, 7, 10));
        StartFirstEvent();
    }
    GoldenTools::ToolsCoreLogic& Tools() const { return *Get<GoldenTools::GoldenToolsFeature>().core; }
    int32_t Axes() const { return Tools().GetToolsAmount(EnumTool::Axe).value; }
    // The cards are drawn before the press so that the card matches the road now on offer, and
    // again afterwards because the payment has changed the roads. The two frames in between let
    // the effects of the payment run. The caller must have provided the price.
    void Pay(EnumRoadType type) {
        DrawCards();
        Feature().TaskBtnClicked(Card(CardOf(type)));
        Frames(2);
        DrawCards();
    }
};

TEST_F(DungeonsRoadsTest, TheFirstPartOffersMediumEasyHardAndAPaidRoadPaysAtOnce) {
    ASSERT_EQ(Record().roads.size(), 3u);
    EXPECT_EQ(Record().roads[0]->roadType, EnumRoadType::Medium);
    EXPECT_EQ(Record().roads[1]->roadType, EnumRoadType::Easy);
    EXPECT_EQ(Record().roads[2]->roadType, EnumRoadType::Hard);
    EXPECT_EQ(Record().dungeonId, "e0-1");
    EXPECT_EQ(Record().grandPrizes, (std::vector<ItemTypeAndLevel>{{EnumItemType::Emerald, 1}}));
    // The price of the medium road, which is card 0 in the first part.
    Place(EnumItemType::WitchHat, 1);
    const int32_t money = Shop().money;
    const int32_t experience = Get<Experience::ExperienceFeature>().experience;
    // A copy, because paying replaces the list and the old roads are needed for the comparisons
    // below.
    const auto roads = Record().roads;
    DrawCards();
    Feature().TaskBtnClicked(Card(0));
    // Experience and coins are paid with the road, not after a delay a kill could cut short.
    EXPECT_EQ(Get<Experience::ExperienceFeature>().experience, experience + 4);
    // No frame has run since the press, so the coins and the experience must have been added
    // within the call itself.
    EXPECT_EQ(Shop().money, money + 6);
    EXPECT_EQ(Record().dungeonStepsPassed, 10);
    EXPECT_EQ(Record().dungeonPartsPassed, 1);
    // The paid road stays selected although it is no longer among the roads on offer.
    EXPECT_EQ(Record().selectedRoad, roads[0]);
    EXPECT_NE(Record().roads, roads);
    EXPECT_TRUE(Feature().isFirstTutorialEnd);
    Frames(2);
    // The lookup may give null or an empty list; either means the hat was used up.
    const auto* left = Board().GetItems(Items::Data::EnumField::Main, {EnumItemType::WitchHat, 1},
                                        Items::Data::EnumItemAccessState::Opened);
    EXPECT_TRUE(!left || left->empty());
}

TEST_F(DungeonsRoadsTest, TheItemsTheRoadsOnOfferAskForAreTheirPricesWhileTheEventRuns) {
    std::vector<ItemTypeAndLevel> asked;
    for (const auto& road : Record().roads)
        if (!road->taskItem.IsEmpty())
            asked.push_back(road->taskItem);
    // Guards the front() below, which needs at least one road with an item price.
    ASSERT_FALSE(asked.empty());
    const ItemTypeAndLevel first = asked.front();
    const struct {
        const char* name;
        ItemTypeAndLevel item;
        bool wanted;
    } cases[] = {
        {"a road's price", first, true},
        {"another level of it", {first.type, first.level + 1}, false},
        {"no item (a tools road)", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Feature().IsRoadTaskItem(c.item), c.wanted) << c.name;
    // Only the flag changes and the roads stay in the record, so the answer must come from the
    // flag and not from an empty list.
    Record().isFinished = true;
    EXPECT_FALSE(Feature().IsRoadTaskItem(first)) << "an event that is over asks for nothing";
}

// Nothing is placed and no axe is given, so neither the item price of the medium road nor the tool
// price of the hard one can be met. A refused press must change nothing.
TEST_F(DungeonsRoadsTest, ARoadWhosePriceIsGoneIsRefused) {
    const auto roads = Record().roads;
    const int32_t money = Shop().money;
    for (EnumRoadType type : {EnumRoadType::Medium, EnumRoadType::Hard}) {
        DrawCards();
        Feature().TaskBtnClicked(Card(CardOf(type)));
    }
    EXPECT_EQ(Record().roads, roads);
    EXPECT_EQ(Record().dungeonStepsPassed, 0);
    EXPECT_EQ(Shop().money, money);
    EXPECT_FALSE(Feature().isFirstTutorialEnd);
}

// One board for RoadPriceTest: what lies on it, whether the road can be paid, and what remains of
// the price afterwards.
struct PricedBoard {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The price's items on the main board: each with its state and the minutes of cooldown left.
    std::vector<std::pair<Items::Data::EnumItemAccessState, float>> price;
    // Another kind lies next to them.
    bool otherKind;
    // Expected both from CanPayTask and from the press itself, which must agree.
    bool payable;
    // The cooldowns of the test's items of the price left on the main board once the road was chosen, in the
    // board's order.
    std::vector<int> left;
};

class RoadPriceTest : public DungeonsRoadsTest, public ::testing::WithParamInterface<PricedBoard> {
protected:
    // Puts one item in a free cell and runs two frames so that it is on the board before the next
    // one is added. A failed assertion here leaves only this helper; the test goes on.
    void PutOnMain(ItemTypeAndLevel kind, Items::Data::EnumItemAccessState access, float cooldown) {
        Items::Refs::CellRefs* cell = Board().GetFreeCell(Items::Data::EnumField::Main);
        ASSERT_NE(cell, nullptr);
        auto data = std::make_shared<Items::Data::ItemData>(kind, Items::Data::EnumField::Main, cell->position, access);
        data->cooldownTimeLeftInMinutes = cooldown;
        Board().AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
        Frames(2);
    }
    // Tells items of one kind apart by their cooldown, in the order of the board's records. The
    // cases use whole minutes, so the cast loses nothing.
    std::vector<int> Cooldowns(ItemTypeAndLevel kind) const {
        std::vector<int> out;
        for (const Items::Data::BoardItem& item : Board().GetRecords(Items::Data::EnumField::Main))
            if (item.data->typeAndLevel == kind)
                out.push_back(static_cast<int>(item.data->cooldownTimeLeftInMinutes));
        return out;
    }
};

TEST_P(RoadPriceTest, ARoadIsPaidWithAnOpenedItemOfItsPriceOnTheMainBoardTheLongestCooldownFirst) {
    const PricedBoard& c = GetParam();
    const int card = CardOf(EnumRoadType::Medium);
    // Checked before the cast below, which would turn a negative index into a huge one.
    ASSERT_GE(card, 0);
    const ItemTypeAndLevel price = Record().roads[static_cast<std::size_t>(card)]->taskItem;
    ASSERT_FALSE(price.IsEmpty());
    // What the board already holds of the price (the starting board's) stays where it is, before the test's.
    std::vector<int> left = Cooldowns(price);
    // The test's items are added later and so come after those of the starting board in the
    // records.
    left.insert(left.end(), c.left.begin(), c.left.end());
    // The same type one level higher, which must not be accepted as the price.
    if (c.otherKind)
        PutOnMain({price.type, price.level + 1}, Items::Data::EnumItemAccessState::Opened, 0.0f);
    for (const auto& [access, cooldown] : c.price)
        PutOnMain(price, access, cooldown);
    DrawCards();
    EXPECT_EQ(Feature().CanPayTask(Card(card)), c.payable);
    const int32_t steps = Record().dungeonStepsPassed;
    // Pressed even when the road cannot be paid, to show that the press checks the price too and
    // takes no item.
    Feature().TaskBtnClicked(Card(card));
    Frames(2);
    EXPECT_EQ(Record().dungeonStepsPassed > steps, c.payable);
    EXPECT_EQ(Cooldowns(price), left);
}

// With cooldowns of 5, 30 and 12 minutes the item with 30 is taken, which leaves 5 and 12. A
// locked item with 60 stays, and the opened one with 1 pays instead.
INSTANTIATE_TEST_SUITE_P(
    Boards, RoadPriceTest,
    ::testing::Values(PricedBoard{"Nothing", {}, true, false, {}},
                      PricedBoard{"OneOpened", {{Items::Data::EnumItemAccessState::Opened, 0.0f}}, false, true, {}},
                      PricedBoard{"OnlyLocked", {{Items::Data::EnumItemAccessState::Locked, 0.0f}}, false, false, {0}},
                      PricedBoard{"TheLongestCooldownGoes",
                                  {{Items::Data::EnumItemAccessState::Opened, 5.0f},
                                   {Items::Data::EnumItemAccessState::Opened, 30.0f},
                                   {Items::Data::EnumItemAccessState::Opened, 12.0f}},
                                  true,
                                  true,
                                  {5, 12}},
                      PricedBoard{"ALockedOneIsNeverTaken",
                                  {{Items::Data::EnumItemAccessState::Locked, 60.0f},
                                   {Items::Data::EnumItemAccessState::Opened, 1.0f}},
                                  false,
                                  true,
                                  {60}}),
    [](const auto& info) { return std::string(info.param.name); });

// Paying easy road 1 lists it as passed, and the next part offers easy road 2.
TEST_F(DungeonsRoadsTest, EasyRoadsStepThroughTheirCandidatesAndKeepOneOnOffer) {
    EXPECT_EQ(Record().roads[static_cast<std::size_t>(CardOf(EnumRoadType::Easy))]->roadId, 1);
    Place(EnumItemType::Cloak, 1);
    Pay(EnumRoadType::Easy);
    // Two candidates: one is listed as passed, the other stays available.
    EXPECT_EQ(Record().easyRoadsPassed, std::vector<int32_t>{1});
    EXPECT_EQ(Record().roads[static_cast<std::size_t>(CardOf(EnumRoadType::Easy))]->roadId, 2);
}

TEST_F(DungeonsRoadsTest, AToolsRoadOpensAGoldenRoomThatIsCollectedIntoTheNextPart) {
    // Two axes, of which the road takes one, so the check below can tell a price of one from
    // taking them all.
    Tools().ChangeToolAmountSilent({EnumTool::Axe, 2}, GoldenTools::Data::EnumToolsChangeReason::DebugConsole);
    const int32_t money = Shop().money;
    Pay(EnumRoadType::Hard);
    EXPECT_EQ(Axes(), 1);
    const Dungeons::Data::DungeonRoomRewards& room = Record().roomRewards;
    ASSERT_TRUE(room.needToCollect);
    EXPECT_EQ(room.energy, 7);
    EXPECT_EQ(room.coins, 15);
    EXPECT_EQ(room.items, (std::vector<ItemTypeAndLevel>{{EnumItemType::Elixir, 2}}));
    // The next part waits for the room; no other road can be paid meanwhile.
    const auto roads = Record().roads;
    // The medium road's price is on the board, so only the waiting room can be the reason for the
    // refusal.
    Place(EnumItemType::WitchHat, 1);
    DrawCards();
    Feature().TaskBtnClicked(Card(CardOf(EnumRoadType::Medium)));
    EXPECT_EQ(Record().roads, roads);
    // The hard road's 10 steps counted when it was paid; only the next part is held back. The
    // refused medium road added none.
    EXPECT_EQ(Record().dungeonStepsPassed, 10);
    // Pressing the overlay collects the room, and that brings up the next part.
    Feature().OverlayBtnClicked();
    EXPECT_FALSE(Record().roomRewards.needToCollect);
    EXPECT_EQ(Record().enterId, 1);
    EXPECT_NE(Record().roads, roads);
    // The room's energy arrives as one pending transaction, so it is read there and not from the
    // meter's amount.
    const auto pending = EnergyMeter().TakePendingTransactions();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].transaction->delta, 7);
    // 6 coins for the road and 15 from the room.
    EXPECT_EQ(Shop().money, money + 6 + 15);
    // The room's items go to the main board's chest.
    const auto chest = chesttest::SentChestBatches(Board());
    ASSERT_FALSE(chest.empty());
    EXPECT_EQ(chest.back().field, Items::Data::EnumField::Main);
}

TEST_F(DungeonsRoadsTest, CompletingDungeonsGrantsTheirPrizesAndTheLastOneEndsTheEvent) {
    // Medium always wins the daily reward; it is collected as the player would, each time.
    const auto collectAll = [this] {
        // Rewards that are not pending are skipped, so the same helper serves after each road,
        // whichever rewards it brought.
        for (EnumRewardSource source : {EnumRewardSource::DungeonDailyReward, EnumRewardSource::DungeonPrize,
                                        EnumRewardSource::DungeonGrandPrizes})
            if (Pending(source))
                Get<Rewards::RewardsCoreLogic>().CollectRewards(source);
        Frames(2);
        DrawCards();
    };
    // Two medium roads complete the first dungeon; the steps then start again from 0 in the next
    // one.
    for (int road = 0; road < 2; ++road) {
        Place(EnumItemType::WitchHat, 1);
        Pay(EnumRoadType::Medium);
        collectAll();
    }
    EXPECT_EQ(Record().dungeonsPassed, 1);
    EXPECT_EQ(Record().dungeonId, "e0-2");
    EXPECT_EQ(Record().dungeonStepsPassed, 0);
    // Only the event's last dungeon sets this flag; the first one's prize is an ordinary dungeon
    // prize.
    EXPECT_FALSE(Record().needToGiveGrandPrizes);
    EXPECT_GE(Record().dailyRewardsGivenCount, 1);
    for (int road = 0; road < 2; ++road) {
        Place(EnumItemType::WitchHat, 1);
        Pay(EnumRoadType::Medium);
        // Nothing is collected after the last road, so the grand prizes are still pending for the
        // checks below.
        if (road == 0)
            collectAll();
    }
    // The last dungeon's prize is the event's grand prize, granted once.
    EXPECT_EQ(Record().state, EnumDungeonEventState::Finished);
    EXPECT_FALSE(Record().finishedByTimer);
    EXPECT_EQ(Record().eventsPassed, 1);
    EXPECT_TRUE(Record().roads.empty());
    EXPECT_TRUE(Record().needToGiveGrandPrizes);
    ASSERT_NE(Pending(EnumRewardSource::DungeonGrandPrizes), nullptr);
    // The last dungeon must not grant its prize a second time as an ordinary one.
    EXPECT_EQ(Pending(EnumRewardSource::DungeonPrize), nullptr);
    // The first road's daily reward, then the first dungeon's prize; the grand prizes once collected.
    EXPECT_EQ(dialogsShown, (std::vector<std::string>{"000-05", "000-06"}));
    collectAll();
    EXPECT_EQ(dialogsShown.back(), "000-04");
    EXPECT_FALSE(Record().needToGiveGrandPrizes);
}

TEST_F(DungeonsRoadsTest, TheRecordSurvivesARestartWithItsGoldenRoomAndExactTicks) {
    Tools().ChangeToolAmountSilent({EnumTool::Axe, 1}, GoldenTools::Data::EnumToolsChangeReason::DebugConsole);
    Pay(EnumRoadType::Hard);
    // The restart has to happen with the room uncollected, or its survival would not be tested.
    ASSERT_TRUE(Record().roomRewards.needToCollect);
    const int64_t start = Record().dungeonEventStartTicks;
    Restart(60, DungeonsScene());
    EXPECT_EQ(Record().state, EnumDungeonEventState::InProgress);
    // Compared exactly, so a start time rounded while saving or loading would fail here.
    EXPECT_EQ(Record().dungeonEventStartTicks, start);
    EXPECT_TRUE(Record().roomRewards.needToCollect);
    EXPECT_EQ(Record().roomRewards.coins, 15);
    EXPECT_TRUE(Feature().isTutorialStarted);
    EXPECT_TRUE(Feature().isFirstTutorialEnd);
    // The loaded room must still work: collecting it brings up the next part.
    Feature().OverlayBtnClicked();
    EXPECT_EQ(Record().roads.size(), 3u);
}

} // namespace

namespace {

TEST_F(DungeonsTest, AToolsRoadWithoutAGoldenRoomTableGoesOnToTheNextPart) {
    // Cleared before the feature starts, so the hard road finds no golden room to open.
    settings.goldenRewards.clear();
    StartAt(DateToTicks(2027, 1, 7, 10));
    StartFirstEvent();
    Get<GoldenTools::GoldenToolsFeature>().core->ChangeToolAmountSilent(
        {EnumTool::Axe, 1}, GoldenTools::Data::EnumToolsChangeReason::DebugConsole);
    const auto roads = Record().roads;
    Feature().TaskBtnClicked(Card(CardOf(EnumRoadType::Hard)));
    EXPECT_FALSE(Record().roomRewards.needToCollect);
    EXPECT_EQ(Record().dungeonStepsPassed, 10);
    // The next part is there right after the press, with no overlay to press first.
    EXPECT_NE(Record().roads, roads);
    EXPECT_EQ(Record().roads.size(), 3u);
}

TEST_F(DungeonsTest, DailyRewardsRotateInOrderInTheFirstEventAndByTheDayOfTheYearLater) {
    StartAt(DateToTicks(2027, 1, 7, 10));
    Dungeons::DungeonDailyRewardLogic& daily = Get<Dungeons::DungeonDailyRewardLogic>();
    const auto rewards = settings.events[1].dailyRewards;
    // A fresh record has no events passed, which selects the rotation of the first event and
    // starts it at the first reward.
    Record() = Dungeons::Data::DungeonData{};
    // Five draws from four rewards: the fifth has index 4 % 4 = 0 and gives the first again. The
    // clock stands still, so the order depends on the draws and not on the date.
    for (std::size_t i = 0; i < 5; ++i) {
        daily.GenerateDailyReward();
        EXPECT_EQ(Record().dailyReward, settings.events[0].dailyRewards[i % 4]) << i;
    }
    // One event passed switches the choice from the running order to the day of the year.
    Record().eventsPassed = 1;
    Record().eventConfigId = 1;
    const struct {
        int day;
        // The day of the year less one, modulo the four rewards: day 4 gives 3, day 5 gives 0 and
        // day 6 gives 1. Skipped days skip their rewards.
        std::size_t expected;
    } cases[] = {{1, 0}, {2, 1}, {4, 3}, {5, 0}, {6, 1}};
    for (const auto& c : cases) {
        Clock().nowUtc = DateToTicks(2027, 1, c.day, 13);
        daily.GenerateDailyReward();
        EXPECT_EQ(Record().dailyReward, rewards[c.expected]) << c.day;
        EXPECT_EQ(Record().dailyRewardLastUpdateTicks, Clock().nowUtc);
    }
}

} // namespace
