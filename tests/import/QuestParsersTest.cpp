/*
 * Runs the quest table parsers on small JSON tables and checks the files they write, plus the
 * converter for level bodies on its own. Fixture tests start from copies of the repository's
 * files, feed rows to Parse and read the result back through the store or the quest library.
 * Failing tables follow one pattern: keep the file's text, parse, find the message in the log,
 * compare the text again. The settings file holds several quest lists and a joined one, so the
 * tests also check what an import must leave alone.
 */
#include "import/parsers/items/QuestTables.h"

#include "meta/tasks/QuestsDatabase.h"

#include "ImportFixture.h"

#include <nlohmann/json.hpp>

namespace Tools::Import {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Quests::Settings::QuestSettings;
using Quests::Settings::QuestsSettings;
using Room::Data::EnumCharacter;

// The level must fit in 16 bits, so 65535 is read and 65536 is refused instead of wrapping to 0.
// Text after a second underscore is ignored, as in level_3_extra, while the prefix is
// case-sensitive, unlike item and character names in the tables below.
TEST(ReachLevelQuestDataConverterTest, ReadsLevelBodies) {
    const struct {
        const char* text;
        bool ok;
        uint16_t level;
    } cases[] = {
        {"level_12", true, 12},   {"level_65535", true, 65535}, {"level_3_extra", true, 3},
        {"level_65536", false, 0}, {"level_-1", false, 0},      {"Level_3", false, 0},
        {"level", false, 0},       {"level_1,000", false, 0},   {"2-Apple", false, 0},
    };
    const ReachLevelQuestDataConverter converter;
    for (const auto& c : cases) {
        QuestReachLevel result;
        EXPECT_EQ(converter.TryConvert(c.text, result), c.ok) << c.text;
        EXPECT_EQ(result.levelRequired, c.level) << c.text;
    }
}

class QuestTablesTest : public Testing::ImportFixture {
protected:
    // GoogleTest constructs the fixture anew for each test, so the files are copied again and an
    // import in one test does not feed the next.
    QuestTablesTest() {
        CopyFromRepository("Quests/QuestsSettings.json");
        CopyFromRepository(QuestsTableParser::FilePath);
    }
    // Reads the file again at each call, so values taken before and after a parse are separate
    // snapshots. EXPECT_TRUE is used because the ASSERT macros can't be used in a function that
    // returns a value.
    QuestsSettings Settings() {
        QuestsSettings settings;
        EXPECT_TRUE(store.Read(QuestsSettings::PackagedPath, settings, log));
        return settings;
    }
};

// The two rows cover both kinds of body. In q1, 2-Apple means Apple at level 2, and the lower-case
// herb and girl still match their enum names; in q2, level_12 becomes a reach-level part instead
// of an item list.
TEST_F(QuestTablesTest, TheQuestFileIsWrittenInTheFormTheQuestLibraryReads) {
    QuestsTableParser parser;
    ASSERT_TRUE(Parse(parser, "Quests", R"([
        {"id": "q1", "body": "2-Apple,1-herb", "character": "girl", "experience": 15, "reward": "3-Bean"},
        {"id": "q2", "body": "level_12", "character": "Chimney", "experience": "", "reward": ""}
    ])")) << LogText();
    Tasks::QuestsDatabase database;
    // The library's reader takes just the data member of the written object. Bad JSON or a missing
    // data key throws, which ends the test here.
    ASSERT_NO_THROW(Tasks::from_json(nlohmann::json::parse(Text(QuestsTableParser::FilePath)).at("data"), database));
    ASSERT_EQ(database.quests.size(), 2u);

    const Tasks::Quest& first = *database.quests.at("q1");
    std::shared_ptr<const Tasks::QuestItemsRequiredData> items;
    ASSERT_TRUE(first.TryGetData(items));
    // The inner parentheses are needed: the preprocessor splits macro arguments at commas inside
    // braces, but not inside parentheses.
    EXPECT_EQ(items->Items(), (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}, {EnumItemType::Herb, 1}}));
    std::shared_ptr<const Tasks::QuestCharacterData> character;
    ASSERT_TRUE(first.TryGetData(character));
    EXPECT_EQ(character->Character(), EnumCharacter::Girl);
    std::shared_ptr<const Tasks::QuestExperienceRewardData> xp;
    ASSERT_TRUE(first.TryGetData(xp));
    EXPECT_EQ(xp->Xp(), 15);
    std::shared_ptr<const Tasks::QuestItemRewardData> reward;
    ASSERT_TRUE(first.TryGetData(reward));
    EXPECT_EQ(reward->RewardableItem(), (ItemTypeAndLevel{EnumItemType::Bean, 3}));

    const Tasks::Quest& second = *database.quests.at("q2");
    std::shared_ptr<const Tasks::QuestReachLevelData> level;
    ASSERT_TRUE(second.TryGetData(level));
    EXPECT_EQ(level->LevelRequired(), 12);
    EXPECT_FALSE(second.TryGetData(items));
    ASSERT_TRUE(second.TryGetData(reward)) << "an empty reward is still a reward part, of nothing";
    EXPECT_EQ(reward->RewardableItem().type, EnumItemType::None);
}

// One failing table and the text that must turn up in the log.
struct BadTable {
    const char* rows;
    const char* message;
};

// Row numbers in the messages count the header as row 1, so the repeated q1, the second record, is
// row 3. An absent reward key is an error, while an empty reward is accepted. An experience of
// 1,000 is refused rather than read as 1 or 1000.
TEST_F(QuestTablesTest, ABadQuestRowIsNamedAndTheFileStaysAsItWas) {
    const BadTable cases[] = {
        {R"([{"id": "q1", "body": "1-Apple", "character": "Girl", "experience": 1, "reward": ""},
             {"id": "", "body": "1-Apple", "character": "Girl", "experience": 1, "reward": ""}])",
         "id can't be empty. Exception on config line 3"},
        {R"([{"id": "q1", "body": "1-Apple,1-Nothing,2-Herb", "character": "Girl", "experience": 1, "reward": ""}])",
         "Invalid body at index 2"},
        {R"([{"id": "q1", "body": "1-Apple", "character": "Nobody", "experience": 1, "reward": ""}])",
         "Invalid character name at index 2"},
        {R"([{"id": "q1", "body": "1-Apple", "character": "Girl", "experience": "1,000", "reward": ""}])",
         "Quests-q1: Error in experience: 1,000"},
        {R"([{"id": "q1", "body": "1-Apple", "character": "Girl", "experience": 1, "reward": "1-Nothing"}])",
         "Quests-q1: Error in reward: 1-Nothing"},
        {R"([{"id": "q1", "body": "1-Apple", "character": "Girl", "experience": 1, "reward": ""},
             {"id": "q1", "body": "1-Apple", "character": "Girl", "experience": 1, "reward": ""}])",
         "a second quest \"q1\" in row 3"},
        {R"([{"id": "q1", "body": "1-Apple", "character": "Girl", "experience": 1}])", "the column \"reward\" is missing"},
    };
    const std::string before = Text(QuestsTableParser::FilePath);
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        QuestsTableParser parser;
        EXPECT_FALSE(Parse(parser, "Quests", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text(QuestsTableParser::FilePath), before);
    }
}

// An order without an id belongs to the pack above it and shares its levels and name. The counter
// runs within a pack and the empty row takes no number: the second row gives daily_p1_2, the
// fourth daily_p1_3, and p2 starts again at daily_p2_1.
TEST_F(QuestTablesTest, DailyOrdersAreNumberedInTheirPackAndJoinTheMainQuests) {
    const QuestsSettings before = Settings();
    // front() on an empty vector is undefined, so the later comparison of the first quests needs
    // this to stop the test early.
    ASSERT_FALSE(before.mainQuests.empty());
    DailyQuestsParser parser;
    ASSERT_TRUE(Parse(parser, "DailyQuests", R"([
        {"id": "p1", "levels": "5-10", "pack": "morning", "items": "2-Apple", "apples": "1"},
        {"items": "1-Herb,2-Herb", "apples": "1, 2"},
        {},
        {"items": "3-Apple", "apples": "2-Bean"},
        {"id": "p2", "levels": "7", "pack": "evening", "items": "1-Bean"}
    ])")) << LogText();
    const QuestsSettings after = Settings();
    ASSERT_EQ(after.dailyQuests.size(), 4u);
    const QuestSettings& second = after.dailyQuests[1];
    EXPECT_EQ(second.questId, "daily_p1_2");
    EXPECT_EQ(second.id, "p1");
    EXPECT_EQ(second.pack, "morning");
    EXPECT_TRUE(second.isDaily);
    EXPECT_EQ(second.type, Quests::Data::EnumQuestType::Order);
    EXPECT_EQ(second.character, EnumCharacter::Chimney);
    EXPECT_EQ(second.text, DailyQuestsParser::DailyOrderText);
    EXPECT_EQ(second.playerLevelsRange, (Common::Vec2Int{5, 10}));
    EXPECT_EQ(second.body, (std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 1}, {EnumItemType::Herb, 2}}));
    // A bare number in apples is a level of Apple, so "1, 2" gives Apple 1 and Apple 2, with the
    // space ignored. A full name overrides that: 2-Bean in the fourth row pays Bean at level 2.
    EXPECT_EQ(second.rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Apple, 2}}));
    EXPECT_EQ(after.dailyQuests[2].questId, "daily_p1_3");
    EXPECT_EQ(after.dailyQuests[2].rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Bean, 2}}));
    EXPECT_EQ(after.dailyQuests[3].questId, "daily_p2_1");
    // A single number serves as both ends of the range.
    EXPECT_EQ(after.dailyQuests[3].playerLevelsRange, (Common::Vec2Int{7, 7}));

    EXPECT_EQ(after.mainQuests.size(), before.mainQuests.size());
    ASSERT_EQ(after.quests.size(), before.mainQuests.size() + 4);
    EXPECT_EQ(after.quests.front().questId, before.mainQuests.front().questId);
    EXPECT_EQ(after.quests.back().questId, "daily_p2_1");
}

// The message uses the generated quest id, so an error in a row without an id can still be found:
// the second row of p1 is daily_p1_2. A range such as 9-4 is refused, not swapped.
TEST_F(QuestTablesTest, ABadDailyOrderIsNamedByItsQuestAndNothingIsWritten) {
    const BadTable cases[] = {
        {R"([{"id": "p1", "pack": "m", "items": "2-Apple"}, {"items": "1-Nothing"}])",
         "DailyQuests-daily_p1_2: Error in items: 1-Nothing"},
        {R"([{"id": "p1", "pack": "m", "items": ""}])", "DailyQuests-daily_p1_1: Error in items: "},
        {R"([{"id": "p1", "pack": "m", "items": "2-Apple", "apples": "2-Nothing"}])",
         "DailyQuests-daily_p1_1: Error in apples: 2-Nothing"},
        {R"([{"id": "p1", "levels": "a-b", "pack": "m", "items": "2-Apple"}])", "is no integer"},
        {R"([{"id": "p1", "levels": "9-4", "pack": "m", "items": "2-Apple"}])", "the levels \"9-4\" end below their start"},
    };
    const std::string before = Text(QuestsSettings::PackagedPath);
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        DailyQuestsParser parser;
        EXPECT_FALSE(Parse(parser, "DailyQuests", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text(QuestsSettings::PackagedPath), before);
    }
}

// The number before the dash is a level for an item but an amount for a tool: 2-Apple is Apple at
// level 2, 3-AXE is three axes. Tool names match in any case, and the row without an id takes b1
// from the row above.
TEST_F(QuestTablesTest, OrdersRewardsPayAnItemOrGoldenTools) {
    OrdersRewardsParser parser;
    ASSERT_TRUE(Parse(parser, "OrdersRewards", R"([
        {"id": "b1", "day": 1, "reward_or_tool": "2-Apple"},
        {"day": 2, "reward_or_tool": "3-AXE"},
        {"id": "b2", "day": 1, "reward_or_tool": "1-key"}
    ])")) << LogText();
    const auto rewards = Settings().ordersRewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].reward, (ItemTypeAndLevel{EnumItemType::Apple, 2}));
    EXPECT_EQ(rewards[1].id, "b1");
    EXPECT_EQ(rewards[1].day, 2);
    EXPECT_EQ(rewards[1].reward.type, EnumItemType::None);
    EXPECT_EQ(rewards[1].toolsAmounts, (GoldenTools::Data::ToolsAmount{3, GoldenTools::Data::EnumTool::Axe}));
    EXPECT_EQ(rewards[2].id, "b2");
    EXPECT_EQ(rewards[2].toolsAmounts.tool, GoldenTools::Data::EnumTool::Key);

    // Taken after the good import, so the failures below must leave the new rewards in place.
    // hammer is neither an item nor a known tool; x-axe names a tool but has no readable amount.
    const std::string before = Text(QuestsSettings::PackagedPath);
    EXPECT_FALSE(Parse(parser, "OrdersRewards", R"([{"id": "b1", "day": 3, "reward_or_tool": "2-hammer"}])"));
    EXPECT_TRUE(Logged("OrdersRewards-b1-3: Error in reward: 2-hammer")) << LogText();
    EXPECT_FALSE(Parse(parser, "OrdersRewards", R"([{"id": "b1", "day": 3, "reward_or_tool": "x-axe"}])"));
    EXPECT_EQ(Text(QuestsSettings::PackagedPath), before);
}

TEST_F(QuestTablesTest, MainQuestsParseBalloonsTimesAndWorlds) {
    const QuestsSettings before = Settings();
    QuestsParser parser;
    ASSERT_TRUE(Parse(parser, "MainQuests", R"([
        {"id": "m1", "body": "2-Apple,2-Apple", "type": "task", "character": "cat", "experience": 10,
         "reward": "1-Bean", "text": "quest_m1", "balloons": "1-Herb,2-Herb", "balloon_costs": "15, 20",
         "balloon_costs_with_discount": "9,12", "world": "darkforest", "parameters": "NOT_SHOW_AT_ROOM=day&dusk&night"},
        {"id": "m2", "body": "", "type": "Order", "character": "Meg", "parameters": "other, not_show_at_room"},
        {"id": "m3", "body": "1-Apple", "type": "task", "character": "Girl", "parameters": "not_show_at_room=dusk"}
    ])")) << LogText();
    const QuestsSettings after = Settings();
    ASSERT_EQ(after.mainQuests.size(), 3u);
    const QuestSettings& m1 = after.mainQuests[0];
    EXPECT_EQ(m1.body, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}, {EnumItemType::Apple, 2}}));
    EXPECT_EQ(m1.type, Quests::Data::EnumQuestType::Task);
    EXPECT_EQ(m1.character, EnumCharacter::Cat);
    EXPECT_EQ(m1.world, Worlds::Data::EnumWorld::DarkForest);
    EXPECT_EQ(m1.experience, 10);
    EXPECT_EQ(m1.text, "quest_m1");
    EXPECT_EQ(m1.rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Bean, 1}}));
    EXPECT_EQ(m1.balloons, (std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 1}, {EnumItemType::Herb, 2}}));
    // The price lists run parallel to the balloons: the second balloon, Herb 2, costs 20, or 12
    // with the discount.
    EXPECT_EQ(m1.prices, (std::vector<int32_t>{15, 20}));
    EXPECT_EQ(m1.pricesWithDiscount, (std::vector<int32_t>{9, 12}));
    using Room::Data::EnumTime;
    // Time names are joined by &, and a name that matches no time is dropped without an error, so
    // day&dusk&night leaves Day and Night.
    EXPECT_EQ(m1.notShowAtRoomAtTimes, (std::vector<EnumTime>{EnumTime::Day, EnumTime::Night}));
    const QuestSettings& m2 = after.mainQuests[1];
    // An empty body is accepted here, unlike empty items in a daily order.
    EXPECT_TRUE(m2.body.empty());
    EXPECT_EQ(m2.type, Quests::Data::EnumQuestType::Order);
    EXPECT_EQ(m2.world, Worlds::Data::EnumWorld::Main) << "an empty world is the main one";
    // The parameter without a value stands for all three times, whereas m3, whose only value is
    // the unmatched dusk, ends up with none. The entry named other is skipped.
    EXPECT_EQ(m2.notShowAtRoomAtTimes, (std::vector<EnumTime>{EnumTime::Day, EnumTime::Evening, EnumTime::Night}));
    EXPECT_TRUE(after.mainQuests[2].notShowAtRoomAtTimes.empty());

    // The three new quests replace the old main ones, the daily quests are kept, and the joined
    // list is rebuilt with the main quests first, so m3 sits at index 2.
    ASSERT_EQ(after.quests.size(), 3 + before.dailyQuests.size());
    EXPECT_EQ(after.quests[2].questId, "m3");
    EXPECT_EQ(after.dailyQuests.size(), before.dailyQuests.size());
}

// A list error names just the entry that failed, as 1-Nothing out of 1-Apple,1-Nothing. The three
// balloon lists must have equal lengths, so 2, 2 and 3 fail. With costs of 1,x the message shows
// both prices at the second position, x and 2. An experience error gives the row, where errors in
// body, type or world give the quest id.
TEST_F(QuestTablesTest, ABadMainQuestIsNamedAndNothingIsWritten) {
    const BadTable cases[] = {
        {R"([{"id": "m1", "body": "1-Apple,1-Nothing", "type": "task", "character": "Girl"}])",
         "MainQuests-m1: Error in body: 1-Nothing"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "chore", "character": "Girl"}])", "MainQuests-m1: Error in type: chore"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Nobody"}])",
         "MainQuests-m1: Error in character: Nobody"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Girl", "world": "Moon"}])",
         "MainQuests-m1: Error in world: Moon"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Girl", "reward": "1-Apple,1-Nothing"}])",
         "MainQuests-m1: Error in reward: 1-Nothing"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Girl", "balloons": "1-Herb,2-Herb",
              "balloon_costs": "1,2", "balloon_costs_with_discount": "1,2,3"}])",
         "MainQuests: Parameters quest id = m1 Length Mismatch! \n balloons.Length: 2, balloonsPrices.Length: 2, "
         "balloonsPricesWithDiscount.Length: 3"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Girl", "balloons": "1-Nothing",
              "balloon_costs": "1", "balloon_costs_with_discount": "1"}])",
         "MainQuests-m1: Error in balloon: 1-Nothing"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Girl", "balloons": "1-Herb,2-Herb",
              "balloon_costs": "1,x", "balloon_costs_with_discount": "1,2"}])",
         "MainQuests: Parameter Parse Exception: price: x, priceWithDiscount: 2"},
        {R"([{"id": "m1", "body": "1-Apple", "type": "task", "character": "Girl", "experience": "0,5"}])",
         "MainQuests-2: Error in experience: 0,5"},
    };
    const std::string before = Text(QuestsSettings::PackagedPath);
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        QuestsParser parser;
        EXPECT_FALSE(Parse(parser, "MainQuests", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text(QuestsSettings::PackagedPath), before);
    }
}

} // namespace
} // namespace Tools::Import
