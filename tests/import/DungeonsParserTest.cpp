/*
 * Checks how DungeonsParser fills one dungeon event of the settings file from a table whose name
 * carries the event's number. A row may open a dungeon, open a road or add a part to the current
 * road, and empty dungeon and road cells continue what stands above. The main test follows four
 * rows into two dungeons with their prizes, tasks, obstacles and daily specials, and checks that
 * the other event data stays. The parameterized test puts a faulty second row below a good one, or
 * uses a table name without an event, and expects a log message and an unchanged file.
 */
#include "ImportFixture.h"

#include "events/dungeons/DungeonsSettings.h"
#include "import/parsers/minigames/DungeonParsers.h"

namespace Tools::Import::MiniGames {
namespace {

using namespace Dungeons::Settings;
using Dungeons::Data::EnumObstacle;
using Dungeons::Data::EnumRoadType;
using GoldenTools::Data::EnumTool;
using Items::Data::EnumItemType;

constexpr const char* File = "settings/DungeonsSettings.json";

class DungeonsTableTest : public Testing::ImportFixture {
protected:
    // Beside the settings, the files of the four obstacles that the good rows use are copied. A
    // row with a further obstacle needs its name added to this list if the parser is to find the
    // file.
    DungeonsTableTest() {
        CopyFromRepository(File);
        for (const char* obstacle : {"hedge", "holly", "lock", "bat"})
            CopyFromRepository(std::string("dungeons/obstacles/") + obstacle + ".json");
    }
    DungeonsSettings Written() {
        DungeonsSettings settings;
        EXPECT_TRUE(store.Read(File, settings, log));
        return settings;
    }
};

TEST_F(DungeonsTableTest, FillsTheEventNamedByTheTableWithItsDungeonsRoadsPrizesAndDailies) {
    const DungeonsSettings before = Written();
    DungeonsParser parser;
    // Rows one and two are parts 1 and 2 of the easy road of d1, row three opens its hard road,
    // where the part numbers start again at 1, and row four opens d2. That makes three parts in
    // the first dungeon and one in the second.
    ASSERT_TRUE(Parse(parser, "Dungeons1", R"([
        {"dungeon_id": "d1", "dungeon_reward": "2-Emerald, 1-Apple", "dungeon_reward_7_19": "1-Herb",
         "road_type": "easy", "road_part_id": 1, "task_all": "3-Apple", "task_7_11": "1-Axe",
         "obstacle_id": " Hedge ", "steps": 10, "reward_exp": 3, "reward_coins": 5,
         "daily_specials_chance": "0.25", "daily_specials": "3-Apple"},
        {"road_part_id": 2, "task_all": "2-Flute", "obstacle_id": "holly", "steps": "4", "daily_specials_chance": "1"},
        {"road_type": "hard", "road_part_id": 1, "task_all": "1-Apple", "task_12_13": "1-Herb", "obstacle_id": "lock"},
        {"dungeon_id": "d2", "dungeon_reward": "1-Herb", "road_type": "medium", "road_part_id": 1,
         "task_all": "1-Apple", "obstacle_id": "bat", "daily_specials": "2-Herb"}
    ])"))
        << LogText();
    const DungeonsSettings settings = Written();
    ASSERT_EQ(settings.events.size(), before.events.size());
    // The 1 in Dungeons1 is used as a zero-based index, so the table fills the second event. The
    // packaged file must hold at least two events for this access to be valid.
    const DungeonEventSettings& event = settings.events[1];
    EXPECT_EQ(event.dungeonStartDialogId, before.events[1].dungeonStartDialogId) << "only the lists are replaced";
    // Daily specials belong to the event and not to a dungeon: the 3-Apple of the first row and
    // the 2-Herb of the d2 row end up in one list, in row order.
    EXPECT_EQ(event.dailyRewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 3}, {EnumItemType::Herb, 2}}));
    ASSERT_EQ(event.dungeons.size(), 2u);

    const DungeonSettings& first = event.dungeons[0];
    EXPECT_EQ(first.id, "d1");
    EXPECT_EQ(first.rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Emerald, 2}, {EnumItemType::Apple, 1}}));
    ASSERT_EQ(first.rewardDependentFromLevel.size(), 1u);
    // The two numbers in the column name dungeon_reward_7_19 give the player levels of the band.
    EXPECT_EQ(first.rewardDependentFromLevel[0].startLevel, 7);
    EXPECT_EQ(first.rewardDependentFromLevel[0].endLevel, 19);
    // Level 12 lies within 7 to 19, so the herb of the band is returned in place of the general
    // prize of an emerald and an apple.
    EXPECT_EQ(first.GetReward(12), (std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 1}}));
    ASSERT_EQ(first.dungeonsParts.size(), 3u);
    const DungeonPartSettings& easy = first.dungeonsParts[0];
    EXPECT_EQ(easy.dungeonId, "d1");
    EXPECT_EQ(easy.roadType, EnumRoadType::Easy);
    // The number before the dash is a level for an item but an amount for a tool: 3-Apple is an
    // apple of level 3, while 2-Flute below is two flutes.
    EXPECT_EQ(easy.taskLevelsAll, ItemTypeAndLevel(EnumItemType::Apple, 3));
    EXPECT_EQ(easy.toolsLevels_7_11, ToolsAmount(EnumTool::Axe, 1));
    EXPECT_TRUE(easy.taskLevels_7_11.IsEmpty()) << "a tools text is no item price, though an item is named Axe";
    // The obstacle cell is trimmed and read without regard to case. The road type is stricter:
    // Easy with a capital is among the bad rows below.
    EXPECT_EQ(easy.obstacleType, EnumObstacle::Hedge);
    EXPECT_EQ(easy.steps, 10);
    EXPECT_EQ(easy.rewardExp, 3);
    EXPECT_EQ(easy.rewardCoins, 5);
    // This chance runs from 0 to 1, unlike the content_chance of the golden rewards, which may go
    // up to 100. The exact value 0.25 came in as a string; number cells are accepted as JSON
    // numbers and as strings alike.
    EXPECT_FLOAT_EQ(easy.dailyRewardChance, 0.25f);
    const DungeonPartSettings& second = first.dungeonsParts[1];
    EXPECT_EQ(second.roadType, EnumRoadType::Easy) << "an empty road cell keeps the road above";
    EXPECT_EQ(second.roadPartId, 2);
    EXPECT_EQ(second.toolsLevelsAll, ToolsAmount(EnumTool::Flute, 2));
    EXPECT_EQ(second.steps, 4);
    EXPECT_FLOAT_EQ(second.dailyRewardChance, 1.0f);
    EXPECT_EQ(first.dungeonsParts[2].roadType, EnumRoadType::Hard);
    EXPECT_EQ(first.dungeonsParts[2].taskLevels_12_13, ItemTypeAndLevel(EnumItemType::Herb, 1));
    EXPECT_EQ(first.dungeonsParts[2].obstacleType, EnumObstacle::Lock);

    // The road type must be given again for a new dungeon in this table; the checks here make sure
    // that neither the prizes nor the parts of d1 run on into d2.
    const DungeonSettings& last = event.dungeons[1];
    EXPECT_EQ(last.rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 1}}));
    EXPECT_TRUE(last.rewardDependentFromLevel.empty()) << "the band's cell was filled for the first dungeon only";
    ASSERT_EQ(last.dungeonsParts.size(), 1u);
    EXPECT_EQ(last.dungeonsParts[0].dungeonId, "d2");
    EXPECT_EQ(last.dungeonsParts[0].obstacleType, EnumObstacle::Bat);

    EXPECT_EQ(settings.events[0].dungeons.size(), before.events[0].dungeons.size()) << "other events are kept";
    EXPECT_EQ(settings.goldenRewards.size(), before.goldenRewards.size());
}

// The golden rewards tests define a different BadRow in the same outer namespace. The unnamed
// namespace gives each source file its own type; without it the two definitions would break the
// one-definition rule.
struct BadRow {
    const char* name;
    std::string table;
    std::string secondRow; // the members of the table's second row (spreadsheet row 3)
    std::string message;
};
void PrintTo(const BadRow& c, std::ostream* os) {
    *os << c.name;
}

// The table is itself a parameter, because its name selects the event and two cases fail on that
// name alone.
class DungeonsBadRowTest : public DungeonsTableTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(DungeonsBadRowTest, IsLoggedWithItsRowAndTheTableWritesNothing) {
    const BadRow& c = GetParam();
    const std::string before = Text(File);
    DungeonsParser parser;
    // The first row is complete and valid, so the failure has to come from the second row or the
    // table's name. The raw string stops after an opening brace, and secondRow supplies the
    // members without braces. Since the good row comes first, an unchanged file also shows that
    // nothing is written before the whole table has been accepted.
    EXPECT_FALSE(Parse(parser, c.table, R"([
        {"dungeon_id": "d1", "dungeon_reward": "1-Apple", "road_type": "easy", "road_part_id": 1,
         "task_all": "1-Apple", "obstacle_id": "hedge"},
        {)" + c.secondRow + R"(}])"));
    EXPECT_TRUE(Logged(c.message)) << LogText();
    EXPECT_EQ(Text(File), before);
}

// Each message names the column and repeats the cell as it was typed, even when one entry of a
// list is at fault: 1-Apple,2-Nothing is quoted whole. Where a required cell is missing, a reason
// stands in place of the value. The two cases without an event have no row number, as the table's
// name is at fault.
INSTANTIATE_TEST_SUITE_P(
    Cells, DungeonsBadRowTest,
    ::testing::Values(
        BadRow{"RoadTypeInAnotherCase", "Dungeons0",
               R"("road_type": "Easy", "road_part_id": 2, "task_all": "1-Apple", "obstacle_id": "hedge")",
               "Dungeons0-3: Error in road_type: Easy"},
        BadRow{"UnknownTaskItem", "Dungeons0", R"("road_part_id": 2, "task_all": "1-Nothing", "obstacle_id": "hedge")",
               "Dungeons0-3: Error in task_all: 1-Nothing"},
        BadRow{"RoadWithoutAPriceForAllLevels", "Dungeons0",
               R"("road_part_id": 2, "task_7_11": "1-Apple", "obstacle_id": "hedge")",
               "Dungeons0-3: Error in task_all: a road without a price for all levels"},
        BadRow{"TaskLevelNotANumber", "Dungeons0",
               R"("road_part_id": 2, "task_all": "1-Apple", "task_7_11": "x-Apple", "obstacle_id": "hedge")",
               "Dungeons0-3: Error in task_7_11: x-Apple"},
        BadRow{"UnknownObstacle", "Dungeons0", R"("road_part_id": 2, "task_all": "1-Apple", "obstacle_id": "dragon")",
               "Dungeons0-3: Error in obstacle_id: dragon"},
        BadRow{"ChanceWithADecimalComma", "Dungeons0",
               R"("road_part_id": 2, "task_all": "1-Apple", "obstacle_id": "hedge", "daily_specials_chance": "0,25")",
               "Dungeons0-3: Error in daily_specials_chance: 0,25"},
        BadRow{"ChanceAboveOne", "Dungeons0",
               R"("road_part_id": 2, "task_all": "1-Apple", "obstacle_id": "hedge", "daily_specials_chance": "1.5")",
               "Dungeons0-3: Error in daily_specials_chance: 1.5"},
        BadRow{"StepsWithAThousandsSeparator", "Dungeons0",
               R"("road_part_id": 2, "task_all": "1-Apple", "obstacle_id": "hedge", "steps": "1,000")",
               "Dungeons0-3: Error in steps: 1,000"},
        BadRow{"UnknownDailySpecial", "Dungeons0", R"("daily_specials": "3-Nothing")",
               "Dungeons0-3: Error in daily_specials: 3-Nothing"},
        BadRow{"UnknownPrizeItem", "Dungeons0", R"("dungeon_id": "d2", "dungeon_reward": "1-Apple,2-Nothing")",
               "Dungeons0-3: Error in dungeon_reward: 1-Apple,2-Nothing"},
        BadRow{"DungeonWithoutAPrize", "Dungeons0", R"("dungeon_id": "d2")",
               "Dungeons0-3: Error in dungeon_reward: no prize for dungeon d2"},
        BadRow{"TableOfNoEvent", "Dungeons7", R"("daily_specials": "3-Apple")", "Dungeons7: no dungeon event"},
        BadRow{"TableNamingNoEvent", "Dungeons", R"("daily_specials": "3-Apple")", "Dungeons: no dungeon event"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tools::Import::MiniGames
