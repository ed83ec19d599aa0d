/*
 * Runs the story ladder parsers on copies of the real event settings and reads the result back
 * through the store. The astronomy ladder goes through EventsRewardsParser; the Christmas and
 * bakery ladders share XmasProgressRewardsParser, and the ladder value passed to the constructor
 * ties a parser to its event. A good table replaces the ladder and leaves the rest of the settings
 * alone. A bad one is logged with its place and changes nothing.
 */
#include "import/parsers/story/LadderParsers.h"

#include "events/astronomy/AstronomySettings.h"
#include "events/bakery/BakerySettings.h"
#include "events/xmas/XmasFeature.h"

#include "ImportFixture.h"

#include <clocale>

namespace Tools::Import::Story {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

class LadderParserTest : public Testing::ImportFixture {};

// The ids 2 and 1.5 stay in table order, so the ladder is not sorted by id. Numbers are accepted
// both as JSON numbers and as text: "40" and 40 both read as 40. An empty count becomes 1 with
// this parser only; the Christmas one refuses it.
TEST_F(LadderParserTest, TheAstronomyLadderKeepsTheRowOrderAndCountsAnEmptyCountAsOne) {
    CopyFromRepository(Astronomy::Settings::AstronomyTasksSettings::PackagedPath);
    // Numbers are the tables' own form on any machine.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EventsRewardsParser parser(AstronomyLadder());
    const bool ok = Parse(parser, "AstronomyRewards", R"([
        {"id": "2", "points": 40, "prize": "2-Apple,1-Herb", "count": 3},
        {"id": 1.5, "points": "40", "prize": "1-Apple", "count": ""}])");
    // Done before the ASSERT on ok, because a failed ASSERT returns from the test and would leave
    // the German number format set for the tests that follow.
    if (previous)
        std::setlocale(LC_NUMERIC, "C");
    ASSERT_TRUE(ok) << LogText();
    Astronomy::Settings::AstronomyTasksSettings settings;
    store.Read(Astronomy::Settings::AstronomyTasksSettings::PackagedPath, settings, log);
    ASSERT_EQ(settings.eventRewards.size(), 2u);
    EXPECT_FLOAT_EQ(settings.eventRewards[0]->id, 2.0f);
    EXPECT_EQ(settings.eventRewards[0]->rewards,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}, {EnumItemType::Herb, 1}}));
    EXPECT_EQ(settings.eventRewards[0]->count, 3);
    EXPECT_FLOAT_EQ(settings.eventRewards[1]->id, 1.5f);
    EXPECT_EQ(settings.eventRewards[1]->count, 1);
    EXPECT_EQ(settings.eventRewards[1]->starsRequired, 40);
    // The rest of the file is kept.
    EXPECT_FALSE(settings.task.empty());
}

TEST_F(LadderParserTest, TheChristmasAndBakeryLaddersReplaceTheirEventsLadder) {
    CopyFromRepository(Xmas::XmasRewardsConfig::PackagedPath);
    CopyFromRepository(Bakery::Settings::BakerySettings::PackagedPath);
    const char* rows = R"([{"id": 1, "points": 25, "prize": "2-Apple", "count": 2}])";
    XmasProgressRewardsParser xmas(XmasLadder());
    ASSERT_TRUE(Parse(xmas, "XmasRewards", rows)) << LogText();
    XmasProgressRewardsParser bakery(BakeryLadder());
    ASSERT_TRUE(Parse(bakery, "BakeryRewards", rows)) << LogText();
    Xmas::XmasRewardsConfig xmasConfig;
    store.Read(Xmas::XmasRewardsConfig::PackagedPath, xmasConfig, log);
    Bakery::Settings::BakerySettings bakerySettings;
    store.Read(Bakery::Settings::BakerySettings::PackagedPath, bakerySettings, log);
    // Both events were given the same rows, so one loop checks both. A size of 1 shows that the
    // ladder from the copied file was replaced, not added to.
    for (const auto* ladder : {&xmasConfig.eventRewards, &bakerySettings.menuRewards}) {
        ASSERT_EQ(ladder->size(), 1u);
        EXPECT_EQ((*ladder)[0]->rewards, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}}));
        EXPECT_EQ((*ladder)[0]->count, 2);
        EXPECT_EQ((*ladder)[0]->starsRequired, 25);
    }
    EXPECT_FALSE(bakerySettings.menus.empty());
}

// One refused table: xmas picks the parser and the settings file, and message is a fragment to be
// found in the log, not a whole entry.
struct BadLadder {
    bool xmas;
    const char* rows;
    const char* message;
};

TEST_F(LadderParserTest, ABadRowIsNamedAndTheLadderIsLeftAsItWas) {
    // The two parsers word their errors differently: one puts the table name and row in front, as
    // in "L-2", the other ends with "(row 2)". Both count the title row, so the first row object
    // is 2. A "count" column missing altogether refuses the astronomy table, although an empty
    // count cell would be read as 1. One bad item in a prize list fails the whole cell, and the
    // message quotes the cell in full.
    const std::vector<BadLadder> cases = {
        {false, R"([{"id": "1,5", "points": 1, "prize": "1-Apple", "count": 1}])", "L-2: Error in id: 1,5"},
        {false, R"([{"id": 1, "points": "1,000", "prize": "1-Apple", "count": 1}])", "L-2: Error in points: 1,000"},
        {false, R"([{"id": 1, "points": 1, "prize": "", "count": 1}])", "L-2: Error in prize: "},
        {false, R"([{"id": 1, "points": 1, "prize": "1-Apple,1-Wizard", "count": 1}])",
         "L-2: Error in prize: 1-Apple,1-Wizard"},
        {false, R"([{"id": 1, "points": 1, "prize": "1-Apple", "count": 1}, {"id": 2, "points": 1, "prize": "1-Apple", "count": "x"}])",
         "L-3: Error in count: x"},
        {false, R"([{"id": 1, "points": 1, "prize": "1-Apple"}])", "the ladder needs the columns"},
        {true, R"([{"id": "x", "points": 1, "prize": "1-Apple", "count": 1}])", "Can't parse id x to float! (row 2)"},
        {true, R"([{"id": 1, "points": "1.5", "prize": "1-Apple", "count": 1}])",
         "Can't parse points value 1.5 to the integer! (row 2)"},
        {true, R"([{"id": 1.5, "points": 40, "prize": "1-Apple", "count": ""}])",
         "Can't parse amount value  to the integer (row 2)"},
        {true, R"([{"id": 1, "points": 1, "prize": "Apple", "count": 1}])",
         "Can't parse reward items value Apple to type ItemTypeAndLevel[] (row 2)"},
    };
    for (const BadLadder& bad : cases) {
        SCOPED_TRACE(bad.rows);
        const char* path =
            bad.xmas ? Xmas::XmasRewardsConfig::PackagedPath : Astronomy::Settings::AstronomyTasksSettings::PackagedPath;
        CopyFromRepository(path);
        // Taken through the store, as is the text compared at the end, so a write that was wrongly
        // committed would show even though nothing is flushed to disk.
        const std::string before = Text(path);
        std::unique_ptr<TableParser> parser;
        if (bad.xmas)
            parser = std::make_unique<XmasProgressRewardsParser>(XmasLadder());
        else
            parser = std::make_unique<EventsRewardsParser>(AstronomyLadder());
        EXPECT_FALSE(Parse(*parser, "L", bad.rows));
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        EXPECT_EQ(Text(path), before);
    }
}

} // namespace
} // namespace Tools::Import::Story
