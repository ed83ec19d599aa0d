// The Christmas tasks and their generation chain over the packaged task table: the story's first task, the
// bridge's top-up behind its gates, the sledge from the chest, the nested pack changes of the catapult and the
// carrots, the endless final pack, and what the save keeps.
#include "events/xmas/XmasTestSupport.h"

#include "game/save/StoredDataRecords.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace xmastest {
namespace {

class XmasTasksTest : public XmasTest {
protected:
    void SetUp() override {
        dungeon->state = Dungeons::Data::EnumDungeonEventState::None;
        StartXmas();
    }
    void Complete(const std::string& id) {
        Tasks().CompleteTask(id, nullptr);
        Frame();
    }
    void CompleteAll(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Complete(id);
    }
    bool Active(const std::string& id) { return Tasks().IsTaskActive(id); }
};

TEST_F(XmasTasksTest, TheFirstDialogOffersTaskOneThenTheBridgeTopsUpBehindItsGates) {
    EXPECT_TRUE(ActiveIds().empty());
    CompleteDialog("xmas-02");
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"1"});
    Complete("1");
    // Three room tasks at most, none behind the gate "7" while it or an earlier one is on offer.
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"2", "3", "4"}));
    CompleteAll({"2", "3", "4"});
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"5", "6", "7"}));
    CompleteAll({"5", "6"});
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"7"});
    Complete("7");
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"8", "9", "10"}));
    // The snowmen come only with their dialog.
    EXPECT_FALSE(Tasks().IsTaskActiveOrComplete("18"));
    CompleteDialog("xmas-08");
    EXPECT_TRUE(Active("18") && Active("19"));
}

TEST_F(XmasTasksTest, TheSledgeInTheChristmasChestOffersItsTaskOnce) {
    Board().OnItemPlacedToChest.Invoke({{EnumItemType::Sledge, 1}, EnumField::Main});
    EXPECT_FALSE(Tasks().IsTaskActiveOrComplete("89"));
    Board().OnItemPlacedToChest.Invoke({{EnumItemType::Sledge, 1}, EnumField::Xmas});
    EXPECT_TRUE(Active("89"));
    Board().OnItemPlacedToChest.Invoke({{EnumItemType::Sledge, 1}, EnumField::Xmas});
    const std::vector<std::string> active = ActiveIds();
    EXPECT_EQ(std::count(active.begin(), active.end(), "89"), 1);
}

TEST_F(XmasTasksTest, NestedPackChangesRunInsideTheRaisingCallInOrder) {
    std::vector<std::string> told;
    framework::Connection added = Tasks().OnTaskAdded.Subscribe(
        [&](const Xmas::XmasTasksCaretaker::TaskPtr& task) { told.push_back("+" + task->id); });
    framework::Connection activated = Tasks().OnTasksPackActivated.Subscribe(
        [&](const Xmas::XmasTasksCaretaker::PackPtr& pack) { told.push_back("on " + pack->id); });
    framework::Connection completed = Tasks().OnTasksPackComplete.Subscribe(
        [&](const Xmas::XmasTasksCaretaker::PackPtr& pack) { told.push_back("done " + pack->id); });
    // A listener that leaves during a raise does not stop the others.
    framework::Connection once;
    once = Tasks().OnTasksPackActivated.Subscribe([&](const auto&) { once.Disconnect(); });

    Board().OnItemPlacedToChest.Invoke({{EnumItemType::Sledge, 1}, EnumField::Xmas});
    // Adding "89" activates the sledge pack, whose activation completes the (never active) house pack, whose
    // completion tops the sledge pack up with five room tasks: all told before the sledge pack's activation
    // reaches the later listeners, and before "89" itself is told as added.
    EXPECT_EQ(told, (std::vector<std::string>{"+90", "+91", "+92", "+93", "+94", "done house", "on sledge", "+89"}));
    told.clear();
    Complete("89");
    EXPECT_EQ(told, (std::vector<std::string>{"done sledge", "on catapult", "+131"}));
    CompleteAll({"131", "132"});
    told.clear();
    Complete("133");
    // The carrot pack closes the catapult pack early; the closed sledge pack's room tasks stay on offer.
    EXPECT_EQ(told, (std::vector<std::string>{"done catapult", "on carrot", "+180"}));
    EXPECT_TRUE(Tasks().IsTasksPackComplete("catapult"));
    EXPECT_TRUE(Active("90"));
    // One carrot task at a time, in pack order.
    EXPECT_TRUE(Active("180"));
    EXPECT_FALSE(Tasks().IsTaskActiveOrComplete("181"));
    Complete("180");
    EXPECT_TRUE(Active("181"));
    CompleteAll({"181", "182"});
    EXPECT_TRUE(Tasks().IsTasksPackActive("final"));
    EXPECT_TRUE(Tasks().IsTasksPackComplete("carrot"));
}

TEST_F(XmasTasksTest, TheFinalPackOffersItsDoneTasksAgain) {
    Tasks().ActivateTasksPack("final");
    Frame();
    const std::vector<std::string> first = ActiveIds();
    ASSERT_EQ(first.size(), 5u);
    // Twelve completions of a pack of eight: the done tasks come again, and five room tasks stay on offer.
    for (int round = 0; round < 12; ++round)
        Complete(ActiveIds().front());
    const auto& active = Tasks().ActiveTasks();
    EXPECT_EQ(std::count_if(active.begin(), active.end(), [](const auto& task) { return task->IsRoomTask(); }), 5);
    EXPECT_TRUE(Tasks().IsTasksPackActive("final"));
    EXPECT_FALSE(Tasks().IsTasksPackComplete("final"));
}

TEST_F(XmasTasksTest, CompletingATaskThatIsNotOnOfferChangesNothing) {
    CompleteDialog("xmas-02");
    Tasks().CompleteTask("7", nullptr);
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"1"});
    EXPECT_TRUE(Tasks().CompleteTasksIds().empty());
}

TEST_F(XmasTasksTest, ACompletedTaskIsPaidThroughTheFeaturesTheEventWasInjectedWith) {
    CompleteDialog("xmas-02");
    ASSERT_TRUE(Active("1"));
    Xmas::Data::XmasTaskPtr task = Tasks().ActiveTasks().front();
    auto paid = std::make_shared<Xmas::Data::XmasTaskData>(*task);
    paid->xp = 7;
    paid->currencyReward = Xmas::Data::XmasCurrencyReward(Shop::Data::EnumCurrencyType::Coins, 11);
    Tasks().Initialize({paid}, {}, {paid->packId}, {});
    auto& shop = Get<Shop::Logic::ShopFeature>();
    auto& experience = Get<Experience::ExperienceFeature>();
    const int32_t money = shop.money;
    const int32_t xp = experience.experience;

    Tasks().CompleteTask(paid, nullptr);
    Frame();

    EXPECT_EQ(shop.money, money + 11);
    EXPECT_EQ(experience.experience, xp + 7);
    EXPECT_FALSE(log.Has(platform::LogLevel::Error, "nothing on the scene implements"));
}

TEST_F(XmasTasksTest, TheSaveKeepsTasksAndPacksAndTheLoadListsPacksInTableOrder) {
    Board().OnItemPlacedToChest.Invoke({{EnumItemType::Sledge, 1}, EnumField::Xmas});
    CompleteDialog("xmas-02");
    Complete("1");
    const std::vector<std::string> active = ActiveIds();
    RestartXmas();
    EXPECT_EQ(ActiveIds(), active);
    EXPECT_TRUE(Tasks().IsTaskComplete("1"));
    ASSERT_EQ(Tasks().ActiveTasksPacks().size(), 2u);
    // Activated sledge first, bridge second; loaded in the table's order.
    EXPECT_EQ(Tasks().ActiveTasksPacks()[0]->id, "bridge");
    EXPECT_EQ(Tasks().ActiveTasksPacks()[1]->id, "sledge");
    EXPECT_TRUE(Tasks().IsTasksPackComplete("house"));
}

} // namespace
} // namespace xmastest
