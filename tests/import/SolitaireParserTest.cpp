/*
 * Checks the import of the solitaire table, in which stage columns are read down the rows and
 * decoy columns across each row. One test follows a good table into the settings; the
 * parameterised one puts a bad row after a good one and expects a logged message and an unchanged
 * file.
 */
#include "ImportFixture.h"

#include "mini-games/solitaire/SolitaireSettings.h"
#include "import/parsers/minigames/SolitaireParser.h"

namespace Tools::Import::MiniGames {
namespace {

using namespace Solitaire;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

constexpr const char* File = "mini-games/solitaire.json";
// A field cell holds JSON as text inside the table's own JSON. The raw string keeps the
// backslashes, so the quotes stay escaped when Field is spliced into a quoted value.
const std::string Field = R"({\"cells\":[{\"cellIds\":[0,1,2,3],\"rotation\":1}],\"actualCells\":[1]})";

class SolitaireTableTest : public Testing::ImportFixture {
protected:
    SolitaireTableTest() { CopyFromRepository(File); }
    SolitaireSettings Written() {
        SolitaireSettings settings;
        EXPECT_TRUE(store.Read(File, settings, log));
        return settings;
    }
};

TEST_F(SolitaireTableTest, ReadsEachColumnDownItsRowsIntoTheSevenLists) {
    const SolitaireSettings before = Written();
    SolitaireParser parser;
    ASSERT_TRUE(Parse(parser, "Solitaire",
                      R"([
        {"first_stage": "1-Apple", "second_stage": "1-Herb", "first_game": "1", "fake_first": "1-Elixir",
         "fake_second": "", "fake_third": "2-Elixir", "additional": "1-Apple", "first_field": "50",
         "second_field": "30", "third_field": "20", "tutorial": ")" +
                          Field + R"("},
        {"first_stage": "2-Apple", "first_game": "1-Apple", "first_field": ")" +
                          Field + R"(",
         "second_field": ")" +
                          Field + R"(", "third_field": ")" + Field + R"(", "fake_fourth": "1-Herb"},
        {"first_game": "2-Herb"},
        {"first_game": "10"},
        {"first_game": "1-Elixir"}
    ])"))
        << LogText();
    const SolitaireSettings settings = Written();
    ASSERT_EQ(settings.actualItemsSettings.size(), 2u) << "the slots left empty at the end are not written";
    // Each stage column makes one list from its filled cells, so first_stage gives two candidates
    // and second_stage one.
    EXPECT_EQ(settings.actualItemsSettings[0].items,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Apple, 2}}));
    EXPECT_EQ(settings.actualItemsSettings[1].items, (std::vector<ItemTypeAndLevel>{{EnumItemType::Herb, 1}}));
    ASSERT_EQ(settings.fakeItemsSettings.size(), 2u) << "one decoy group per row";
    EXPECT_EQ(settings.fakeItemsSettings[0].itemType, EnumItemType::Elixir);
    // The empty fake_second is passed over without ending the group, so the first row still gets
    // Elixir 2 from fake_third.
    EXPECT_EQ(settings.fakeItemsSettings[0].items,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Elixir, 1}, {EnumItemType::Elixir, 2}}));
    EXPECT_EQ(settings.fakeItemsSettings[1].itemType, EnumItemType::Herb);
    EXPECT_EQ(settings.additionalItems, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}}));
    // In first_game a plain number opens a variant and the items below belong to it. The column 1,
    // 1-Apple, 2-Herb, 10, 1-Elixir gives two variants, and the first ends one level before the
    // next starts: 10 - 1 = 9.
    ASSERT_EQ(settings.firstGameSettings.size(), 2u);
    EXPECT_EQ(settings.firstGameSettings[0].availableFrom, 1);
    EXPECT_EQ(settings.firstGameSettings[0].availableTo, 9);
    EXPECT_EQ(settings.firstGameSettings[0].items,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Herb, 2}}));
    EXPECT_EQ(settings.firstGameSettings[1].availableFrom, 10);
    EXPECT_EQ(settings.firstGameSettings[1].availableTo, 0) << "the last variant has no upper bound";
    EXPECT_EQ(settings.fieldsProbabilities, (std::vector<int32_t>{50, 30, 20})) << "a number is a weight, not a field";
    ASSERT_EQ(settings.fieldsSettings.size(), 3u);
    for (const SolitaireFieldsSettings& group : settings.fieldsSettings) {
        ASSERT_EQ(group.fieldsData.size(), 1u);
        EXPECT_EQ(group.fieldsData[0].actualCells, (std::vector<int32_t>{1}));
        ASSERT_EQ(group.fieldsData[0].cells.size(), 1u);
        EXPECT_EQ(group.fieldsData[0].cells[0].rotation, 1);
    }
    ASSERT_EQ(settings.tutorialFields.size(), 1u);
    EXPECT_EQ(settings.freeGamesCount, before.freeGamesCount) << "authored by hand";
}

struct BadRow {
    // Becomes the end of the test's name, so it must be unique and use only characters GoogleTest
    // allows there, such as letters and digits.
    const char* name;
    std::string secondRow; // members of spreadsheet row 3
    std::string message;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BadRow.
void PrintTo(const BadRow& c, std::ostream* os) { *os << c.name; }


// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the fixture's own.
class SolitaireBadRowTest : public SolitaireTableTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(SolitaireBadRowTest, IsLoggedWithItsRowAndTheTableWritesNothing) {
    const BadRow& c = GetParam();
    const std::string before = Text(File);
    SolitaireParser parser;
    EXPECT_FALSE(
        Parse(parser, "Solitaire", R"([{"first_stage": "1-Apple", "second_stage": "1-Herb"}, {)" + c.secondRow + "}]"));
    EXPECT_TRUE(Logged(c.message)) << LogText();
    EXPECT_EQ(Text(File), before);
}

// {oops and [1,2 aren't valid JSON, while {} is valid but has no tiles. 120 is a number, so it is
// taken as a weight and refused as too large. SlotGap breaks no single cell: the first row fills
// slots 1 and 2, the second slot 4, so slot 3 is empty and the message names no row.
INSTANTIATE_TEST_SUITE_P(
    Cells, SolitaireBadRowTest,
    ::testing::Values(
        BadRow{"UnknownStageItem", R"("third_stage": "1-Nothing")", "Solitaire-3: Cant Find Item of type: 1-Nothing"},
        BadRow{"UnknownDecoy", R"("fake_first": "1-Apple", "fake_second": "2-Nothing")",
               "Solitaire-3: Cant Find Item of type: 2-Nothing"},
        BadRow{"UnknownExtraDecoy", R"("additional": "x-Apple")", "Solitaire-3: Cant Find Item of type: x-Apple"},
        BadRow{"TutorialNotAField", R"("tutorial": "{oops")", "Solitaire-3: Cant Parse Field Value: {oops"},
        BadRow{"FieldNotAField", R"("second_field": "[1,2")", "Solitaire-3: Cant Parse Field Value: [1,2"},
        BadRow{"FieldWithoutTiles", R"("first_field": "{}")", "Solitaire-3: Cant Parse Field Value: {}"},
        BadRow{"WeightAboveAHundred", R"("first_field": "120")", "Solitaire-3: Error in first_field: 120"},
        BadRow{"FirstGameItemBeforeALevel", R"("first_game": "1-Apple")",
               "Solitaire-3: First Game Data Pack of Item: 1-Apple dont contains level, skipping"},
        BadRow{"SlotGap", R"("fourth_stage": "1-Apple")", "Solitaire: slot 3 has no candidates while a later one has"}),
    [](const ::testing::TestParamInfo<BadRow>& info) { return std::string(info.param.name); });

// Equal levels are refused too: with two variants starting at 5, the first would end at 4, below
// its own start.
TEST_F(SolitaireTableTest, FirstGameLevelsMustGoUp) {
    SolitaireParser parser;
    EXPECT_FALSE(Parse(parser, "Solitaire", R"([{"first_stage": "1-Apple", "first_game": "5"}, {"first_game": "5"}])"));
    EXPECT_TRUE(Logged("Solitaire-3: Error in first_game: 5 (levels go up)")) << LogText();
}

} // namespace
} // namespace Tools::Import::MiniGames
