/*
 * Runs the Alchemy table import on small JSON tables and checks the settings file it writes. Each
 * test starts from a copy of the repository's file, hands rows to the parser through the fixture,
 * and reads the result back from the store or compares the raw text. One test follows a good table
 * into stages, tasks and rewards. The parameterized one puts a single bad row after a good one and
 * expects a message naming the row, with the file left unchanged.
 */
#include "ImportFixture.h"

#include "mini-games/alchemy/AlchemySettings.h"
#include "import/parsers/minigames/AlchemyParser.h"

#include <clocale>

namespace Tools::Import::MiniGames {
namespace {

using namespace Alchemy::Settings;
using Alchemy::Data::EnumAlchemyObstacleType;
using Alchemy::Data::EnumAlchemyRoadType;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

constexpr const char* File = "mini-games/alchemy.json";

class AlchemyTableTest : public Testing::ImportFixture {
protected:
    // Starting from the real file gives the tests hand-authored fields that an import could lose.
    AlchemyTableTest() { CopyFromRepository(File); }
    // Reads the file again on every call, so calls before and after a parse show what it changed.
    // The check is an EXPECT because gtest's ASSERT can't be used in a function that returns a
    // value.
    AlchemySettings Written() {
        AlchemySettings settings;
        EXPECT_TRUE(store.Read(File, settings, log));
        return settings;
    }
};

TEST_F(AlchemyTableTest, ReplacesTheStagesAndTheDailyPoolAndKeepsTheHandAuthoredFields) {
    const AlchemySettings before = Written();
    // The tables never take "," as a decimal mark, whatever the machine's locale.
    const char* locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    AlchemyParser parser;
    // A row with an alchem_id opens a stage and rows without one add tasks to it, so four rows
    // give s1 three tasks and s2 one. "ea_sy", "HARD" and "FAN" show that underscores and letter
    // case don't matter in names.
    const bool parsed = Parse(parser, "Alchemy", R"([
        {"alchem_id": "s1", "alch_reward": "1-Apple, 2-Herb", "road_type": "ea_sy", "road_part_id": 1,
         "task_1": "1-Apple", "steps": 1, "reward_exp": 3, "reward_coins": 10, "daily_specials_chance": "0.25",
         "obstacle_1": "bellow", "obstacle_2": "FAN", "daily_specials": "2-Apple"},
        {"road_part_id": 2, "task_1": "2-Apple", "task_2": "1-Herb", "task_3": "1-Elixir", "steps": 2},
        {"road_type": "HARD", "road_part_id": 1, "task_1": "1-Herb"},
        {"alchem_id": "s2", "alch_reward": "3-Herb", "road_type": "medium", "road_part_id": 1, "task_1": "1-Elixir"}
    ])");
    // Null means the machine lacks this locale and nothing was changed. The locale belongs to the
    // whole process, so it is put back before the first ASSERT, which could leave the test early.
    if (locale)
        std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(parsed) << LogText();
    const AlchemySettings settings = Written();
    // Only the first row names a daily special. "2-Apple" is level 2 of Apple: the level stands
    // before the item.
    EXPECT_EQ(settings.dailyRewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}}));
    ASSERT_EQ(settings.parts.size(), 2u);
    const AlchemyPartSettings& first = settings.parts[0];
    EXPECT_EQ(first.id, "s1");
    EXPECT_EQ(first.rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Herb, 2}}));
    ASSERT_EQ(first.alchemyTaskSettings.size(), 3u);
    const AlchemyTaskSettings& task = first.alchemyTaskSettings[0];
    EXPECT_EQ(task.alchemyId, "s1");
    EXPECT_EQ(task.roadType, EnumAlchemyRoadType::Easy);
    EXPECT_EQ(task.roadPartId, 1);
    EXPECT_EQ(task.taskItems, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}}));
    EXPECT_EQ(task.obstacles,
              (std::vector<EnumAlchemyObstacleType>{EnumAlchemyObstacleType::Bellow, EnumAlchemyObstacleType::Fan}));
    EXPECT_EQ(task.steps, 1);
    EXPECT_EQ(task.rewardExp, 3);
    EXPECT_EQ(task.rewardCoins, 10);
    // Number parsing that follows the German locale would stop at the point and give 0.
    EXPECT_FLOAT_EQ(task.dailyRewardChance, 0.25f);
    EXPECT_EQ(first.alchemyTaskSettings[1].roadType, EnumAlchemyRoadType::Easy) << "the road above applies";
    // task_1 to task_3 of one row make up a single task with three items, not three tasks.
    EXPECT_EQ(first.alchemyTaskSettings[1].taskItems.size(), 3u);
    EXPECT_EQ(first.alchemyTaskSettings[2].roadType, EnumAlchemyRoadType::Hard);
    const AlchemyPartSettings& second = settings.parts[1];
    EXPECT_EQ(second.rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 3}}));
    ASSERT_EQ(second.alchemyTaskSettings.size(), 1u);
    EXPECT_EQ(second.alchemyTaskSettings[0].alchemyId, "s2");
    EXPECT_EQ(second.alchemyTaskSettings[0].roadType, EnumAlchemyRoadType::Medium);
    // The table has no columns for these, so they must come through the rewrite as they were.
    EXPECT_EQ(settings.obstacles.size(), before.obstacles.size());
    EXPECT_EQ(settings.arrowRefsPrefab, before.arrowRefsPrefab);
    EXPECT_EQ(settings.pipesJitterCurve, before.pipesJitterCurve);
}

// One faulty row and the log message it must cause.
struct BadRow {
    // Becomes part of the gtest name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string secondRow; // members of spreadsheet row 3
    std::string message;
};
// gtest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const BadRow& c, std::ostream* os) { *os << c.name; }


class AlchemyBadRowTest : public AlchemyTableTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(AlchemyBadRowTest, IsLoggedWithItsRowAndTheTableWritesNothing) {
    const BadRow& c = GetParam();
    // The raw text is compared, so even a rewrite with equal values but other formatting would
    // fail.
    const std::string before = Text(File);
    AlchemyParser parser;
    // The first row is valid and becomes spreadsheet row 2; the case's members are placed inside
    // the braces of row 3, hence "Alchemy-3" in the messages. Because the file must stay
    // unchanged, the good row may not be written either.
    EXPECT_FALSE(Parse(parser, "Alchemy", R"([
        {"alchem_id": "s1", "alch_reward": "1-Apple", "road_type": "easy", "road_part_id": 1, "task_1": "1-Apple"},
        {)" + c.secondRow + "}]"));
    EXPECT_TRUE(Logged(c.message)) << LogText();
    EXPECT_EQ(Text(File), before);
}

// Each row has one fault. "0,25" must be refused, not cut to 0, and in "1-Apple,x-Herb" the
// message names just the faulty entry. Leaving out tasks or a new stage's reward is an error too,
// reported under the column that should have held it.
INSTANTIATE_TEST_SUITE_P(
    Cells, AlchemyBadRowTest,
    ::testing::Values(
        BadRow{"ChanceWithADecimalComma", R"("road_part_id": 2, "task_1": "1-Apple", "daily_specials_chance": "0,25")",
               "Alchemy-3: Error in daily_specials_chance: 0,25"},
        BadRow{"ChanceNotANumber", R"("road_part_id": 2, "task_1": "1-Apple", "daily_specials_chance": "often")",
               "Alchemy-3: Error in daily_specials_chance: often"},
        BadRow{"UnknownRoad", R"("road_type": "steep", "road_part_id": 2, "task_1": "1-Apple")",
               "Alchemy-3: Error in road_type: steep"},
        BadRow{"UnknownTaskItem", R"("road_part_id": 2, "task_2": "1-Nothing")",
               "Alchemy-3: Error in task_2: 1-Nothing"},
        BadRow{"TaskWithoutItems", R"("road_part_id": 2)", "Alchemy-3: Error in task_1: a task asks for no item"},
        BadRow{"UnknownObstacle", R"("road_part_id": 2, "task_1": "1-Apple", "obstacle_3": "dragon")",
               "Alchemy-3: Cant Parse Source Value dragon to Target type"},
        BadRow{"UnknownDailySpecial", R"("daily_specials": "9-Nothing")",
               "Alchemy-3: Error in daily_specials: 9-Nothing"},
        BadRow{"RewardLevelNotANumber", R"("alch_reward": "1-Apple,x-Herb")",
               "Alchemy-3: Error in alch_reward: x-Herb"},
        BadRow{"StageWithoutAReward", R"("alchem_id": "s2")",
               "Alchemy-3: Error in alch_reward: no reward for stage s2"},
        BadRow{"NegativeSteps", R"("road_part_id": 2, "task_1": "1-Apple", "steps": -1)",
               "Alchemy-3: Error in steps: -1"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tools::Import::MiniGames
