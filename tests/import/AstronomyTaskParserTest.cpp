/*
 * Tests three parsers that write to one shared file, the AstronomyTasksSettings record, where each
 * fills lists of its own. The fixture copies the repository's file before a test starts, the test
 * parses a table, and Read loads the result. Because the file is shared, the tests check two
 * things: that a parser replaces its own part, and that it keeps what belongs to the other tables.
 * Bad tables must leave the whole text as it was.
 */
#include "import/parsers/story/AstronomyTaskParsers.h"

#include "ImportFixture.h"

namespace Tools::Import::Story {
namespace {

using Astronomy::Settings::AstronomyTasksSettings;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

class AstronomyTaskParserTest : public Testing::ImportFixture {
protected:
    // Must run before the first Parse: the check that eventRewards is kept needs a file that
    // already holds some.
    AstronomyTaskParserTest() { CopyFromRepository(AstronomyTasksSettings::PackagedPath); }
    AstronomyTasksSettings Read() {
        AstronomyTasksSettings settings;
        store.Read(AstronomyTasksSettings::PackagedPath, settings, log);
        return settings;
    }
};

// An empty level means the generator of the nearest row above that has one. A generator's weight
// is the sum of its tasks' quantities.
TEST_F(AstronomyTaskParserTest, AGeneratorWrittenOnceAboveItsTasksSumsTheirWeights) {
    AstronomyTaskParser parser;
    ASSERT_TRUE(Parse(parser, "AstronomyTasks", R"([
        {"level": "1-Weather", "task": "1-Wind", "points": 2, "exp": 2, "coins": 5, "quantity": 1},
        {"level": "", "task": "2-Wind", "points": 3, "exp": 3, "coins": 8, "quantity": "1.5"},
        {"level": "", "task": "", "quantity": 9},
        {"level": "1-Maps", "task": "1-Zodiac", "points": 1, "exp": 1, "coins": 1, "quantity": 2}])"))
        << LogText();
    const AstronomyTasksSettings settings = Read();
    // Four rows give three tasks, as the row with an empty task is dropped. The exact count also
    // leaves no room for tasks from the copied file.
    ASSERT_EQ(settings.task.size(), 3u);
    EXPECT_EQ(settings.task[1].generator, ItemTypeAndLevel(EnumItemType::Weather, 1));
    EXPECT_EQ(settings.task[1].item, ItemTypeAndLevel(EnumItemType::Wind, 2));
    EXPECT_FLOAT_EQ(settings.task[1].quantity, 1.5f);
    ASSERT_EQ(settings.weight.size(), 2u);
    // 1 + 1.5 = 2.5; the quantity 9 in the row without a task is not added.
    EXPECT_FLOAT_EQ(settings.weight.at(ItemTypeAndLevel(EnumItemType::Weather, 1)), 2.5f);
    EXPECT_FLOAT_EQ(settings.weight.at(ItemTypeAndLevel(EnumItemType::Maps, 1)), 2.0f);
    EXPECT_FALSE(settings.eventRewards.empty()); // the ladder's table owns that
}

// The constructor argument is the id under which a parser stores its sets. Parsing the same rows
// under two ids must give two entries side by side.
TEST_F(AstronomyTaskParserTest, AGeneratorSetReplacesOnlyTheSetOfItsId) {
    const char* rows = R"([
        {"level": "1-Weather", "task": "2-Wind", "points": 3, "exp": 3, "coins": 8, "quantity": 3, "New": "1-Wind"},
        {"level": "", "task": "", "New": "2-Wind"},
        {"level": "2-Weather", "task": ""},
        {"level": "", "task": "3-Wind", "points": 5, "exp": 4, "coins": 12, "quantity": 1.5}])";
    // This object parses twice, so it must also drop the rows of its first run: otherwise the
    // counts of one set and two tasks below would double.
    GeneratorsTasksForAstronomyParser first("astronomy_generators");
    ASSERT_TRUE(Parse(first, "AstronomyGeneratorTasks", rows)) << LogText();
    GeneratorsTasksForAstronomyParser other("other");
    ASSERT_TRUE(Parse(other, "Other", rows)) << LogText();
    // The second run with the same id must replace the entry where it stands. Appending would give
    // three entries, and removing then appending would put "other" first.
    ASSERT_TRUE(Parse(first, "AstronomyGeneratorTasks", rows)) << LogText();
    const AstronomyTasksSettings settings = Read();
    ASSERT_EQ(settings.generatorsMap.size(), 2u);
    EXPECT_EQ(settings.generatorsMap[0].id, "astronomy_generators");
    EXPECT_EQ(settings.generatorsMap[1].id, "other");
    const auto& sets = settings.generatorsMap[0].generators;
    // A generator row without a task opens no set: the task below joins the set above.
    ASSERT_EQ(sets.size(), 1u);
    // The New column is read even in a row with an empty task, so 2-Wind from the second row joins
    // the same set.
    EXPECT_EQ(sets[0].newItems, (std::vector<ItemTypeAndLevel>{{EnumItemType::Wind, 1}, {EnumItemType::Wind, 2}}));
    ASSERT_EQ(sets[0].tasks.size(), 2u);
    // The task is 3-Wind. Its row comes below 2-Weather, but that row had no task, so 1-Weather is
    // still the current generator.
    EXPECT_EQ(sets[0].tasks[1].generator, ItemTypeAndLevel(EnumItemType::Weather, 1));
    EXPECT_FLOAT_EQ(sets[0].tasks[1].quantity, 1.5f);
}

// The table holds two independent lists side by side. The level and task columns give the first
// tasks, while columns such as weather3 and maps1 carry the generator's type and level in their
// name and a fixed task in their cells. A row may fill either side or both.
TEST_F(AstronomyTaskParserTest, TheStartTableGivesTheFirstTasksAndTheFixedTasksByGenerator) {
    StartTasksForAstronomyParser parser;
    ASSERT_TRUE(Parse(parser, "AstronomyStartTasks", R"([
        {"level": "1-Weather", "task": "1-Wind", "points": 2, "exp": 2, "coins": 5, "quantity": 1, "weather3": "3-Wind"},
        {"maps1": "1-Zodiac"},
        {"level": "1-Maps", "task": "1-Zodiac", "points": 2, "exp": 2, "coins": 5, "quantity": 1},
        {"weather3": "4-Wind"}])"))
        << LogText();
    const AstronomyTasksSettings settings = Read();
    ASSERT_EQ(settings.firstTasks.size(), 2u);
    EXPECT_EQ(settings.firstTasks[1].generator, ItemTypeAndLevel(EnumItemType::Maps, 1));
    // The weather3 cells of the first and last rows gather in one entry, in row order, so three
    // cells give two generators.
    ASSERT_EQ(settings.staticTasks.size(), 2u);
    EXPECT_EQ(settings.staticTasks[0].generator, ItemTypeAndLevel(EnumItemType::Weather, 3));
    EXPECT_EQ(settings.staticTasks[0].tasks,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Wind, 3}, {EnumItemType::Wind, 4}}));
    EXPECT_EQ(settings.staticTasks[1].generator, ItemTypeAndLevel(EnumItemType::Maps, 1));
}

TEST_F(AstronomyTaskParserTest, ABadRowIsNamedAndTheOldListsStay) {
    // Selects the parser for a case; Reduced stands for AstronomyTaskParser.
    enum Which { Reduced, Generators, Start };
    struct Case {
        Which which;
        const char* rows;
        const char* message;
    };
    // The same mistake is reported differently by parser: an unknown task item gets a longer text
    // with "(row 4)" from AstronomyTaskParser, but "A-3: Error in task" from the generators
    // parser. An empty level is an error in the start table even below a filled one, whereas the
    // other two carry the generator down and fail only if none came before. Quantities take a
    // point as decimal mark, so "1,5" is refused, and points must be whole, so 1.5 is too.
    const std::vector<Case> cases = {
        {Reduced, R"([{"level": "1-Weather", "task": "1-Wind", "quantity": 1}, {"task": ""}, {"level": "", "task": "1-Wizard"}])",
         "A: Item is NONE for level  for task 1-Wizard (row 4)"},
        {Reduced, R"([{"level": "1-Wizard", "task": "1-Wind"}])", "A-2: Error in level: 1-Wizard"},
        {Reduced, R"([{"level": "", "task": "1-Wind"}])", "A-2: Error in level: a task before the first generator"},
        {Reduced, R"([{"level": "1-Weather", "task": "1-Wind", "quantity": "1,5"}])", "A-2: Error in quantity: 1,5"},
        {Generators, R"([{"level": "1-Weather", "task": "1-Wind"}, {"task": "x-Wind"}])", "A-3: Error in task: x-Wind"},
        {Generators, R"([{"level": "1-Weather", "task": "1-Wind", "New": "Wind"}])", "A-2: Error in New: Wind"},
        {Generators, R"([{"level": "", "task": "1-Wind"}])", "A-2: Error in level: a task before the first generator"},
        {Start, R"([{"level": "1-Weather", "task": "1-Wind"}, {"level": "", "task": "1-Wind"}])", "A-3: Error in level: "},
        {Start, R"([{"tools7": "1-Wizard"}])", "A-2: Error in tools7: 1-Wizard"},
        {Start, R"([{"level": "1-Weather", "task": "1-Wind", "points": 1.5}])", "A-2: Error in points: 1.5"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.rows);
        const std::string before = Text(AstronomyTasksSettings::PackagedPath);
        // Built anew for each case, so rows read before a failure can't reach the next one.
        std::unique_ptr<TableParser> parser;
        if (bad.which == Reduced)
            parser = std::make_unique<AstronomyTaskParser>();
        else if (bad.which == Generators)
            parser = std::make_unique<GeneratorsTasksForAstronomyParser>("astronomy_generators");
        else
            parser = std::make_unique<StartTasksForAstronomyParser>();
        EXPECT_FALSE(Parse(*parser, "A", bad.rows));
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        // Comparing the full text covers the lists of all three parsers, not just those of the one
        // that failed.
        EXPECT_EQ(Text(AstronomyTasksSettings::PackagedPath), before);
    }
}

} // namespace
} // namespace Tools::Import::Story
