/*
 * Tests the two bakery parsers, one for the menus and one for the start tasks, which both store
 * into the single BakerySettings file. The fixture first copies the repository's version, a test
 * parses its rows, and Read loads the outcome for comparison. Successful runs must keep the fields
 * of other tables, and failed runs must leave the text unchanged.
 */
#include "import/parsers/story/BakeryParsers.h"

#include "ImportFixture.h"

namespace Tools::Import::Story {
namespace {

using Bakery::Settings::BakerySettings;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

class BakeryParserTest : public Testing::ImportFixture {
protected:
    // Gives the parsers a filled record to start from; without it the check that menuRewards is
    // kept would have nothing to find.
    BakeryParserTest() { CopyFromRepository(BakerySettings::PackagedPath); }
    BakerySettings Read() {
        BakerySettings settings;
        store.Read(BakerySettings::PackagedPath, settings, log);
        return settings;
    }
};

// A menu opens where a row has both a level and a task. The row {"menu": 2, "task": ""} therefore
// opens nothing, and menu 2 starts one row later with 2-Bun.
TEST_F(BakeryParserTest, MenusOpenOnARowWithALevelAndTakeTheRowsBelow) {
    BakeryMenusParser parser;
    ASSERT_TRUE(Parse(parser, "BakeryMenus", R"([
        {"menu": 1, "task": "1-Bun", "points": 2, "exp": 3, "coins": 4, "chance": 40},
        {"menu": 0, "task": "1-Cake", "points": "3", "exp": 3, "coins": 4, "chance": 38},
        {"menu": 2, "task": ""},
        {"menu": 2, "task": "2-Bun", "points": 5, "exp": 6, "coins": 7, "chance": 10}])"))
        << LogText();
    const BakerySettings settings = Read();
    ASSERT_EQ(settings.menus.size(), 2u); // the level row without a task opens no menu
    EXPECT_EQ(settings.menus[0].level, 1);
    ASSERT_EQ(settings.menus[0].tasks.size(), 2u);
    // Level 0 counts as no level, so 1-Cake joins menu 1 and does not open a menu 0.
    EXPECT_EQ(settings.menus[0].tasks[1].task, ItemTypeAndLevel(EnumItemType::Cake, 1));
    EXPECT_EQ(settings.menus[0].tasks[1].rewardPoints, 3);
    EXPECT_EQ(settings.menus[1].level, 2);
    EXPECT_EQ(settings.menus[1].tasks[0].chance, 10);
    EXPECT_FALSE(settings.menuRewards.empty()); // fields of the other tables are kept
}

// The four columns are read independently. An empty string, a null and an absent key all mean an
// empty cell.
TEST_F(BakeryParserTest, StartTasksAndTheFixedTasksOfMenusThreeToFive) {
    BakeryStartTasksParser parser;
    ASSERT_TRUE(Parse(parser, "BakeryStartTasks", R"([
        {"task": "1-Bun", "menu_3": "3-Bun", "menu_4": "4-Bun", "menu_5": "4-Cake"},
        {"task": "", "menu_3": "2-Cake", "menu_4": "", "menu_5": null},
        {"task": "1-Cake"}])"))
        << LogText();
    const BakerySettings settings = Read();
    EXPECT_EQ(settings.startTasks,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Bun, 1}, {EnumItemType::Cake, 1}}));
    // menu_3 has two filled cells and menu_4 and menu_5 one each: 3-Bun, 2-Cake, 4-Bun, 4-Cake.
    ASSERT_EQ(settings.staticTasks.size(), 4u);
    // Menu 3's tasks first, then 4's, then 5's, each in row order.
    EXPECT_EQ(settings.staticTasks[0].menuLevel, 3);
    EXPECT_EQ(settings.staticTasks[1].taskItem, ItemTypeAndLevel(EnumItemType::Cake, 2));
    EXPECT_EQ(settings.staticTasks[2].menuLevel, 4);
    EXPECT_EQ(settings.staticTasks[3].menuLevel, 5);
    EXPECT_EQ(settings.staticTasks[3].taskItem, ItemTypeAndLevel(EnumItemType::Cake, 4));
}

TEST_F(BakeryParserTest, ABadRowIsNamedAndTheSettingsStayAsTheyWere) {
    struct Case {
        // True runs the menus parser, false the start tasks parser.
        bool menus;
        const char* rows;
        const char* message;
    };
    // The first object is row 2. A level must come before the first task, since there is no menu
    // above to take it. In the start table, a bad cell in the task column and one in a menu column
    // give messages of different form; the second carries its row at the end. Several tables have
    // a good row before the bad one, so a parser that stored rows as it read them would be caught.
    const std::vector<Case> cases = {
        {true, R"([{"menu": 1, "task": "1-Bun"}, {"task": "1-Wizard"}])", "B-3: Error in task: 1-Wizard"},
        {true, R"([{"menu": 1, "task": "x-Bun"}])", "B-2: Error in task: x-Bun"},
        {true, R"([{"task": "1-Bun"}])", "B-2: Error in menu: a task before the first menu"},
        {true, R"([{"menu": 1, "task": "1-Bun", "chance": "0,5"}])", "B-2: Error in chance: 0,5"},
        {false, R"([{"task": "1-Bun"}, {"task": "Bun"}])", "B-3: Error in task: Bun"},
        {false, R"([{"task": "1-Bun", "menu_4": "1-Bun"}, {"menu_4": "9"}])",
         "B: Error in Parsing table: B, parameter: menu_4, value cant be parsed: 9 (row 3)"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.rows);
        // Taken before parsing, as the reference for the last check of the loop.
        const std::string before = Text(BakerySettings::PackagedPath);
        std::unique_ptr<TableParser> parser;
        if (bad.menus)
            parser = std::make_unique<BakeryMenusParser>();
        else
            parser = std::make_unique<BakeryStartTasksParser>();
        EXPECT_FALSE(Parse(*parser, "B", bad.rows));
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        EXPECT_EQ(Text(BakerySettings::PackagedPath), before);
    }
}

} // namespace
} // namespace Tools::Import::Story
