/*
 * Moves a test clock and edits the event record by hand to check when dungeon events open, run out
 * and close. A closed event built by Closed() is the starting point for the weekly starts, which
 * depend on the kind of the last event, its times and the time now. The timer closes nothing until
 * the start-up call has been made once, so tests that rely on the timer make that call first.
 * Later tests close events directly, mend damaged records and walk the first event through its
 * story states.
 */
#include "events/dungeons/DungeonsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dungeonstest;
using platform::DateToTicks;
using Rewards::Data::EnumRewardSource;

constexpr int64_t Second = platform::TicksPerSecond;

// A closed record after one or more events.
void Closed(Dungeons::Data::DungeonData& record, bool isDaily, int64_t lastStart, int64_t finished) {
    // A fresh record drops the roads, prizes and waiting rewards of the case before, so only the
    // fields set below decide the outcome.
    record = Dungeons::Data::DungeonData{};
    record.eventsPassed = 1;
    record.eventConfigId = 1;
    // The state and the flag both mark the event as closed, so a test that reopens the record has
    // to turn back both.
    record.state = EnumDungeonEventState::Finished;
    record.isFinished = true;
    record.isDaily = isDaily;
    record.dungeonEventStartTicks = lastStart;
    record.finishedTicks = finished;
}

TEST_F(DungeonsTest, WeeklyEventsStartOnceInTheirThursdayToSundayWindow) {
    StartAt(DateToTicks(2027, 1, 4, 9));
    // On a Monday this starts nothing. The weekly tests make this call once before they use
    // ShowDungeonBubbleForWeeklyDungeonEvent.
    EXPECT_FALSE(Rules().TryShowDungeonBubbleForWeeklyDungeonEvent());
    // The last weekly event started in the window before (Thursday 31 December) and ended on Monday.
    const int64_t previousStart = DateToTicks(2026, 12, 31, 9);
    const int64_t previousEnd = DateToTicks(2027, 1, 4);
    const struct Case {
        const char* name;
        int64_t now;
        // The kind of the last event. After a weekly one (true) the start must fall in a window
        // that has had no event yet; after the story event (false) other rules apply, so Sunday
        // 23:58 starts there while 23:55 is refused here.
        bool isDaily;
        int64_t lastStart;
        // Decides the story cases: with an end at 10:00, a start at 10:30 is refused and one at
        // 11:00:01 goes ahead.
        int64_t finished;
        bool starts;
    } cases[] = {
        {"Wednesday", DateToTicks(2027, 1, 6, 12), true, previousStart, previousEnd, false},
        {"Thursday 00:00 exactly", DateToTicks(2027, 1, 7), true, previousStart, previousEnd, false},
        {"Thursday 00:01", DateToTicks(2027, 1, 7, 0, 1), true, previousStart, previousEnd, true},
        {"Sunday 23:54:59", DateToTicks(2027, 1, 10, 23, 54, 59), true, previousStart, previousEnd, true},
        {"Sunday 23:55", DateToTicks(2027, 1, 10, 23, 55), true, previousStart, previousEnd, false},
        {"Monday 00:00", DateToTicks(2027, 1, 11), true, previousStart, previousEnd, false},
        // One weekly event a window, even when it ended early.
        {"again in the same window", DateToTicks(2027, 1, 9, 9), true, DateToTicks(2027, 1, 7, 5),
         DateToTicks(2027, 1, 8, 8), false},
        // After the story event: only the weekday and the hour since its end count.
        {"half an hour after the story event", DateToTicks(2027, 1, 8, 10, 30), false, DateToTicks(2027, 1, 5),
         DateToTicks(2027, 1, 8, 10), false},
        {"an hour after the story event", DateToTicks(2027, 1, 8, 11, 0, 1), false, DateToTicks(2027, 1, 5),
         DateToTicks(2027, 1, 8, 10), true},
        {"Sunday 23:58 after the story event", DateToTicks(2027, 1, 10, 23, 58), false, DateToTicks(2027, 1, 5),
         DateToTicks(2027, 1, 8, 10), true},
        {"Tuesday after the story event", DateToTicks(2027, 1, 12, 9), false, DateToTicks(2027, 1, 5),
         DateToTicks(2027, 1, 8, 10), false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because a start overwrites the state, the kind and the start
        // time.
        Closed(Record(), c.isDaily, c.lastStart, c.finished);
        Clock().nowUtc = c.now;
        EXPECT_EQ(Rules().ShowDungeonBubbleForWeeklyDungeonEvent(), c.starts) << c.name;
        if (!c.starts) {
            // A refused start must leave the closed record as it was; the checks further down hold
            // only for an event that started.
            EXPECT_EQ(Record().state, EnumDungeonEventState::Finished) << c.name;
            continue;
        }
        // The configuration has no start quest: the event is in progress at once, its clock from now.
        EXPECT_EQ(Record().state, EnumDungeonEventState::InProgress) << c.name;
        // The new event is weekly even after the story event, whose cases go in with isDaily
        // false.
        EXPECT_TRUE(Record().isDaily) << c.name;
        EXPECT_EQ(Record().dungeonEventStartTicks, c.now) << c.name;
        EXPECT_EQ(Record().roads.size(), 3u) << c.name;
    }
}

// Friday noon, three days after the story event ended, would allow a start, so the refusal comes
// from the waiting reward alone.
TEST_F(DungeonsTest, NoWeeklyEventStartsWhilePrizesOrADailyRewardWait) {
    StartAt(DateToTicks(2027, 1, 4, 9));
    Rules().TryShowDungeonBubbleForWeeklyDungeonEvent();
    Clock().nowUtc = DateToTicks(2027, 1, 8, 12);
    // Each pass sets exactly one of the two flags, which shows that either is enough to hold the
    // event back.
    for (bool prizes : {true, false}) {
        Closed(Record(), false, DateToTicks(2027, 1, 5), DateToTicks(2027, 1, 5, 12));
        Record().needToGiveGrandPrizes = prizes;
        Record().tryGiveDailyReward = !prizes;
        EXPECT_FALSE(Rules().ShowDungeonBubbleForWeeklyDungeonEvent());
    }
}

// The first event lasts 72 hours here: it is still open one second before that and closes at
// exactly 72 hours.
TEST_F(DungeonsTest, TheFirstEventEndsAfterItsHoursOnceTheStartUpCheckHasRun) {
    StartAt(DateToTicks(2027, 1, 7, 10));
    const int64_t start = Clock().nowUtc;
    StartFirstEvent();
    ASSERT_EQ(Record().state, EnumDungeonEventState::InProgress);
    EXPECT_EQ(Record().dungeonEventStartTicks, start);
    EXPECT_TRUE(Feature().isTutorialStarted);
    // Before the start-up sequence asks, an event whose time is over stays open.
    Clock().nowUtc = start + 100 * platform::TicksPerHour;
    // 28 hours past the end, and still not closed, because TryFinishDungeonOnStartGame has not run
    // yet.
    EXPECT_FALSE(Rules().FinishDungeonEventOnTimer());
    // The clock goes back to one second before the end, so the start-up call finds a running event
    // and returns false. From then on the timer check may close it.
    Clock().nowUtc = start + 72 * platform::TicksPerHour - Second;
    EXPECT_FALSE(Rules().TryFinishDungeonOnStartGame());
    EXPECT_NEAR(Record().dungeonEventSecondsLeft, 1.0f, 0.01f);
    Clock().nowUtc = start + 72 * platform::TicksPerHour;
    EXPECT_TRUE(Rules().FinishDungeonEventOnTimer());
    const Dungeons::Data::DungeonData& closed = Record();
    EXPECT_EQ(closed.state, EnumDungeonEventState::Finished);
    EXPECT_TRUE(closed.isFinished);
    EXPECT_TRUE(closed.finishedByTimer);
    EXPECT_EQ(closed.eventsPassed, 1);
    EXPECT_EQ(closed.finishedTicks, start + 72 * platform::TicksPerHour);
    // The roads go with the event, so a closed event has nothing left on offer.
    EXPECT_TRUE(closed.roads.empty());
    // Out of time: no grand prizes.
    EXPECT_FALSE(closed.needToGiveGrandPrizes);
    // The flag in the record and the reward waiting to be collected are separate, so both are
    // checked.
    EXPECT_EQ(Pending(EnumRewardSource::DungeonGrandPrizes), nullptr);
    // Ended in week 1 of 2027 (Sunday 10 January).
    EXPECT_EQ(closed.eventConfigId, 2);
    // The story event ran out of time: its dialog says so.
    EXPECT_EQ(dialogsShown, std::vector<std::string>{"000-08"});
}

// The end follows the calendar and not a number of hours: an event started on Sunday at 23:00 is
// over one hour later.
TEST_F(DungeonsTest, AWeeklyEventEndsAtTheMondayAfterItsStart) {
    StartAt(DateToTicks(2027, 1, 4, 9));
    // Without this call the timer check further down would return false even on Monday.
    Rules().TryFinishDungeonOnStartGame();
    Closed(Record(), true, DateToTicks(2027, 1, 10, 23), DateToTicks(2027, 1, 4));
    // Turns the closed record back into a running weekly event; with two events passed, closing it
    // must count a third.
    Record().state = EnumDungeonEventState::InProgress;
    Record().isFinished = false;
    Record().eventsPassed = 2;
    Clock().nowUtc = DateToTicks(2027, 1, 10, 23, 59, 59);
    EXPECT_FALSE(Rules().FinishDungeonEventOnTimer());
    EXPECT_NEAR(Record().dungeonEventSecondsLeft, 1.0f, 0.01f);
    Clock().nowUtc = DateToTicks(2027, 1, 11);
    EXPECT_TRUE(Rules().FinishDungeonEventOnTimer());
    EXPECT_EQ(Record().eventsPassed, 3);
    // The kind stays in the closed record, where the next weekly start reads it.
    EXPECT_TRUE(Record().isDaily);
    // Only the story event announces its timeout with a dialog; a weekly one closes silently.
    EXPECT_TRUE(dialogsShown.empty());
}

TEST_F(DungeonsTest, AWeeklyStartWithAStartQuestCountsItsTimeFromItsOwnStart) {
    // The week's parity picks configuration 1 or 2, so both get the start quest.
    settings.events[1].dungeonStartQuestId = "dungeon2-start";
    settings.events[2].dungeonStartQuestId = "dungeon2-start";
    StartAt(DateToTicks(2027, 1, 4, 9));
    Rules().TryShowDungeonBubbleForWeeklyDungeonEvent();
    // The last event started weeks ago; its Monday is long past.
    Closed(Record(), true, DateToTicks(2026, 12, 17), DateToTicks(2026, 12, 21));
    const int64_t now = DateToTicks(2027, 1, 9, 12);
    Clock().nowUtc = now;
    ASSERT_TRUE(Rules().ShowDungeonBubbleForWeeklyDungeonEvent());
    Rules().SetDungeonStateOnQuestSetInProgress({"dungeon2-start", Quests::Data::EnumQuestState::InProgress});
    ASSERT_EQ(Record().state, EnumDungeonEventState::Quest);
    // A weekly event has its start time already while it waits for its quest, unlike the first
    // event, whose start stays 0 until it is in progress.
    EXPECT_EQ(Record().dungeonEventStartTicks, now);
    // Waiting for its quest, the event runs until the Monday after its own start.
    EXPECT_FALSE(Rules().TryFinishDungeonOnStartGame());
    // Saturday noon to Monday midnight: 12 hours of Saturday and 24 of Sunday.
    EXPECT_NEAR(Record().dungeonEventSecondsLeft, 36.0f * 3600.0f, 1.0f);
    EXPECT_EQ(Record().eventsPassed, 1);
    Clock().nowUtc = DateToTicks(2027, 1, 11);
    // The timer closes the event although its quest was never completed.
    EXPECT_TRUE(Rules().FinishDungeonEventOnTimer());
}

// The week in which an event closes picks the next configuration: an odd week gives 2, an even one
// gives 1. So week 7 gives 2 and week 52 gives 1.
TEST_F(DungeonsTest, ClosingAnEventGrantsItsPrizesUnlessOutOfTimeAndPicksTheConfigurationByWeekParity) {
    StartAt(DateToTicks(2027, 1, 4, 9));
    const struct {
        int64_t at;
        bool byTimer;
        int32_t config;
    } cases[] = {
        {DateToTicks(2027, 2, 17, 12), false, 2}, // week 7
        {DateToTicks(2027, 2, 24, 12), true, 1},  // week 8
        {DateToTicks(2027, 1, 2, 12), false, 1},  // week 52 of 2026
        {DateToTicks(2027, 1, 4, 12), true, 2},   // week 1
    };
    for (const auto& c : cases) {
        // A prize granted in one case would otherwise still be pending in the next, where a close
        // by timer must grant none.
        Get<Rewards::RewardsFeature>().rewards.clear();
        Record() = Dungeons::Data::DungeonData{};
        Record().state = EnumDungeonEventState::InProgress;
        Record().dungeonEventStartTicks = c.at - platform::TicksPerDay;
        Record().grandPrizes = {{EnumItemType::Emerald, 2}};
        Record().enterId = 2;
        Clock().nowUtc = c.at;
        // Called directly, so neither the start-up call nor the time left matters; the argument
        // alone says whether time ran out.
        Rules().FinishDungeonEvent(c.byTimer);
        EXPECT_EQ(Record().eventConfigId, c.config) << c.at;
        EXPECT_EQ(Record().needToGiveGrandPrizes, !c.byTimer);
        EXPECT_EQ(Pending(EnumRewardSource::DungeonGrandPrizes) != nullptr, !c.byTimer);
        EXPECT_EQ(Record().grandPrizes, Record().prevGrandPrizes);
        // These outlast the closing. The start time is needed later, to refuse a second weekly
        // event in the same window.
        EXPECT_EQ(Record().enterId, 2);
        EXPECT_EQ(Record().dungeonEventStartTicks, c.at - platform::TicksPerDay);
    }
}

TEST_F(DungeonsTest, StartUpRepairMendsOldRecords) {
    StartAt(DateToTicks(2027, 1, 4, 9));
    const struct {
        bool isFinished;
        int32_t eventsPassed;
        int64_t start;
        int32_t expectedEvents;
        EnumDungeonEventState expectedState;
    } cases[] = {
        // Finished without a start time: a first event again.
        {true, 2, 0, 0, EnumDungeonEventState::None},
        {true, 0, DateToTicks(2026, 12, 1), 1, EnumDungeonEventState::Finished},
        {false, 0, DateToTicks(2027, 1, 3), 0, EnumDungeonEventState::InProgress},
    };
    for (const auto& c : cases) {
        // The state stays at its default, so the repair has to work it out from the finished flag
        // and the start time.
        Record() = Dungeons::Data::DungeonData{};
        Record().isFinished = c.isFinished;
        Record().eventsPassed = c.eventsPassed;
        Record().dungeonEventStartTicks = c.start;
        Rules().FixDataOfOldUsers();
        EXPECT_EQ(Record().eventsPassed, c.expectedEvents);
        EXPECT_EQ(Record().state, c.expectedState);
        // Configuration 0 belongs to the first event; a record with an event behind it is given 1.
        EXPECT_EQ(Record().eventConfigId, c.expectedEvents > 0 ? 1 : 0);
        // An event in progress without roads gets its part.
        EXPECT_EQ(Record().roads.empty(), c.expectedState != EnumDungeonEventState::InProgress);
    }
}

} // namespace

namespace {

TEST_F(DungeonsTest, TheStoryMovesTheFirstEventFromItsBubbleToItsQuestAndIntoProgress) {
    StartAt(DateToTicks(2027, 1, 7, 10));
    using Quests::Data::EnumQuestState;
    // The bubble of another dialog must not move the event.
    Rules().SetDungeonStateOnDialogBubbleSetActive("001-02b", true);
    EXPECT_EQ(Record().state, EnumDungeonEventState::None);
    Rules().SetDungeonStateOnDialogBubbleSetActive("000-03", true);
    EXPECT_EQ(Record().state, EnumDungeonEventState::BubbleDialog);
    // SetDungeonStateOnDialogShown takes no id, so the dialog on show is set in the dialogs
    // feature first.
    Get<Dialogs::DialogsFeature>().currentDialogId = "000-03";
    Rules().SetDungeonStateOnDialogShown();
    EXPECT_EQ(Record().state, EnumDungeonEventState::Dialog);
    // The first event's clock starts only in progress.
    EXPECT_EQ(Record().dungeonEventStartTicks, 0);
    // Completing the dialog does not change the state by itself; the event moves on when its quest
    // is reported in progress.
    Rules().StartQuestOnDungeonDialogComplete("000-03");
    EXPECT_EQ(Record().state, EnumDungeonEventState::Dialog);
    Rules().SetDungeonStateOnQuestSetInProgress({"dungeon-start", EnumQuestState::InProgress});
    EXPECT_EQ(Record().state, EnumDungeonEventState::Quest);
    // Only the event's own start quest may begin it, so another quest's completion is ignored.
    Rules().StartDungeonEventOnDungeonQuestComplete({"other", EnumQuestState::Complete});
    EXPECT_EQ(Record().state, EnumDungeonEventState::Quest);
    Rules().StartDungeonEventOnDungeonQuestComplete({"dungeon-start", EnumQuestState::Complete});
    EXPECT_EQ(Record().state, EnumDungeonEventState::InProgress);
    EXPECT_EQ(Record().dungeonEventStartTicks, Clock().nowUtc);
    EXPECT_EQ(Record().roads.size(), 3u);
}

} // namespace
