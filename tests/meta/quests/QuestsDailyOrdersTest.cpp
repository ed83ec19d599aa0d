// The daily orders: no pack before the story pack "chimney" is complete, the choice of the next pack, the
// refresh at UTC midnight and the bought one with its price ladder, and a refresh that is not for sale.
#include "meta/quests/QuestsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace queststest;

class QuestsDailyOrdersTest : public QuestsTest {
protected:
    // The ids of the daily orders in the list with that state.
    std::vector<std::string> Dailies(EnumQuestState state) const {
        // Keeps the order of the quest list, so the expected vectors also check the order in which
        // the dailies were added. Searching with rfind from position 0 matches the prefix only, so
        // an id with "daily_" further inside is not taken.
        std::vector<std::string> out;
        for (const QuestData& q : QuestsFacade().quests)
            if (q.state == state && q.id.rfind("daily_", 0) == 0)
                out.push_back(q.id);
        return out;
    }
    // The task is handed out first and completed in a later frame, like a played quest. The first
    // of the two closing frames applies the completion; a pack drawn because of it only posts
    // requests, and the second frame gives them time to be applied.
    void CompleteTask(const std::string& id) {
        Request(id, EnumQuestState::InProgress);
        Frame();
        Request(id, EnumQuestState::Complete);
        Frames(2);
    }
};

TEST_F(QuestsDailyOrdersTest, TheFirstPackIsDrawnByTheFirstCompletionAfterTheChimneyPack) {
    // Two tasks are needed because a complete task does not reopen: one completion is spent before
    // the chimney pack is finished, the other after it.
    settings.quests = {Task("t1"), Task("t2"), Daily("p1", 1), Daily("p1", 2)};
    StartQuests();
    CompleteTask("t1");
    EXPECT_FALSE(QuestsFacade().dailiesCanBeGenerated) << "the chimney pack is not complete yet";
    EXPECT_TRUE(Dailies(EnumQuestState::InProgress).empty());
    completePacks.insert("chimney");
    CompleteTask("t2");
    EXPECT_EQ(Dailies(EnumQuestState::InProgress), (std::vector<std::string>{"daily_p1_1", "daily_p1_2"}));
    const Quests::QuestsFeature& quests = QuestsFacade();
    EXPECT_TRUE(quests.dailiesCanBeGenerated);
    EXPECT_EQ(quests.currentDailyPackId, "p1");
    EXPECT_EQ(quests.currentDailyPack, "p1_label");
    EXPECT_FALSE(quests.dailiesWereUpdatedByTime);
    const int64_t now = Get<Time::TimeFeature>().nowUtc;
    // The stamp must lie within the last second and not in the future; an exact match would fail,
    // because the clock moves on with the frames after the draw.
    EXPECT_GT(quests.lastRefreshDailyQuestsTicks, now - platform::TicksPerSecond) << "stamped a frame ago";
    EXPECT_LE(quests.lastRefreshDailyQuestsTicks, now);
}

TEST_F(QuestsDailyOrdersTest, TheDrawTakesAnUnusedPackElseARandomOneButNeverTheOpenOne) {
    // "high" fits player levels 50 to 60 only and is in none of the allowed sets, so drawing it
    // fails the case.
    settings.quests = {Daily("A", 1), Daily("B", 1), Daily("C", 1), Daily("high", 1, {}, {50, 60})};
    completePacks.insert("chimney");
    StartQuests();
    struct Case {
        const char* name;
        std::vector<std::string> used;
        std::set<std::string> allowed;
    };
    // Pack A is open in each case. With A and B used, C is the only unused one; with all used, A
    // is still left out and B or C may come; with none used, the search goes on from A and finds
    // B.
    const Case cases[] = {
        {"A and B used: C", {"A", "B"}, {"C"}},
        {"all used: B or C at random", {"A", "B", "C"}, {"B", "C"}},
        {"none used: the first after the open one", {}, {"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The draw can be random, so a single try could miss a wrong choice. Each try sets the
        // open pack and the used list again, because the draw before it changed the open pack.
        for (int draw = 0; draw < 6; ++draw) {
            (void)QuestsFacade().TakeQueuedQuestChanges();
            QuestsFacade().currentDailyPackId = "A";
            QuestsFacade().completeDailyQuestsPacksIds = c.used;
            Logic().TryGenerateDailyQuests(false);
            // No frame runs here, so the requests stay in the queue; each pack has one order, so
            // one draw means exactly one request.
            ASSERT_EQ(QuestsFacade().QueuedQuestChanges().size(), 1u);
            EXPECT_EQ(c.allowed.count(QuestsFacade().currentDailyPackId), 1u) << QuestsFacade().currentDailyPackId;
        }
    }
    (void)QuestsFacade().TakeQueuedQuestChanges();
}

TEST_F(QuestsDailyOrdersTest, AtTheFirstUtcMidnightTheOpenOrdersMakeWayForANewPack) {
    // With room for one order, the second order of p1 waits as Stopped, which shows how the
    // refresh treats open and waiting orders differently.
    settings.maxQuestsToShow = 1;
    settings.quests = {Task("t1"), Daily("p1", 1), Daily("p1", 2), Daily("p2", 1)};
    completePacks.insert("chimney");
    StartQuests();
    CompleteTask("t1");
    EXPECT_EQ(Dailies(EnumQuestState::InProgress), (std::vector<std::string>{"daily_p1_1"}));
    EXPECT_EQ(Dailies(EnumQuestState::Stopped), (std::vector<std::string>{"daily_p1_2"}));
    // A value other than zero makes the reset at midnight visible.
    QuestsFacade().dailiesRefreshesCount = 2;
    // The game started at 08:00 UTC; midnight plus a millisecond is 16 hours later.
    Advance(16 * 3600 - 1);
    Frame();
    EXPECT_EQ(QuestsFacade().currentDailyPackId, "p1") << "not yet";
    // The clock goes from 57599 to 57601 seconds after the start, so it passes the 57600 of
    // midnight between the two frames.
    Advance(2);
    Frame();
    EXPECT_EQ(QuestsFacade().currentDailyPackId, "p2");
    EXPECT_TRUE(QuestsFacade().dailiesWereUpdatedByTime);
    EXPECT_EQ(QuestsFacade().dailiesRefreshesCount, 0);
    EXPECT_EQ(Dailies(EnumQuestState::InProgress), (std::vector<std::string>{"daily_p1_2"}))
        << "only the open order was removed; the held-back one moves up, the new pack waits behind it";
    EXPECT_EQ(Dailies(EnumQuestState::Stopped), (std::vector<std::string>{"daily_p2_1"}));
    // The pack counts as used although none of its orders was completed; otherwise it could be
    // drawn again before unused packs.
    const auto& used = QuestsFacade().completeDailyQuestsPacksIds;
    EXPECT_NE(std::find(used.begin(), used.end(), "p1"), used.end());
}

TEST_F(QuestsDailyOrdersTest, ABoughtRefreshCountsUpAndIsNotSoldWhenItWouldDrawNothing) {
    settings.dailiesRefreshCostInGems = {10, 20};
    // p3 fits player level 1 only. The rows are addressed by index further down: 1 is p1, 2 is p2
    // and 3 is p3.
    settings.quests = {Task("t1"), Daily("p1", 1), Daily("p2", 1), Daily("p3", 1, {}, {1, 1})};
    completePacks.insert("chimney");
    StartQuests();
    CompleteTask("t1");
    EXPECT_EQ(QuestsFacade().currentDailyPackId, "p1");
    EXPECT_TRUE(QuestsFacade().IsDailiesRefreshForSale());
    QuestsFacade().RefreshDailiesByEmeralds();
    // A single frame is enough for the purchase to be counted and for the order of p2 to replace
    // that of p1.
    Frame();
    EXPECT_EQ(QuestsFacade().dailiesRefreshesCount, 1);
    EXPECT_EQ(QuestsFacade().currentDailyPackId, "p2");
    EXPECT_EQ(Dailies(EnumQuestState::InProgress), (std::vector<std::string>{"daily_p2_1"}));

    struct Case {
        const char* name;
        std::vector<int32_t> ladder;
        int32_t level;
        bool forSale;
    };
    const Case cases[] = {
        {"another pack fits", {10, 20}, 1, true},
        {"an empty ladder has no price", {}, 1, false},
        {"only the open pack fits the level", {10, 20}, 2, false},
    };
    // The quests are already running, so the facade's settings are edited, not the fixture's.
    // Limiting p1 and p3 to level 1 leaves p2 as the only pack for level 2, and p2 is the open
    // one, so a refresh would have nothing to draw. This case must stay last, because the refused
    // purchase after the loop relies on the state it leaves.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestsFacade().settings.dailiesRefreshCostInGems = c.ladder;
        QuestsFacade().settings.quests[1].playerLevelsRange = {1, 1};
        QuestsFacade().settings.quests[3].playerLevelsRange = {1, 1};
        Exp().playerLevel = c.level;
        EXPECT_EQ(QuestsFacade().IsDailiesRefreshForSale(), c.forSale);
    }
    QuestsFacade().RefreshDailiesByEmeralds();
    Frame();
    EXPECT_EQ(QuestsFacade().dailiesRefreshesCount, 1) << "a refresh that is not for sale changes nothing";
    EXPECT_EQ(Dailies(EnumQuestState::InProgress), (std::vector<std::string>{"daily_p2_1"}));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "none is for sale"));
}

TEST_F(QuestsDailyOrdersTest, FinishingEveryOrderOfAPackCountsOnceAndAReDrawnOrderComesBackAfterARestart) {
    settings.quests = {Task("t1"), Daily("p1", 1), Daily("p1", 2)};
    completePacks.insert("chimney");
    StartQuests();
    PlaceOn(EnumField::Main, {EnumItemType::Apple, 1});
    CompleteTask("t1");
    Request("daily_p1_1", EnumQuestState::Complete);
    Frames(2);
    // One of two orders is complete, which must not count as a finished pack; the count goes from
    // 0 to 1 only with the second.
    EXPECT_EQ(QuestsFacade().allOrdersCompleteCount, 0) << "an order is still open";
    Request("daily_p1_2", EnumQuestState::Complete);
    Frames(2);
    EXPECT_EQ(QuestsFacade().allOrdersCompleteCount, 1);

    RestartQuests();
    // The list and the state query differ on purpose here: the complete dailies are no longer
    // listed, yet asking for one by id still answers Complete.
    EXPECT_TRUE(Dailies(EnumQuestState::Complete).empty()) << "complete dailies leave the list at start";
    EXPECT_EQ(State("daily_p1_1"), EnumQuestState::Complete);
    // Midnight: p1 is the only pack, so it is drawn again, and its orders must really come back.
    Advance(24 * 3600);
    // One frame for the draw and one for its requests. An order remembered as Complete has to be
    // reopened, or the new pack would come back without any open order.
    Frames(2);
    EXPECT_EQ(Dailies(EnumQuestState::InProgress), (std::vector<std::string>{"daily_p1_1", "daily_p1_2"}));
    EXPECT_EQ(State("daily_p1_1"), EnumQuestState::InProgress);
}

} // namespace
