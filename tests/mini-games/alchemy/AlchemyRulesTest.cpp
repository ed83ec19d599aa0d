// The alchemy's rules as pure functions: the task a road shows at a step, the stage's end by its obstacles,
// where obstacles go in the machine (and what a full machine drops), and which free slots the arrows mark.
#include "mini-games/alchemy/AlchemyRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Alchemy;
using Data::EnumAlchemyRoadType;
using Rules::SlotCursor;
using Rules::SlotPosition;

Settings::AlchemyPartSettings Part(const std::vector<EnumAlchemyRoadType>& roads) {
    Settings::AlchemyPartSettings part;
    for (EnumAlchemyRoadType road : roads) {
        Settings::AlchemyTaskSettings task;
        task.roadType = road;
        part.alchemyTaskSettings.push_back(task);
    }
    return part;
}

TEST(AlchemyRules, EachRoadShowsItsTaskOfTheStepAndKeepsItsLastOnePastItsEnd) {
    using R = EnumAlchemyRoadType;
    const auto part = Part({R::Easy, R::Easy, R::Medium, R::Medium, R::Medium, R::Hard});
    struct Case {
        R road;
        int step;
        int index;
    };
    for (const Case& c :
         {Case{R::Easy, 0, 0}, Case{R::Easy, 1, 1}, Case{R::Easy, 2, 1}, Case{R::Medium, 0, 2}, Case{R::Medium, 2, 4},
          Case{R::Medium, 3, 4}, Case{R::Hard, 0, 5}, Case{R::Hard, 4, 5}, Case{R::Easy, -3, 0}})
        EXPECT_EQ(Rules::CurrentTaskIndex(part, c.road, c.step), c.index)
            << static_cast<int>(c.road) << " step " << c.step;
    // A road without tasks falls back to the part's first task; a part without tasks has none.
    EXPECT_EQ(Rules::CurrentTaskIndex(Part({R::Easy, R::Medium}), R::Hard, 1), 0);
    EXPECT_EQ(Rules::CurrentTaskIndex(Part({}), R::Easy, 0), -1);
}

TEST(AlchemyRules, AStageEndsOnceItsObstaclesReachAThirdOfItsTasks) {
    struct Case {
        size_t installed, task, tasks;
        bool ends;
    };
    for (const Case& c : {Case{3, 1, 12, true}, Case{3, 2, 12, true}, Case{2, 1, 12, false}, Case{0, 0, 12, false},
                          Case{0, 3, 9, true}, Case{2, 0, 8, true}, Case{1, 0, 8, false}})
        EXPECT_EQ(Rules::StageEnds(c.installed, c.task, c.tasks), c.ends)
            << c.installed << "+" << c.task << " of " << c.tasks;
}

TEST(AlchemyRules, ObstaclesFillPipeAfterPipeAndAFullMachineDropsTheRest) {
    const std::vector<int> slots{4, 4, 4};
    SlotCursor cursor;
    auto first = Rules::PlaceObstacles(cursor, slots, 5);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[3], (SlotPosition{0, 3}));
    EXPECT_EQ(first[4], (SlotPosition{1, 0}));
    EXPECT_EQ(cursor.pipe, 1);
    EXPECT_EQ(cursor.slot, 1);
    // The twelfth fills the machine: the cursor returns to the start and the rest of the call is dropped.
    auto second = Rules::PlaceObstacles(cursor, slots, 9);
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second.back(), (SlotPosition{2, 3}));
    EXPECT_EQ(cursor.pipe, 0);
    EXPECT_EQ(cursor.slot, 0);
    // A later call places again from pipe 0 slot 0.
    auto third = Rules::PlaceObstacles(cursor, slots, 1);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0], (SlotPosition{0, 0}));
    // A pipe without slots is passed over; a machine without pipes places nothing.
    SlotCursor other;
    auto skipped = Rules::PlaceObstacles(other, {0, 2}, 2);
    EXPECT_EQ(skipped, (std::vector<SlotPosition>{{1, 0}, {1, 1}}));
    SlotCursor none;
    EXPECT_TRUE(Rules::PlaceObstacles(none, {}, 3).empty());
}

TEST(AlchemyRules, ArrowsMarkOnlyFreeSlotsInOrderUpToTheirCount) {
    const std::vector<std::vector<bool>> occupied{{true, true, false}, {false, true}, {false}};
    EXPECT_EQ(Rules::ArrowSlots(occupied, 2), (std::vector<SlotPosition>{{0, 2}, {1, 0}}));
    // Fewer free slots than arrows: every free slot gets one.
    EXPECT_EQ(Rules::ArrowSlots(occupied, 10), (std::vector<SlotPosition>{{0, 2}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(Rules::ArrowSlots(occupied, 0).empty());
}

} // namespace
