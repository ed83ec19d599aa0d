// The quests' developer shortcuts: refused outside developer mode, "quest" prefers tasks, "order" takes
// orders, a busy game refuses "quest", quests without a body are completed only by "quests", and the Q key.
#include "meta/quests/QuestsTestSupport.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/Input.h"

#include <gtest/gtest.h>

namespace {

using namespace queststest;

// Nothing here is started in SetUp, so each test chooses developer mode through the argument of
// StartQuests.
class QuestsConsoleLogicTest : public QuestsTest {
protected:
    // The daily order stands first, so a "quest" command that simply took the first entry would
    // pick it instead of "task". "empty" asks for no items, which makes it the quest without a
    // body.
    void SetUp() override { settings.quests = {Daily("p1", 1), Task("task", {{EnumItemType::Owl, 2}}), Task("empty")}; }
    void HandOutAll() {
        for (const char* id : {"daily_p1_1", "task", "empty"})
            Request(id, EnumQuestState::InProgress);
        Frame();
    }
    // Looks at the queue without draining it, so a command is judged by what it asks for, before
    // any state changes.
    std::vector<QuestData> Requested() const { return QuestsFacade().QueuedQuestChanges(); }
};

TEST_F(QuestsConsoleLogicTest, OutsideDeveloperModeNothingCompletesQuests) {
    // The key's own switch is on, so developer mode is the only thing left that can stop it.
    settings.completeQuestWhenQPressed = true;
    StartQuests(false);
    HandOutAll();
    for (const char* line : {"quests", "quest", "order"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Console(line), framework::DevFeature::OnlyInDeveloperMode);
    }
    engine->GetInput().QueueKeyDown(platform::KeyCode::Q);
    // One frame may only read the key and post a request; the second would apply it, so a wrongly
    // accepted key could not go unnoticed.
    Frames(2);
    EXPECT_EQ(State("task"), EnumQuestState::InProgress);
    EXPECT_EQ(State("daily_p1_1"), EnumQuestState::InProgress);
}

TEST_F(QuestsConsoleLogicTest, EachCommandPicksItsQuests) {
    StartQuests(true);
    EXPECT_EQ(Console("quest"), "No quests in progress!");
    EXPECT_EQ(Console("order"), "No quests in progress!");
    HandOutAll();
    struct Case {
        const char* line;
        const char* reply;
        std::vector<QuestData> requested;
    };
    const Case cases[] = {
        {"quest", "First quest was completed!", {{"task", EnumQuestState::Complete}}},
        {"order", "First order was completed!", {{"daily_p1_1", EnumQuestState::Complete}}},
        {"quests",
         "Current quests were completed!",
         {{"daily_p1_1", EnumQuestState::Complete},
          {"task", EnumQuestState::Complete},
          {"empty", EnumQuestState::Complete}}},
    };
    // No frame runs inside the loop and the queue is emptied at each turn, so all three quests
    // stay in progress for every command. If a frame applied the result of "quest", "task" would
    // be complete and "quests" would request two changes instead of three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        (void)QuestsFacade().TakeQueuedQuestChanges();
        EXPECT_EQ(Console(c.line), c.reply);
        EXPECT_EQ(Requested(), c.requested);
    }
    (void)QuestsFacade().TakeQueuedQuestChanges();
}

TEST_F(QuestsConsoleLogicTest, ABusyGameRefusesTheFirstQuestButNotTheOthers) {
    StartQuests(true);
    HandOutAll();
    Get<Room::RoomFeature>().isBusy = true;
    EXPECT_EQ(Console("quest"), "Game is busy!");
    EXPECT_TRUE(Requested().empty());
    // This leaves a request in the queue, which has to be taken out before the next check for an
    // empty queue.
    EXPECT_EQ(Console("order"), "First order was completed!");
    // The room is freed before collecting begins, so the second refusal can only come from the
    // collectables.
    Get<Room::RoomFeature>().isBusy = false;
    Get<Collectables::CollectablesFeature>().isCollecting = true;
    (void)QuestsFacade().TakeQueuedQuestChanges();
    EXPECT_EQ(Console("quest"), "Game is busy!");
    EXPECT_TRUE(Requested().empty());
    Get<Collectables::CollectablesFeature>().isCollecting = false;
}

TEST_F(QuestsConsoleLogicTest, TheQKeyCompletesTheFirstQuestWhenTheSwitchIsOn) {
    settings.completeQuestWhenQPressed = true;
    StartQuests(true);
    HandOutAll();
    engine->GetInput().QueueKeyDown(platform::KeyCode::Q);
    Frames(3);
    EXPECT_EQ(State("task"), EnumQuestState::Complete);
    // The key follows the rule of "quest", not of "order": the daily is earlier in the list and
    // still stays in progress.
    EXPECT_EQ(State("daily_p1_1"), EnumQuestState::InProgress);
}

} // namespace
