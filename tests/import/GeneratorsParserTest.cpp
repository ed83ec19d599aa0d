/*
 * Checks the two tables that fill the stored items of generator files: GeneratorsParser for
 * generators and BoxesParser for boxes. In both, an id such as 3-Hut opens level 3 of the item
 * Hut, and the rows below without an id add to it. The tests import a table into copied item files
 * and read the items back, comparing the grouped lists that the rows were flattened into. Bad
 * tables have to fail with a log message and leave the watched item file unchanged.
 */
#include "import/parsers/items/GeneratorTables.h"

#include "ImportFixture.h"

#include <limits>

namespace Tools::Import {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Settings::ItemSettings;

class GeneratorTablesTest : public Testing::ImportFixture {
protected:
    // Each item has a file of its own, so each one that a table names as a generator or box must
    // be copied here first.
    GeneratorTablesTest() {
        for (const char* name : {"Hut", "WitchCloset", "Apple"})
            CopyFromRepository(std::string("items/types/") + name + ".json");
    }
    ItemSettings Item(const std::string& id) {
        ItemSettings settings;
        EXPECT_TRUE(store.Read("items/types/" + id + ".json", settings, log));
        return settings;
    }
};

TEST_F(GeneratorTablesTest, RowsBelowAnIdFillItsLevelAndAGeneratorMayComeBack) {
    const ItemSettings closetBefore = Item("WitchCloset");
    GeneratorsParser parser;
    // The third row has a skip mark, so its unknown item raises no error. The fourth holds only
    // zeros, which count as empty cells: the energy stays 2 and no group is opened. The fifth
    // opens a second cooldown and quantity within the same level. Hut comes back after Apple and
    // must keep its level 3.
    ASSERT_TRUE(Parse(parser, "Generators", R"([
        {"id": "3-Hut", "energy": 2, "cooldown": 30, "quantity": 2, "item": "1-Apple", "chance": 50},
        {"item": "1-Herb", "chance": "50"},
        {"item": "1-Nothing", "skip": "x"},
        {"energy": 0, "cooldown": 0, "quantity": 0, "chance": 0},
        {"cooldown": 12.5, "quantity": 1, "parameters": "in_order, refill_if_empty, first_cooldown=1/2.5",
         "item": "2-Bean", "chance": 100},
        {"id": "1-Apple", "quantity": 1, "item": "1-Apple", "chance": 1},
        {"id": "4-Hut", "quantity": 3, "item": "1-Elixir", "chance": 10}
    ])")) << LogText();

    const ItemSettings hut = Item("Hut");
    ASSERT_EQ(hut.storedItems.size(), 2u) << "the rows coming back add a level";
    const auto& level3 = hut.storedItems[0];
    EXPECT_EQ(level3.level, 3);
    EXPECT_EQ(level3.energyForReleasing, 2);
    // The lists are flat and tied together by counts. Cooldown 30 has one quantity group, of 2,
    // which owns the first two items; cooldown 12.5 has one, of 1, which owns the third. The item
    // counts 2 and 1 therefore add up to the three entries of items and of itemWeights.
    EXPECT_EQ(level3.cooldowns, (std::vector<float>{30, 12.5f}));
    EXPECT_EQ(level3.quantityGroupsCountAtCooldownGroup, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(level3.quantities, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(level3.itemsCountAtQuantityGroup, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(level3.items, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Herb, 1},
                                                            {EnumItemType::Bean, 2}}));
    EXPECT_EQ(level3.itemWeights, (std::vector<float>{50, 50, 100}));
    EXPECT_TRUE(level3.inOrder);
    EXPECT_TRUE(level3.refillIfEmpty);
    EXPECT_FALSE(level3.spawnEmpty);
    // The slash separates the values of first_cooldown, so 1/2.5 gives two of them.
    EXPECT_EQ(level3.firstCooldowns, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(hut.storedItems[1].level, 4);
    EXPECT_EQ(hut.storedItems[1].quantityGroupsCountAtCooldownGroup, (std::vector<int32_t>{1}))
        << "a quantity without a cooldown opens the group without a cooldown";
    // A generator may release its own type: the table lets 1-Apple give 1-Apple.
    EXPECT_EQ(Item("Apple").storedItems.size(), 1u);
    EXPECT_EQ(Item("WitchCloset").storedItems.size(), closetBefore.storedItems.size())
        << "a generator the table does not name keeps its levels";
}

struct BadTable {
    const char* rows;
    const char* message;
};

TEST_F(GeneratorTablesTest, EveryBadRowIsNamedAndNothingIsWritten) {
    // In the first table the row for Hut is good and the failure comes in the row after it, so
    // Hut.json stays unchanged only if writing waits until the whole table has been read.
    const BadTable cases[] = {
        {R"([{"id": "3-Hut", "quantity": 1, "item": "1-Apple"}, {"id": "3-Nothing", "quantity": 1}])",
         "Generators-3: Error in id: 3-Nothing"},
        {R"([{"id": "3-Hut", "quantity": 1, "item": "1-Nothing", "chance": 5}])", "Generators-2: Error in item: 1-Nothing"},
        {R"([{"id": "3-Hut", "parameters": "in_order, wobble"}])", "Generators-2: Error in parameters: in_order, wobble"},
        {R"([{"id": "3-Hut", "quantity": 1, "item": "1-Apple", "chance": "0,5"}])", "Generators-2: Error in chance: 0,5"},
        {R"([{"id": "3-Hut", "energy": "1,000"}])", "Generators-2: Error in energy: 1,000"},
        {R"([{"id": "3-Hut"}, {"item": "1-Apple", "chance": 5}])", "row 3 gives an item before the first quantity"},
        {R"([{"id": "3-Hut", "parameters": "first_cooldown=1/x"}])", "\"x\" is no first cooldown"},
        {R"([{"id": "x-Hut"}])", "has no integer level"},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string before = Text("items/types/Hut.json");
        GeneratorsParser parser;
        EXPECT_FALSE(Parse(parser, "Generators", c.rows));
        EXPECT_TRUE(Logged(c.message)) << LogText();
        EXPECT_EQ(Text("items/types/Hut.json"), before);
    }
}

TEST_F(GeneratorTablesTest, BoxesCarryTheirRangeAndPriceAndSkipRowsWithoutAnItem) {
    BoxesParser parser;
    // The second row has no id or quantity, so its herb joins the first box's quantity group. The
    // third row has no item, so its price of 50 is dropped with it, and the last box takes the 30
    // of the first.
    ASSERT_TRUE(Parse(parser, "Boxes", R"([
        {"levels": "10+", "id": "1-WitchCloset", "quantity": 2, "item": "1-Apple", "price": 30},
        {"item": "1-Herb"},
        {"id": "2-WitchCloset", "quantity": 4, "price": 50},
        {"levels": "3 - 5", "id": "3-WitchCloset", "quantity": 1, "item": "2-Apple"}
    ])")) << LogText();
    const ItemSettings closet = Item("WitchCloset");
    ASSERT_EQ(closet.storedItems.size(), 2u) << "the row without an item makes no box";
    const auto& first = closet.storedItems[0];
    EXPECT_EQ(first.level, 1);
    // A plus sign leaves the range open, which is stored as the largest 32-bit integer; the form 3
    // - 5 is stored with both ends.
    EXPECT_EQ(first.playerLevelsRange, (Common::Vec2Int{10, std::numeric_limits<int32_t>::max()}));
    EXPECT_EQ(first.price, 30);
    EXPECT_TRUE(first.itemsLocked);
    EXPECT_EQ(first.energyForReleasing, 1);
    EXPECT_EQ(first.items, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 1}, {EnumItemType::Herb, 1}}));
    // The table has no chance column here, and each item gets the weight 100.
    EXPECT_EQ(first.itemWeights, (std::vector<float>{100, 100}));
    EXPECT_EQ(first.itemsCountAtQuantityGroup, (std::vector<int32_t>{2}));
    EXPECT_EQ(closet.storedItems[1].level, 3);
    EXPECT_EQ(closet.storedItems[1].playerLevelsRange, (Common::Vec2Int{3, 5}));
    EXPECT_EQ(closet.storedItems[1].price, 30) << "a price of 0 keeps the one above";

    // Taken after the good import, so the failing tables must keep the two boxes just written. The
    // same parser object is used again on purpose of the last table: its row without an id must be
    // refused, which requires that no current box is left over from earlier calls.
    const std::string before = Text("items/types/WitchCloset.json");
    EXPECT_FALSE(Parse(parser, "Boxes", R"([{"levels": "a+", "id": "1-WitchCloset", "quantity": 1, "item": "1-Apple"}])"));
    EXPECT_FALSE(Parse(parser, "Boxes", R"([{"levels": "8-2", "id": "1-WitchCloset", "quantity": 1, "item": "1-Apple"}])"));
    EXPECT_TRUE(Logged("the levels \"8-2\" end below their start")) << LogText();
    EXPECT_FALSE(Parse(parser, "Boxes", R"([{"quantity": 1, "item": "1-Apple"}])"));
    EXPECT_TRUE(Logged("row 2 comes before the first box")) << LogText();
    EXPECT_EQ(Text("items/types/WitchCloset.json"), before);
}

} // namespace
} // namespace Tools::Import
