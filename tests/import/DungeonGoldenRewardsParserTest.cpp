/*
 * Checks how DungeonGoldenRewardsParser turns a table of obstacles, contents and quantities into
 * the golden rewards of the dungeons settings file. Rows depend on those above them: an empty
 * obstacle or content cell continues the current one, so the order of rows decides where an
 * outcome lands. One test traces a good table through the written file, and a parameterized one
 * expects bad rows to be logged and the file to stay as it was. Both start from a copy of the
 * packaged settings and read the outcome back from the store.
 */
#include "ImportFixture.h"

#include "events/dungeons/DungeonsSettings.h"
#include "import/parsers/minigames/DungeonParsers.h"

namespace Tools::Import::MiniGames {
namespace {

using namespace Dungeons::Settings;
using Dungeons::Data::EnumObstacle;
using Items::Data::EnumItemType;

constexpr const char* File = "settings/DungeonsSettings.json";

class GoldenRewardsTableTest : public Testing::ImportFixture {
protected:
    GoldenRewardsTableTest() { CopyFromRepository(File); }
    DungeonsSettings Written() {
        DungeonsSettings settings;
        // EXPECT rather than ASSERT, since the ASSERT macros can only be used in functions that
        // return void. After a failed read the test is marked as failed but goes on with the
        // settings as they are.
        EXPECT_TRUE(store.Read(File, settings, log));
        return settings;
    }
};

// Turns the list into standard pairs, which GoogleTest can compare and print in one go. The
// chances are compared exactly, which works here because small whole numbers have an exact float
// form.
std::vector<std::pair<int, float>> Quantities(const std::vector<QuantityChance>& list) {
    std::vector<std::pair<int, float>> out;
    for (const QuantityChance& q : list)
        out.emplace_back(q.quantity, q.chance);
    return out;
}

TEST_F(GoldenRewardsTableTest, ReplacesTheRoomsPerObstacleWithTheirGroupsAndOutcomes) {
    const DungeonsSettings before = Written();
    DungeonGoldenRewardsParser parser;
    // For door_1 the first coins group takes 10 and 25, stand 1 takes the elixir, and the 5 below
    // it joins the coins because a plain number is an amount and not an item. The later coins row
    // then starts over with 7, so 10, 25 and 5 are all gone. Case and outer spaces do not matter
    // in obstacle and content.
    ASSERT_TRUE(Parse(parser, "DungeonGoldenRewards", R"([
        {"obstacle": "door_1", "content": "Coins", "content_chance": 70, "quantity": "10", "quantity_chance": 3},
        {"quantity": "25", "quantity_chance": 1},
        {"content": " stand 1 ", "content_chance": 80, "quantity": "2-Elixir", "quantity_chance": 2},
        {"quantity": "5", "quantity_chance": 1},
        {"content": "energy", "content_chance": 40, "quantity": "3", "quantity_chance": 1},
        {"content": "coins", "content_chance": 50, "quantity": "7", "quantity_chance": 1},
        {"obstacle": "LOCK", "content": "stand 3", "content_chance": 20, "quantity": "1-Emerald", "quantity_chance": 1}
    ])"))
        << LogText();
    const DungeonsSettings settings = Written();
    // The size counts the whole list, so no golden reward from the packaged file may remain beside
    // the two obstacles of the table.
    ASSERT_EQ(settings.goldenRewards.size(), 2u);
    const DungeonGoldenRewardSettings& door = settings.goldenRewards[0];
    EXPECT_EQ(door.obstacle, EnumObstacle::Door1);
    EXPECT_FLOAT_EQ(door.coinsChance, 50) << "a second coins group replaces the first";
    EXPECT_EQ(Quantities(door.coinsQuantitiesChances), (std::vector<std::pair<int, float>>{{7, 1}}));
    EXPECT_FLOAT_EQ(door.energyChance, 40);
    EXPECT_EQ(Quantities(door.energyQuantitiesChances), (std::vector<std::pair<int, float>>{{3, 1}}));
    EXPECT_FLOAT_EQ(door.stand1Chance, 80);
    ASSERT_EQ(door.itemsChancesAtStand1.size(), 1u) << "an amount under a stand goes to the coins above";
    EXPECT_EQ(door.itemsChancesAtStand1[0].item, ItemTypeAndLevel(EnumItemType::Elixir, 2));
    EXPECT_FLOAT_EQ(door.itemsChancesAtStand1[0].chance, 2);
    const DungeonGoldenRewardSettings& lock = settings.goldenRewards[1];
    EXPECT_EQ(lock.obstacle, EnumObstacle::Lock);
    // The coins of door_1 must not leak into the next obstacle, which begins with empty groups.
    EXPECT_TRUE(lock.coinsQuantitiesChances.empty());
    EXPECT_FLOAT_EQ(lock.stand3Chance, 20);
    ASSERT_EQ(lock.itemsChancesAtStand3.size(), 1u);
    EXPECT_EQ(lock.itemsChancesAtStand3[0].item, ItemTypeAndLevel(EnumItemType::Emerald, 1));
    EXPECT_EQ(settings.events.size(), before.events.size()) << "nothing but the golden rooms changes";
    EXPECT_EQ(settings.events[0].dungeons.size(), before.events[0].dungeons.size());
}

// One failing table: name becomes the suffix of the test's name, rows holds the JSON objects
// without the enclosing brackets, and message is the log text expected.
struct BadRow {
    const char* name;
    std::string rows;
    std::string message;
};
// GoogleTest finds this through the namespace of BadRow and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const BadRow& c, std::ostream* os) { *os << c.name; }


// Takes over the copied settings file from the table fixture. GoogleTest builds a new fixture
// object for each parameter, so the cases do not share one.
class GoldenRewardsBadRowTest : public GoldenRewardsTableTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(GoldenRewardsBadRowTest, IsLoggedWithItsRowAndTheTableWritesNothing) {
    const BadRow& c = GetParam();
    const std::string before = Text(File);
    DungeonGoldenRewardsParser parser;
    EXPECT_FALSE(Parse(parser, "Golden", "[" + c.rows + "]"));
    EXPECT_TRUE(Logged(c.message)) << LogText();
    EXPECT_EQ(Text(File), before);
}

// The first data row counts as 2, so an error in the second object is reported as Golden-3. The
// last case fails on its first row, hence Golden-2. The lambda names the tests after the cases
// instead of numbering them; names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cells, GoldenRewardsBadRowTest,
    ::testing::Values(
        BadRow{"UnknownObstacle", R"({"obstacle": "hedge"}, {"obstacle": "dragon"})",
               "Golden-3: Error in obstacle: dragon"},
        BadRow{"UnknownContent", R"({"obstacle": "hedge"}, {"content": "gems", "content_chance": 5})",
               "Golden-3: Error in content: gems"},
        BadRow{"ChanceAboveAHundred", R"({"obstacle": "hedge"}, {"content": "coins", "content_chance": 150})",
               "Golden-3: Error in content_chance: 150"},
        BadRow{"UnknownItem", R"({"obstacle": "hedge", "content": "stand 1"}, {"quantity": "1-Nothing"})",
               "Golden-3: Error in quantity: 1-Nothing"},
        BadRow{"AmountWithAThousandsSeparator", R"({"obstacle": "hedge", "content": "coins"}, {"quantity": "1,000"})",
               "Golden-3: Error in quantity: 1,000"},
        BadRow{"WeightNotAWholeNumber",
               R"({"obstacle": "hedge", "content": "coins"}, {"quantity": "5", "quantity_chance": "0.5"})",
               "Golden-3: Error in quantity_chance: 0.5"},
        BadRow{"ItemBeforeAnyStand", R"({"obstacle": "hedge", "content": "coins"}, {"quantity": "2-Elixir"})",
               "Golden-3: Error in quantity: 2-Elixir (an item before any stand)"},
        BadRow{"OutcomeOfTheObstacleBefore",
               R"({"obstacle": "hedge", "content": "coins"}, {"obstacle": "lock", "quantity": "5"})",
               "Golden-3: Error in quantity: 5 (an amount before any coins or energy)"},
        BadRow{"RewardAboveTheFirstObstacle", R"({"content": "coins"}, {"obstacle": "hedge"})",
               "Golden-2: Error in obstacle: a golden reward above the first obstacle"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tools::Import::MiniGames
