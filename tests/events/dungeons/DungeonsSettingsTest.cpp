/*
 * Exercises the dungeon rules directly on settings structs, without a running scene: prizes and
 * road prices by level, validation, loading from a package, road choice and golden room rolls.
 * Most tests take the valid test configuration or one dungeon of it, change the few values under
 * test and compare the exact result. The golden room tests also share a seeded random source,
 * which their fixture installs globally and removes again.
 */
#include "events/dungeons/DungeonsTestSettings.h"

#include "events/dungeons/DungeonRoads.h"
#include "events/dungeons/DungeonsSettings.h"

#include "common/RandomHelper.h"

#include "BuildPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace dungeonstest;

// Both ends of a range are inclusive, and list order settles an overlap: level 5 lies in 3-5 and
// in 5-9, and the first entry gives Apple. Levels 2 and 10 lie outside both, so they get the plain
// Emerald.
TEST(DungeonsSettings, PrizeTakesTheFirstLevelRangeHoldingTheLevelElseThePlainPrize) {
    S::DungeonSettings dungeon;
    dungeon.rewards = {{EnumItemType::Emerald, 1}};
    dungeon.rewardDependentFromLevel = {{3, 5, {{EnumItemType::Apple, 1}}}, {5, 9, {{EnumItemType::Herb, 1}}}};
    const struct {
        int32_t level;
        EnumItemType expected;
    } cases[] = {{2, EnumItemType::Emerald}, {3, EnumItemType::Apple}, {5, EnumItemType::Apple},
                 {6, EnumItemType::Herb},    {9, EnumItemType::Herb},  {10, EnumItemType::Emerald}};
    for (const auto& c : cases)
        EXPECT_EQ(dungeon.GetReward(c.level).front().type, c.expected) << c.level;
    // Level 4 was inside the first range, so Emerald can now only come from the plain prize.
    dungeon.rewardDependentFromLevel.clear();
    EXPECT_EQ(dungeon.GetReward(4).front().type, EnumItemType::Emerald);
}

// Item and tools are looked up separately. Level 12 finds a 12-13 item (Apple 3) but no 12-13
// tools, so the tools alone fall back to the "All" entry (Key 3).
TEST(DungeonsSettings, RoadPriceFollowsTheLevelBracketItemAndToolsEachFallingBackOnItsOwn) {
    S::DungeonPartSettings part;
    part.taskLevelsAll = {EnumItemType::Apple, 4};
    part.taskLevels_12_13 = {EnumItemType::Apple, 3};
    part.toolsLevelsAll = {EnumTool::Key, 3};
    part.toolsLevels_7_11 = {EnumTool::Axe, 1};
    const struct {
        int32_t level;
        ItemTypeAndLevel item;
        GoldenTools::Data::ToolsAmount tools;
    } cases[] = {
        // Below 12: no 7-11 item, so the "All" item, with the 7-11 tools.
        {11, {EnumItemType::Apple, 4}, {EnumTool::Axe, 1}},
        {12, {EnumItemType::Apple, 3}, {EnumTool::Key, 3}},
        {13, {EnumItemType::Apple, 3}, {EnumTool::Key, 3}},
        {14, {EnumItemType::Apple, 4}, {EnumTool::Key, 3}},
    };
    for (const auto& c : cases) {
        const Dungeons::Rules::RoadPrice price = Dungeons::Rules::PriceForLevel(part, c.level);
        EXPECT_EQ(price.item, c.item) << c.level;
        EXPECT_EQ(price.tools, c.tools) << c.level;
    }
}

// The untouched settings are checked first, so each message below stems from the one change made
// to a fresh copy. Messages are compared whole, index path included. The tools road is
// dungeonsParts[3] because Dungeon() appends the Hard part after two Easy and one Medium.
// dailyRewardChance is a fraction from 0 to 1, unlike the golden room's chances, where 100 means
// certain.
TEST(DungeonsSettings, BrokenSettingsAreRefusedNamingTheEntry) {
    EXPECT_EQ(S::ValidateDungeonsSettings(Settings()), "");
    const struct {
        std::function<void(S::DungeonsSettings&)> breakIt;
        std::string message;
    } cases[] = {
        {[](auto& s) { s.events.pop_back(); }, "events: 2 configurations, at least 3 are needed"},
        {[](auto& s) { s.events[1].eventId = 2; }, "events[1]: eventId 2 differs from its index"},
        {[](auto& s) { s.events[2].dailyRewards.clear(); }, "events[2]: no dailyRewards"},
        {[](auto& s) { s.events[0].dungeons.clear(); }, "events[0]: no dungeons"},
        {[](auto& s) { s.events[1].dungeons[1].dungeonsParts[1].roadPartId = 3; },
         "events[1].dungeons[1].dungeonsParts[1]: the Easy road has roadPartId 3, 2 was expected"},
        {[](auto& s) {
             std::erase_if(s.events[0].dungeons[0].dungeonsParts,
                           [](const auto& p) { return p.roadType == EnumRoadType::Medium; });
         },
         "events[0].dungeons[0] (\"e0-1\"): no Medium road"},
        {[](auto& s) { s.goldenRewards.clear(); },
         "events[0].dungeons[0].dungeonsParts[3]: the tools road's obstacle 16 has no goldenRewards table"},
        {[](auto& s) { s.events[0].dungeons[0].dungeonsParts[0].dailyRewardChance = 25; },
         "events[0].dungeons[0].dungeonsParts[0]: dailyRewardChance 25 is not between 0 and 1"},
        {[](auto& s) { s.stepsForDungeonComplete = 0; }, "stepsForDungeonComplete: must be above 0"},
    };
    for (const auto& c : cases) {
        S::DungeonsSettings settings = Settings();
        c.breakIt(settings);
        EXPECT_EQ(S::ValidateDungeonsSettings(settings), c.message);
    }
}

TEST(DungeonsSettings, PackagedSettingsKeepEveryRule) {
    std::ifstream file(std::string(MERGE_SOURCE_DATA_DIR) + "/" + S::DungeonsSettings::PackagedPath);
    std::stringstream text;
    text << file.rdbuf();
    S::DungeonsSettings settings;
    std::string error;
    // A parse failure ends the test here with the parser's error, so validation runs only on
    // settings that were read completely.
    ASSERT_TRUE(platform::json::FromJson(text.str(), settings, &error)) << error;
    EXPECT_EQ(S::ValidateDungeonsSettings(settings), "");
}

TEST(DungeonsSettings, MissingBrokenOrUnreadableSettingsLeaveTheGameWithoutTheEvent) {
    TempFolder folder;
    // An ofstream does not create folders; without this one the writes below would fail silently.
    std::filesystem::create_directories(folder.Path() / "settings");
    const platform::PackagedData package(folder.Path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read. Each write replaces the previous file.
    const auto write = [&](const std::string& text) {
        std::ofstream(folder.Path() / S::DungeonsSettings::PackagedPath) << text;
    };
    platform::LogCapture log;
    EXPECT_FALSE(S::ReadDungeonsSettings(package).valid);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "are missing"));
    write("{\"events\": ");
    EXPECT_FALSE(S::ReadDungeonsSettings(package).valid);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "are unreadable"));
    // This file parses, but breaks a rule: the event at index 2 carries id 7. Reading must
    // therefore validate as well as parse.
    S::DungeonsSettings broken = Settings();
    broken.events[2].eventId = 7;
    write(platform::json::ToPlainJson(broken));
    EXPECT_FALSE(S::ReadDungeonsSettings(package).valid);
    EXPECT_TRUE(
        log.Has(platform::LogLevel::Error, "events[2]: eventId 7 differs from its index; the game runs without"));
    // The same package object served the failed reads, so an earlier failure must not stick.
    write(platform::json::ToPlainJson(Settings()));
    const S::LoadedDungeonsSettings loaded = S::ReadDungeonsSettings(package);
    EXPECT_TRUE(loaded.valid);
    EXPECT_EQ(loaded.settings.events.size(), 3u);
}

// The search starts after prevId, wraps past the highest id and skips passed ids. With 1 passed
// and prevId 3 it wraps to 1, skips it and gives 2; with 1 and 2 passed and prevId 3 it comes back
// to 3, the only one left.
TEST(DungeonRoads, RoadsOfATypeStepThroughTheCandidatesSkippingPassedOnes) {
    S::DungeonSettings dungeon = Dungeon("d");
    dungeon.dungeonsParts.push_back(Part("d", EnumRoadType::Easy, 3, {EnumItemType::Cloak, 3}));
    const struct {
        std::vector<int32_t> passed;
        int32_t prevId;
        int32_t expected;
    } cases[] = {
        {{}, 0, 1}, {{1}, 1, 2}, {{1}, 2, 3}, {{1}, 3, 2}, {{1, 2}, 3, 3}, {{1, 2}, 0, 3}, {{}, 3, 1},
    };
    for (const auto& c : cases) {
        auto road = Dungeons::Rules::ChooseRoad(dungeon, EnumRoadType::Easy, c.passed, c.prevId, 20);
        ASSERT_TRUE(road);
        EXPECT_EQ(road->roadId, c.expected) << c.prevId;
        // Each Easy road asks for a Cloak whose level equals its id, so this proves the price
        // belongs to the chosen road.
        EXPECT_EQ(road->taskItem, (ItemTypeAndLevel{EnumItemType::Cloak, c.expected}));
        EXPECT_EQ(road->taskToolsAmount.tool, EnumTool::None);
    }
    auto hard = Dungeons::Rules::ChooseRoad(dungeon, EnumRoadType::Hard, {}, 0, 20);
    ASSERT_TRUE(hard);
    EXPECT_TRUE(hard->taskItem.IsEmpty());
    EXPECT_EQ(hard->taskToolsAmount, (GoldenTools::Data::ToolsAmount{EnumTool::Axe, 1}));
}

class GoldenRoomTest : public ::testing::Test {
protected:
    // RandomHelper is given a pointer to this fixture's member, so the destructor must clear it
    // before the member dies. Each test gets a new fixture and starts from the same seed.
    GoldenRoomTest() { Helpers::RandomHelper::SetSource(&random); }
    ~GoldenRoomTest() override { Helpers::RandomHelper::SetSource(nullptr); }
    platform::Random random{45};
};

TEST_F(GoldenRoomTest, CertainRollsFillTheRoomAndImpossibleOnesLeaveItEmpty) {
    S::DungeonGoldenRewardSettings table = Settings().goldenRewards.front();
    table.stand2Chance = 100;
    table.itemsChancesAtStand2 = {{{EnumItemType::Herb, 2}, 1}, {{EnumItemType::Mortar, 1}, 1}};
    // The mortar is locked: stand 2 always gives the herb.
    const auto unlocked = [](const ItemTypeAndLevel& item) { return item.type != EnumItemType::Mortar; };
    for (int i = 0; i < 20; ++i) {
        const Dungeons::Data::DungeonRoomRewards room = Dungeons::Rules::RollGoldenRoom(table, unlocked);
        EXPECT_EQ(room.energy, 7);
        EXPECT_EQ(room.coins, 15);
        // Items come in stand order, so index 1 is stand 2; the assert keeps that access in range.
        ASSERT_EQ(room.items.size(), 2u);
        EXPECT_EQ(room.items[1], (ItemTypeAndLevel{EnumItemType::Herb, 2}));
    }
    table.energyChance = table.coinsChance = table.stand1Chance = table.stand2Chance = 0;
    const Dungeons::Data::DungeonRoomRewards empty = Dungeons::Rules::RollGoldenRoom(table, unlocked);
    EXPECT_EQ(empty.energy, 0);
    EXPECT_EQ(empty.coins, 0);
    EXPECT_TRUE(empty.items.empty());
}

// Stand 1 has a chance of 100, yet the filter rejects its only item: the stand is left out instead
// of giving a locked item.
TEST_F(GoldenRoomTest, AStandWhoseItemsAreAllLockedStaysEmpty) {
    S::DungeonGoldenRewardSettings table = Settings().goldenRewards.front();
    const Dungeons::Data::DungeonRoomRewards room =
        Dungeons::Rules::RollGoldenRoom(table, [](const ItemTypeAndLevel&) { return false; });
    EXPECT_TRUE(room.items.empty());
}

TEST_F(GoldenRoomTest, WeightedRollsFollowTheSeededSource) {
    S::DungeonGoldenRewardSettings table = Settings().goldenRewards.front();
    table.energyChance = 50;
    table.energyQuantitiesChances = {{5, 3}, {10, 1}};
    std::vector<int32_t> first;
    for (int i = 0; i < 12; ++i)
        first.push_back(Dungeons::Rules::RollGoldenRoom(table, {}).energy);
    // Seeding with the fixture's own value restarts the sequence, so the second dozen must repeat
    // the first.
    random.Seed(45);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Dungeons::Rules::RollGoldenRoom(table, {}).energy, first[static_cast<std::size_t>(i)]);
    // Half the rolls should give no energy, and 3 in 8 should give 5. A 10 comes only once in 8,
    // so twelve rolls can easily miss it and it is not asserted.
    EXPECT_NE(std::count(first.begin(), first.end(), 0), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 5), 0);
}

} // namespace
