/*
 * Checks how EventsPacksParser builds the story script from a table in which a row is a step and a
 * filled pack cell opens a new pack. The cells for conditions, results and parameters hold
 * comma-separated keywords, which the parser sorts into typed fields of the step or its pack. One
 * test decodes a table that uses many of these keywords and reads the script back from the store.
 * The other expects faulty tables to be logged and the stored script to stay the same.
 */
#include "import/parsers/story/EventsPacksParser.h"

#include "ImportFixture.h"

namespace Tools::Import::Story {
namespace {

using Events::Settings::EventsSettings;
using Room::Data::EnumCharacter;
using Room::Data::EnumRoomObject;
using Room::Data::EnumTime;

class EventsPacksParserTest : public Testing::ImportFixture {
protected:
    EventsPacksParserTest() { CopyFromRepository(EventsSettings::PackagedPath); }
    EventsSettings Read() {
        EventsSettings settings;
        store.Read(EventsSettings::PackagedPath, settings, log);
        return settings;
    }
};

TEST_F(EventsPacksParserTest, StepsAreGroupedIntoPacksAndTheirKeywordsDecoded) {
    EventsPacksParser parser;
    // The keyword ends at the first underscore, so task_d002_dust is the task d002_dust. Blank
    // entries between commas are skipped, and so is the row whose cells are all blank. A row with
    // an empty pack cell continues the pack above.
    ASSERT_TRUE(Parse(parser, "StoryEvents", R"([
        {"pack": "d002-m", "id": "a", "conditions": "pack_d001-m|d001-x_30, time_day, time_night, level_3, code",
         "results": "dialog_002-01, bubble_girl, bubble_003-04, show_broken_window_left, show_girl, hide_Cat, finish",
         "parameters": "inactive_d003-m, parallel-world"},
        {"pack": "", "id": "b", "conditions": " , ,dialog_002-01,task_d002_dust", "results": "complete_q1, task_q2, conv_c1, time_evening",
         "parameters": "inactive_d003-m, last-pack"},
        {"pack": "", "id": ""},
        {"pack": "d003-m", "id": "c", "conditions": "pack_d002-m, bubble_Cat", "results": "", "parameters": "skip"}])"))
        << LogText();
    const EventsSettings settings = Read();
    // This is the size of the whole list: the table replaces the script rather than adding to it.
    ASSERT_EQ(settings.packs.size(), 2u);
    const auto& pack = *settings.packs[0];
    EXPECT_EQ(pack.packId, "d002-m");
    // Parameters belong to the pack although they stand in the rows of steps: last-pack is set by
    // step b.
    EXPECT_TRUE(pack.isLastPack);
    EXPECT_FALSE(pack.skipPack);
    // Each row adds its inactive packs without looking for duplicates, so d003-m named by both
    // steps is listed twice.
    EXPECT_EQ(pack.inactivePacks, (std::vector<std::string>{"d003-m", "d003-m"}));
    EXPECT_EQ(pack.parameters, (std::vector<std::string>{"parallel-world"}));
    ASSERT_EQ(pack.events.size(), 2u);
    const auto& a = *pack.events[0];
    ASSERT_EQ(a.conditions.packs.size(), 1u);
    // The bar separates pack ids and the number after the last underscore is the waiting time:
    // d001-m|d001-x_30 gives two ids and 30 minutes. Without a number, as in pack_d002-m, the
    // minutes are 0.
    EXPECT_EQ(a.conditions.packs[0].packIds, (std::vector<std::string>{"d001-m", "d001-x"}));
    EXPECT_EQ(a.conditions.packs[0].minutesPassed, 30);
    EXPECT_EQ(a.conditions.time, EnumTime::Night); // the last one wins
    EXPECT_EQ(a.conditions.level, 3);
    EXPECT_TRUE(a.conditions.code);
    EXPECT_EQ(a.results.dialog, "002-01");
    // A bubble result is first matched against the characters: girl is one, while 003-04 is none
    // and is kept as a dialog id. The show results are split in a similar way between characters
    // and room objects.
    EXPECT_EQ(a.results.bubbles, (std::vector<EnumCharacter>{EnumCharacter::Girl}));
    EXPECT_EQ(a.results.bubblesDialogs, (std::vector<std::string>{"003-04"}));
    EXPECT_EQ(a.results.appearObjects, (std::vector<EnumRoomObject>{EnumRoomObject::BrokenWindowLeft}));
    EXPECT_EQ(a.results.appearCharacters, (std::vector<EnumCharacter>{EnumCharacter::Girl}));
    EXPECT_EQ(a.results.disappearCharacters, (std::vector<EnumCharacter>{EnumCharacter::Cat}));
    EXPECT_TRUE(a.results.finishPack);
    const auto& b = *pack.events[1];
    EXPECT_EQ(b.conditions.dialogs, (std::vector<std::string>{"002-01"}));
    EXPECT_EQ(b.conditions.tasks, (std::vector<std::string>{"d002_dust"}));
    EXPECT_EQ(b.results.tasksToComplete, (std::vector<std::string>{"q1"}));
    EXPECT_EQ(b.results.tasks, (std::vector<std::string>{"q2"}));
    EXPECT_EQ(b.results.conversation, "c1");
    EXPECT_EQ(b.results.time, EnumTime::Evening);
    const auto& c = *settings.packs[1];
    EXPECT_TRUE(c.skipPack);
    EXPECT_EQ(c.events[0]->conditions.packs[0].minutesPassed, 0);
    EXPECT_EQ(c.events[0]->conditions.bubble, EnumCharacter::Cat);
}

TEST_F(EventsPacksParserTest, ABadRowIsNamedAndTheScriptStaysAsItWas) {
    struct Case {
        const char* rows;
        const char* message;
    };
    // A step is labelled by its id, or by its row if the id is empty, with the first data row as
    // 2. Keywords are matched by exact case, so Dialog_x fails, while the names of characters are
    // not, as hide_Cat above shows. An empty id is accepted in a blank row, but not beside a pack
    // or a result. Minutes and levels must be whole numbers, hence the failures of 1.5.
    const std::vector<Case> cases = {
        {R"([{"pack": "d1", "id": "a"}, {"pack": "d2", "id": ""}, {"pack": "", "id": "b"}])",
         "S-3: Error in id: pack d2 without a step id"},
        {R"([{"pack": "d1", "id": "a"}, {"pack": "", "id": "", "results": "dialog_x"}])", "S-3: Error in id: a step without an id"},
        {R"([{"pack": "", "id": "a"}])", "S-a: Error in pack: a step before the first pack"},
        {R"([{"pack": "d1", "id": "a", "conditions": "Dialog_x"}])", "S-a: Error in condition: Dialog"},
        {R"([{"pack": "d1", "id": "a", "conditions": "dialog"}])", "S-a: Error in condition: dialog without a value"},
        {R"([{"pack": "d1", "id": "a", "conditions": "time_noon"}])", "S-a: Error in time_condition: noon"},
        {R"([{"pack": "d1", "id": "a", "conditions": "bubble_wizard"}])", "S-a: Error in bubble_condition: wizard"},
        {R"([{"pack": "d1", "id": "a", "conditions": "level_1.5"}])", "S-a: Error in level_condition: 1.5"},
        {R"([{"pack": "d1", "id": "a", "conditions": "pack_d0_1.5"}])", "S-a: Error in pack_condition: d0_1.5"},
        {R"([{"pack": "d1", "id": "a", "results": "Dialog_x"}])", "S-a: Error in result: Dialog"},
        {R"([{"pack": "d1", "id": "a", "results": "time_noon"}])", "S-a: Error in time_result: noon"},
        {R"([{"pack": "d1", "id": "a", "results": "show_nothing_known"}])", "S-a: Error in show_result: nothing_known"},
        {R"([{"pack": "d1", "id": "a", "results": "hide_wizard"}])", "S-a: Error in hide_result: wizard"},
        {R"([{"pack": "d1", "id": "a", "parameters": "last"}])", "S-a: Error in parameters: last"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.rows);
        // Taken again for each case and compared as text, so a mere rewrite in another layout
        // would be noticed as well.
        const std::string before = Text(EventsSettings::PackagedPath);
        EventsPacksParser parser;
        EXPECT_FALSE(Parse(parser, "S", bad.rows));
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        EXPECT_EQ(Text(EventsSettings::PackagedPath), before);
    }
}

} // namespace
} // namespace Tools::Import::Story
