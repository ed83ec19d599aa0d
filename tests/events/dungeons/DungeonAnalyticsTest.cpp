// The dungeon's step reports: one per step made, the completed dungeon's last steps when the steps start
// again, and the start of the next dungeon or event.
#include "events/dungeons/DungeonAnalyticsLogic.h"
#include "events/dungeons/DungeonData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Dungeons::DungeonProgressSeen;
using Dungeons::DungeonStepReport;

std::string Text(const std::vector<DungeonStepReport>& reports) {
    std::string text;
    for (const auto& report : reports)
        text += std::to_string(report.eventId) + ":" + std::to_string(report.dungeonId) + ":" +
                std::to_string(report.stepId) + (report.skipStep ? "/" + std::to_string(*report.skipStep) : "") + " ";
    return text;
}

struct StepsCase {
    const char* name;
    DungeonProgressSeen seen;
    int32_t dungeonsPassed;
    int64_t startTicks;
    int32_t stepsPassed;
    const char* expected;
};

class DungeonStepReports : public ::testing::TestWithParam<StepsCase> {};

TEST_P(DungeonStepReports, OnePerStepAndTheNextDungeonsStart) {
    const StepsCase& c = GetParam();
    Dungeons::Data::DungeonData now;
    now.eventsPassed = 0;
    now.dungeonsPassed = c.dungeonsPassed;
    now.dungeonEventStartTicks = c.startTicks;
    now.dungeonStepsPassed = c.stepsPassed;
    EXPECT_EQ(Text(Dungeons::DungeonStepReports(c.seen, now, 10)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DungeonStepReports,
    ::testing::Values(StepsCase{"NothingChanged", {0, 5, 0, 4}, 0, 5, 4, ""},
                      StepsCase{"ARoadOfThreeSteps", {0, 5, 0, 4}, 0, 5, 7, "1:1:5/3 1:1:6/3 1:1:7/3 "},
                      // Completing the dungeon from 8 steps: its last two, then the next dungeon at step 0.
                      StepsCase{"TheDungeonCompleted", {0, 5, 0, 8}, 1, 5, 0, "1:1:9/2 1:1:10/2 1:2:0 "},
                      StepsCase{"ANewEvent", {2, 5, 0, 0}, 0, 9, 0, "1:1:0 "}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

} // namespace
