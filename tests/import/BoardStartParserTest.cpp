/*
 * Tests the parsers that set up a new game's boards and item rules: the cells a board starts with,
 * the items generators hold at the start, and the limits on selling. Unlike a parser with one
 * settings file, these change many records, one per board or item type. The fixture copies a few
 * of those files from the repository, and the tests look both at the records a table names and at
 * those it doesn't. A bad row must be reported before anything is stored.
 */
#include "import/parsers/items/BoardStartTables.h"

#include "items/settings/FieldConfig.h"

#include "ImportFixture.h"

#include <limits>

namespace Tools::Import {
namespace {

using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Settings::ItemSettings;

class BoardStartTablesTest : public Testing::ImportFixture {
protected:
    // Two boards and four item types are enough: a second board shows that just the named one is
    // written, and Machine, which no table here lists, shows what happens to an item left out.
    BoardStartTablesTest() {
        for (const char* name : {"Main", "Bakery"})
            CopyFromRepository(std::string("items/fields/") + name + ".json");
        for (const char* name : {"Hut", "Machine", "Apple", "Herb"})
            CopyFromRepository(std::string("items/types/") + name + ".json");
    }
    template <class T> T Record(const std::string& path) {
        T record;
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and so can't be
        // used in a function that returns T.
        EXPECT_TRUE(store.Read(path, record, log)) << path;
        return record;
    }
};

// The cells are level-item-state, matched without regard to case and with spaces around the parts
// dropped.
TEST_F(BoardStartTablesTest, TheFirstRowNamesTheBoardAndEmptyCellsStayEmpty) {
    const std::string mainBefore = Text("items/fields/Main.json");
    StartCellsParser parser;
    ASSERT_TRUE(Parse(parser, "StartCells", R"([
        {"field": "bakery", "column1": "1-Apple-opened", "column2": "", "column3": " 2 - Herb - closed "},
        {"field": "Main", "column7": "3-apple-LOCKED"}
    ])")) << LogText();
    const auto bakery = Record<Items::Settings::FieldConfig>("items/fields/Bakery.json");
    // Two rows of seven columns. The second row's "Main" is ignored, and its cells go on filling
    // Bakery.
    ASSERT_EQ(bakery.startCells.size(), 14u);
    EXPECT_EQ(bakery.startCells[0].item, EnumItemType::Apple);
    EXPECT_EQ(bakery.startCells[0].accessState, EnumItemAccessState::Opened);
    // An empty cell keeps its place as None; skipping it would shift the cells after it.
    EXPECT_EQ(bakery.startCells[1].item, EnumItemType::None);
    EXPECT_EQ(bakery.startCells[2].level, 2);
    EXPECT_EQ(bakery.startCells[2].item, EnumItemType::Herb);
    EXPECT_EQ(bakery.startCells[2].accessState, EnumItemAccessState::Closed);
    // Second row, column7: 1 * 7 + 7 - 1 = 13. The other cells of that row are empty.
    EXPECT_EQ(bakery.startCells[13].level, 3);
    EXPECT_EQ(bakery.startCells[13].accessState, EnumItemAccessState::Locked);
    EXPECT_FALSE(bakery.closedItemSprites.empty()) << "what the table does not fill stays";
    EXPECT_EQ(Text("items/fields/Main.json"), mainBefore) << "only the named board is written";
}

struct BadTable {
    const char* rows;
    const char* message;
};

TEST_F(BoardStartTablesTest, ABadStartCellIsNamedByRowAndColumnAndNothingIsWritten) {
    // The message gives the row, then the column as a bare number, then the part that failed:
    // level and item for an unknown item, just the state for an unknown state. "open" is refused
    // because a state must be written in full, as "opened".
    const BadTable cases[] = {
        {R"([{"field": "Bakery", "column1": "1-Apple-opened"}, {"column2": "1-Nothing-opened"}])",
         "StartCells-3: Error in 2: 1-Nothing"},
        {R"([{"field": "Bakery", "column4": "1-Apple-open"}])", "StartCells-2: Error in 4: open"},
        {R"([{"field": "Bakery", "column1": "1-Apple"}])", "is not level-itemId-state"},
        {R"([{"field": "Garden", "column1": "1-Apple-opened"}])", "no board \"Garden\""},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string before = Text("items/fields/Bakery.json");
        StartCellsParser parser;
        EXPECT_FALSE(Parse(parser, "StartCells", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text("items/fields/Bakery.json"), before);
    }
}

// A row without an id belongs to the generator above, so Hut gets both 1-Apple and 2-Herb. The
// empty row adds nothing, and an id without an item gives an empty list.
TEST_F(BoardStartTablesTest, GeneratorsAtStartRebuildEveryGeneratorsFirstItems) {
    // Makes sure Machine holds items beforehand; otherwise finding it empty after the parse would
    // prove nothing.
    ASSERT_FALSE(Record<ItemSettings>("items/types/Machine.json").firstStoredItems.empty());
    GeneratorsAtStartParser parser;
    ASSERT_TRUE(Parse(parser, "GeneratorsAtStart", R"([
        {"id": "Hut", "item": "1-Apple"},
        {"item": "2-Herb"},
        {},
        {"id": "apple"}
    ])")) << LogText();
    EXPECT_EQ(Record<ItemSettings>("items/types/Hut.json").firstStoredItems,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Herb, 2}}));
    EXPECT_TRUE(Record<ItemSettings>("items/types/Apple.json").firstStoredItems.empty());
    EXPECT_TRUE(Record<ItemSettings>("items/types/Machine.json").firstStoredItems.empty())
        << "a generator the table no longer lists holds nothing at start";

    // Hut now holds two items. The next table has a good Hut row with 1-Apple alone above its bad
    // row, so an unchanged text shows that the rows are checked before the first write.
    const std::string before = Text("items/types/Hut.json");
    EXPECT_FALSE(Parse(parser, "GeneratorsAtStart", R"([{"id": "Hut", "item": "1-Apple"}, {"id": "Nothing", "item": "1-Apple"}])"));
    EXPECT_TRUE(Logged("GeneratorsAtStart-3: Error in id: Nothing")) << LogText();
    EXPECT_FALSE(Parse(parser, "GeneratorsAtStart", R"([{"id": "Hut", "item": "1-Nothing"}])"));
    EXPECT_TRUE(Logged("GeneratorsAtStart-2: Error in item: 1-Nothing")) << LogText();
    EXPECT_EQ(Text("items/types/Hut.json"), before);
}

// The parser sets the rules of unlisted items too, so taking a row out of the table is enough to
// lift its rules. An "x" in a column switches that rule on.
TEST_F(BoardStartTablesTest, SellingRulesComeOnlyFromTheTable) {
    NotForSaleItemsParser parser;
    ASSERT_TRUE(Parse(parser, "NotForSale", R"([
        {"item": "Hut", "sell_disabled": "x", "top_level_sell_disabled": "x", "min_player_level_for_selling": 4},
        {"item": "Apple", "min_level_for_sell_accept": 3},
        {"item": "apple", "min_level_for_sell_accept": 2}
    ])")) << LogText();
    const auto hut = Record<ItemSettings>("items/types/Hut.json");
    EXPECT_TRUE(hut.sellDisabled);
    EXPECT_TRUE(hut.topLevelItemSellDisabled);
    EXPECT_EQ(hut.minPlayerLevelForSellingItem, 4);
    EXPECT_EQ(Record<ItemSettings>("items/types/Apple.json").minLevelForAcceptToSell, 2) << "the last row wins";
    // Herb has no row and gets the int32 maximum, the value that stands for no rule here.
    EXPECT_EQ(Record<ItemSettings>("items/types/Herb.json").minLevelForAcceptToSell,
              std::numeric_limits<int32_t>::max());

    // The row taken out: every rule of the item goes back to its start, the top level's too.
    ASSERT_TRUE(Parse(parser, "NotForSale", R"([{"item": "Apple"}])")) << LogText();
    const auto hutAfter = Record<ItemSettings>("items/types/Hut.json");
    EXPECT_FALSE(hutAfter.sellDisabled);
    EXPECT_FALSE(hutAfter.topLevelItemSellDisabled);
    // The 4 set by the first table is back to 0, though this table doesn't mention Hut.
    EXPECT_EQ(hutAfter.minPlayerLevelForSellingItem, 0);

    const std::string before = Text("items/types/Apple.json");
    EXPECT_FALSE(Parse(parser, "NotForSale", R"([{"item": "Apple"}, {"item": "Nothing"}])"));
    EXPECT_TRUE(Logged("NotForSale-3: Error in item: Nothing")) << LogText();
    EXPECT_EQ(Text("items/types/Apple.json"), before);
}

} // namespace
} // namespace Tools::Import
