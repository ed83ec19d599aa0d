// The walk between two dungeon parts: its plan of timed steps for each kind of walk, the timeline that plays
// it on the game clock (input blocked until the copies switch, a second walk dropped), and the screen's
// walk in a running game, played frame by frame on the manual clock.
#include "events/dungeons/DungeonsTestSupport.h"

#include "events/dungeons/views/DungeonWalkTimeline.h"
#include "events/dungeons/views/DungeonsViewLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <string>
#include <vector>

namespace dungeonstest {
namespace {

using Dungeons::Views::ChestTimings;
using Dungeons::Views::PlanWalk;
using Dungeons::Views::WalkFacts;
using Dungeons::Views::WalkStep;
using Dungeons::Views::WalkStepKind;
using Dungeons::Views::WalkStepName;
using Dungeons::Views::WalkTimeline;

S::GoToNextDungeonPartSettings Timings() {
    S::GoToNextDungeonPartSettings s;
    s.scrollDelay = 0.2f;
    s.scrollTime = 0.6f;
    s.taskHideDelay = 0.1f;
    s.taskShowDelay = 0.6f;
    s.taskFadeTime = 0.25f;
    s.obstacleFadeTime = 0.3f;
    s.upperWallsAppearDelay = 0.4f;
    s.switchDungeonPartsDelay = 0.9f;
    s.switchDungeonPartsWithChestDelay = 2.0f;
    return s;
}

constexpr ChestTimings Chests{0.4f, 0.3f};

// "at kind index" for each step, in the order they are handed out.
std::vector<std::string> Lines(const std::vector<WalkStep>& steps) {
    std::vector<std::string> lines;
    for (const WalkStep& step : steps) {
        char at[16];
        std::snprintf(at, sizeof at, "%.2f", static_cast<double>(step.at));
        lines.push_back(std::string(at) + " " + std::string(WalkStepName(step.kind)) +
                        (step.index >= 0 ? " " + std::to_string(step.index) : ""));
    }
    return lines;
}

TEST(DungeonWalkPlan, APlainWalkHidesTheCardsScrollsOpensTheRoadAndSwitchesTheCopies) {
    WalkFacts facts;
    facts.enterId = 1;
    facts.cardsCount = 3;
    const std::vector<std::string> expected{
        "0.00 HidePaidCardButton 1", "0.00 FadeCardOut 0",       "0.00 FadeCardOut 2",      "0.00 DrawUpperPart 1",
        "0.00 FadeLowerArrows",      "0.00 ShowUpperEntrance 1", "0.00 FadeObstacle 1",     "0.00 CloseChests",
        "0.10 FadeCardOut 1",        "0.20 CheckCardReturn 0",   "0.20 CheckCardReturn 1",  "0.20 CheckCardReturn 2",
        "0.20 ScrollParts",          "0.20 FillStepsBar",        "0.40 RevealUpperWalls 1", "0.40 OpenChests",
        "0.45 RedrawTasks",          "0.50 FadeLowerPart 1",     "0.90 SwitchParts 1",      "0.90 EndWalk",
    };
    const std::vector<WalkStep> plan = PlanWalk(Timings(), Chests, facts);
    EXPECT_EQ(Lines(plan), expected);
    // The lengths of the tweens the steps start.
    for (const WalkStep& step : plan) {
        if (step.kind == WalkStepKind::FadeCardOut || step.kind == WalkStepKind::CheckCardReturn)
            EXPECT_FLOAT_EQ(step.duration, 0.25f);
        if (step.kind == WalkStepKind::CheckCardReturn)
            EXPECT_FLOAT_EQ(step.delay, 0.6f);
        if (step.kind == WalkStepKind::ScrollParts || step.kind == WalkStepKind::FillStepsBar)
            EXPECT_FLOAT_EQ(step.duration, 0.6f);
        if (step.kind == WalkStepKind::FadeObstacle || step.kind == WalkStepKind::RevealUpperWalls ||
            step.kind == WalkStepKind::FadeLowerPart)
            EXPECT_FLOAT_EQ(step.duration, 0.3f);
        if (step.kind == WalkStepKind::OpenChests)
            EXPECT_FLOAT_EQ(step.duration, 0.3f);
    }
}

struct WalkKindCase {
    const char* name;
    WalkFacts facts;
    bool cardsReturn;
    bool fadeLowerPart;
    bool switchParts;
    bool obstacle;
    float end;
};

TEST(DungeonWalkPlan, EachKindOfWalkKeepsOrDropsItsSteps) {
    const auto facts = [](int enter, bool chest, bool finished, bool room, bool roads) {
        WalkFacts f;
        f.enterId = enter;
        f.cardsCount = 3;
        f.withChest = chest;
        f.finished = finished;
        f.roomWaits = room;
        f.hasLowerRoads = roads;
        return f;
    };
    const std::vector<WalkKindCase> cases{
        {"plain", facts(0, false, false, false, true), true, true, true, true, 0.9f},
        // A completed dungeon: the chest shows, the copies stay where the scroll left them, later.
        {"chest", facts(0, true, false, false, true), false, false, false, true, 2.0f},
        // The event's last road: nothing comes back.
        {"finished", facts(2, false, true, false, true), false, false, false, true, 0.9f},
        // Into a golden room: the cards stay hidden and the lower copy does not fade before the switch.
        {"golden room", facts(2, false, false, true, true), false, false, true, true, 0.9f},
        // Out of a golden room: no road views in the lower copy, so no obstacle to open.
        {"after a room", facts(1, false, false, false, false), true, true, true, false, 0.9f},
    };
    for (const WalkKindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WalkStep> plan = PlanWalk(Timings(), Chests, c.facts);
        const auto count = [&plan](WalkStepKind kind) {
            return std::count_if(plan.begin(), plan.end(), [kind](const WalkStep& s) { return s.kind == kind; });
        };
        EXPECT_EQ(count(WalkStepKind::CheckCardReturn), c.cardsReturn ? 3 : 0);
        EXPECT_EQ(count(WalkStepKind::FadeLowerPart), c.fadeLowerPart ? 1 : 0);
        EXPECT_EQ(count(WalkStepKind::SwitchParts), c.switchParts ? 1 : 0);
        EXPECT_EQ(count(WalkStepKind::FadeObstacle), c.obstacle ? 1 : 0);
        EXPECT_EQ(count(WalkStepKind::FadeCardOut), 3);
        ASSERT_EQ(count(WalkStepKind::EndWalk), 1);
        const auto end =
            std::find_if(plan.begin(), plan.end(), [](const WalkStep& s) { return s.kind == WalkStepKind::EndWalk; });
        EXPECT_FLOAT_EQ(end->at, c.end);
        // The paid card fades after the others.
        for (const WalkStep& s : plan)
            if (s.kind == WalkStepKind::FadeCardOut)
                EXPECT_FLOAT_EQ(s.at, s.index == c.facts.enterId ? 0.1f : 0.0f);
    }
}

TEST(DungeonWalkPlan, ALowerPartFadeThatWouldStartBeforeTheClickStartsAtOnce) {
    S::GoToNextDungeonPartSettings s = Timings();
    s.switchDungeonPartsDelay = 0.2f;
    WalkFacts facts;
    facts.cardsCount = 3;
    const std::vector<WalkStep> plan = PlanWalk(s, Chests, facts);
    const auto fade = std::find_if(plan.begin(), plan.end(),
                                   [](const WalkStep& st) { return st.kind == WalkStepKind::FadeLowerPart; });
    ASSERT_NE(fade, plan.end());
    EXPECT_FLOAT_EQ(fade->at, 0.0f);
}

TEST(DungeonWalkTimeline, HandsOutEachStepOnceWhenItsTimeComesAndBlocksUntilTheWalkEnds) {
    WalkFacts facts;
    facts.enterId = 1;
    facts.cardsCount = 3;
    WalkTimeline timeline;
    ASSERT_TRUE(timeline.Start(PlanWalk(Timings(), Chests, facts)));
    std::vector<WalkStep> played;
    std::vector<float> times;
    // 60 frames a second, as the manual clock steps.
    for (int frame = 0; frame <= 90; ++frame) {
        for (const WalkStep& step : timeline.Advance(frame == 0 ? 0.0f : 1.0f / 60.0f)) {
            played.push_back(step);
            times.push_back(static_cast<float>(frame) / 60.0f);
        }
        if (frame < 54)
            EXPECT_TRUE(timeline.Blocking()) << "frame " << frame;
    }
    EXPECT_FALSE(timeline.Blocking());
    EXPECT_FALSE(timeline.HasPending());
    // The same steps as the plan, in its order, each in the first frame at or after its time.
    EXPECT_EQ(Lines(played), Lines(PlanWalk(Timings(), Chests, facts)));
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_GE(times[i] + 1e-4f, played[i].at) << WalkStepName(played[i].kind);
        EXPECT_LT(times[i], played[i].at + 1.0f / 60.0f + 1e-4f) << WalkStepName(played[i].kind);
    }
}

TEST(DungeonWalkTimeline, ASecondWalkIsDroppedWhileOneBlocksAndTakenOnceItEnded) {
    WalkFacts facts;
    facts.cardsCount = 3;
    WalkTimeline timeline;
    ASSERT_TRUE(timeline.Start(PlanWalk(Timings(), Chests, facts)));
    timeline.Advance(0.5f);
    WalkFacts other = facts;
    other.enterId = 2;
    EXPECT_FALSE(timeline.Start(PlanWalk(Timings(), Chests, other)));
    // Nothing of the dropped walk comes out: only the first walk's steps, and its end.
    const std::vector<WalkStep> rest = timeline.Advance(1.0f);
    for (const WalkStep& step : rest)
        EXPECT_NE(step.index, 2) << WalkStepName(step.kind);
    EXPECT_FALSE(timeline.Blocking());
    EXPECT_TRUE(timeline.Start(PlanWalk(Timings(), Chests, other)));
    const std::vector<WalkStep> now = timeline.Advance(0.0f);
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.front().kind, WalkStepKind::HidePaidCardButton);
    EXPECT_EQ(now.front().index, 2);
}

// --- the screen's walk in a running game ----------------------------------------------------------------

class DungeonsViewWalkTest : public DungeonsTest {
protected:
    void SetUp() override {
        settings.goToNextDungeon = Timings();
        engine.reset();
        MakeEngine(platform::DateToTicks(2027, 1, 7, 10));
        Start([this](platform::Scene& scene) {
            DungeonsScene()(scene);
            scene.Find("Dungeons")->AddComponent<Dungeons::Views::DungeonsViewLogic>();
        });
        Frames(10);
        StartFirstEvent();
        Frames(2);
    }
    Dungeons::Views::DungeonsViewLogic& View() const { return Get<Dungeons::Views::DungeonsViewLogic>(); }
};

TEST_F(DungeonsViewWalkTest, APaidRoadWalksOnTheGameClockBlockingTheRulesAndASecondWalkIsDropped) {
    ASSERT_EQ(Record().state, EnumDungeonEventState::InProgress);
    const int card = CardOf(EnumRoadType::Easy);
    ASSERT_GE(card, 0);
    const ItemTypeAndLevel price = Record().roads[static_cast<std::size_t>(card)]->taskItem;
    Place(price.type, price.level);
    Feature().TaskBtnClicked(Card(card));
    ASSERT_EQ(Record().dungeonPartsPassed, 1);
    EXPECT_TRUE(Feature().isGoingToNextDungeonPartEffectActive);
    const std::size_t started = View().PlayedWalkSteps().size();
    ASSERT_GT(started, 0u);
    EXPECT_EQ(View().PlayedWalkSteps().front().kind, WalkStepKind::HidePaidCardButton);
    EXPECT_EQ(View().PlayedWalkSteps().front().index, card);

    // While it runs a second request changes nothing and the rules take no road.
    Frames(12);
    Feature().GotoNextDungeonPartEffectCallback(&Card(0));
    DrawCards();
    const int other = CardOf(EnumRoadType::Easy);
    const ItemTypeAndLevel next = Record().roads[static_cast<std::size_t>(other)]->taskItem;
    Place(next.type, next.level);
    const auto roads = Record().roads;
    Feature().TaskBtnClicked(Card(other));
    EXPECT_EQ(Record().dungeonPartsPassed, 1);
    EXPECT_EQ(Record().roads, roads);
    EXPECT_TRUE(Feature().isGoingToNextDungeonPartEffectActive);

    // 0.9 s after the click the copies switch and input is taken again; every step came out once.
    Frames(60);
    EXPECT_FALSE(Feature().isGoingToNextDungeonPartEffectActive);
    std::vector<WalkStep> played = View().PlayedWalkSteps();
    WalkFacts facts;
    facts.enterId = card;
    facts.cardsCount = 3;
    facts.hasLowerRoads = false; // the test screen has no part copies
    EXPECT_EQ(Lines(played), Lines(PlanWalk(Timings(), {0, 0}, facts)));
    Feature().TaskBtnClicked(Card(other));
    EXPECT_NE(Record().roads, roads);
}

} // namespace
} // namespace dungeonstest
