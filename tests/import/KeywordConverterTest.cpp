/*
 * Pins down how cell texts become items, item packs, tool amounts and enum values in
 * StringToTypeConverter. Item lookups need a converter built over item settings, here a small
 * hand-made set, while the keyword and tool conversions are static and need none. The tests are
 * tables of text and expected result, run in a loop. For items, packs and tools they separate two
 * kinds of failure: an empty optional, and an optional that holds a default-made value.
 */
#include "items/settings/ItemSettings.h"
#include "items/settings/ItemsSettings.h"
#include "tools/StringToTypeConverter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Tools {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Data::ItemTypeAndLevelPack;

// Two items of our own: ids capitalised as in our data, and a second entry with the first one's id.
Items::Settings::ItemsSettings TwoItems() {
    Items::Settings::ItemsSettings settings;
    Items::Settings::ItemSettings apple;
    apple.id = "Apple";
    apple.type = EnumItemType::Apple;
    Items::Settings::ItemSettings bean;
    bean.id = "Bean";
    bean.type = EnumItemType::Bean;
    // A copy of apple that keeps the id "Apple" but has the type Bean. If a later entry could win,
    // looking up "apple" would give Bean and the test would show it.
    Items::Settings::ItemSettings shadow = apple;
    shadow.type = EnumItemType::Bean;
    settings.items = {apple, bean, shadow};
    return settings;
}

TEST(KeywordConverterTest, ItemTextsAndPacks) {
    const Items::Settings::ItemsSettings items = TwoItems();
    // The converter takes the address of items, so the settings are a named local declared first
    // and thus destroyed last.
    const StringToTypeConverter converter(&items);

    struct ItemCase {
        std::string text;
        std::optional<ItemTypeAndLevel> expected;
    };
    // The number of parts is judged before the level: "1-2-Apple" has three parts and gives the
    // default value, though neither number is bad. With two parts, a level that is no number gives
    // nullopt, and an unknown id with a good level gives the default value.
    const std::vector<ItemCase> itemCases = {
        {"3-apple", ItemTypeAndLevel(EnumItemType::Apple, 3)},
        {"3 - aPPle ", ItemTypeAndLevel(EnumItemType::Apple, 3)}, // split untrimmed, each part still reads
        {"2-Bean", ItemTypeAndLevel(EnumItemType::Bean, 2)},
        {"", ItemTypeAndLevel()},
        {"3-Unknown", ItemTypeAndLevel()},
        {"1-2-Apple", ItemTypeAndLevel()},
        {"x-Apple", std::nullopt},
        {"x-Unknown", std::nullopt}, // the level is read even for an unknown item
    };
    for (const ItemCase& c : itemCases)
        EXPECT_EQ(converter.ToItemTypeAndLevel(c.text), c.expected) << c.text;

    EXPECT_EQ(converter.ToItemType(" aPPle "), EnumItemType::Apple) << "the first entry of an id wins";

    struct PackCase {
        std::string text;
        std::optional<ItemTypeAndLevelPack> expected;
    };
    // The form is count*level-item, and the count is 1 when there is no "*": "2*5-apple" is two
    // apples of level 5, "5-apple" is one. Parts after the item are ignored here, whereas a plain
    // item text with a third part gives the default value. A text without "-" or with a number
    // that is not whole gives nullopt.
    const std::vector<PackCase> packCases = {
        {"2*5-apple", ItemTypeAndLevelPack(2, 5, EnumItemType::Apple)},
        {"5-apple", ItemTypeAndLevelPack(1, 5, EnumItemType::Apple)},
        {" 2 * 5 - Bean - extra", ItemTypeAndLevelPack(2, 5, EnumItemType::Bean)},
        {"2*5-Nothing", ItemTypeAndLevelPack()},
        {"Apple", std::nullopt},
        {"2*x-Apple", std::nullopt},
        {"1.5-Apple", std::nullopt},
    };
    for (const PackCase& c : packCases) {
        const auto pack = converter.ToItemTypeAndLevelPack(c.text);
        // ASSERT ends the test when only one side has a value, so c.expected can be dereferenced
        // below once pack is known to hold one.
        ASSERT_EQ(pack.has_value(), c.expected.has_value()) << c.text;
        if (pack) {
            EXPECT_EQ(pack->count, c.expected->count) << c.text;
            EXPECT_EQ(pack->level, c.expected->level) << c.text;
            EXPECT_EQ(pack->type, c.expected->type) << c.text;
        }
    }
}

TEST(KeywordConverterTest, ToolsAmounts) {
    using GoldenTools::Data::EnumTool;
    using GoldenTools::Data::ToolsAmount;
    struct Case {
        std::string text;
        std::optional<ToolsAmount> expected;
    };
    // An unknown tool and an empty one differ: "5-hammer" gives the default amount, "5-" gives
    // nullopt. A text that does not split into two parts, such as "5" or "1-2-axe", also gives the
    // default amount.
    const std::vector<Case> cases = {
        {"10-axe", ToolsAmount(10, EnumTool::Axe)},   {"3-FLUTE", ToolsAmount(3, EnumTool::Flute)},
        {"1-Key", ToolsAmount(1, EnumTool::Key)},     {"5-hammer", ToolsAmount()},
        {"", ToolsAmount()},                          {"5", ToolsAmount()},
        {"1-2-axe", ToolsAmount()},                   {"x-axe", std::nullopt},
        {"5-", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringToTypeConverter::ToToolsAmount(c.text), c.expected) << c.text;
}

TEST(KeywordConverterTest, KeywordTables) {
    using Room::Data::EnumCharacter;
    EXPECT_EQ(StringToTypeConverter::ToCharacter("Girl"), EnumCharacter::Girl);
    EXPECT_EQ(StringToTypeConverter::ToCharacter("  GIRL "), EnumCharacter::Girl);
    EXPECT_EQ(StringToTypeConverter::ToCharacter("woman"), EnumCharacter::Woman1);

    // Each operation over its keywords, in other cases and with blanks, and texts it must refuse.
    struct Case {
        const char* operation;
        std::string text;
        int expected;
    };
    // Casting to int lets one table cover operations that return different enum types. The
    // expected numbers are therefore enumerator values, and renumbering an enum means changing the
    // table. A name not matched above falls through to ToRoomObject, which is how "room" gets
    // there; a mistyped operation would land there as well.
    const auto run = [](std::string_view operation, std::string_view text) -> int {
        if (operation == "time")
            return static_cast<int>(StringToTypeConverter::ToTime(text));
        if (operation == "field")
            return static_cast<int>(StringToTypeConverter::ToField(text));
        if (operation == "world")
            return static_cast<int>(StringToTypeConverter::ToWorld(text));
        if (operation == "parameter")
            return static_cast<int>(StringToTypeConverter::ToDialogParameter(text));
        if (operation == "state")
            return static_cast<int>(StringToTypeConverter::ToDialogState(text));
        if (operation == "quest")
            return static_cast<int>(StringToTypeConverter::ToQuestType(text));
        if (operation == "access")
            return static_cast<int>(StringToTypeConverter::ToItemAccessState(text));
        if (operation == "placement")
            return static_cast<int>(StringToTypeConverter::ToSpecialOfferPlacement(text));
        return static_cast<int>(StringToTypeConverter::ToRoomObject(text));
    };
    // A refused text gives 0 instead of an error. Spelling is exact apart from case and outer
    // blanks: "darkforest" is read but "dark_forest" is not, while "appear_right" needs its
    // underscore. A field may also be given by its number, as "3" shows.
    const std::vector<Case> cases = {
        {"time", "day", 2},
        {"time", " Evening ", 3},
        {"time", "NIGHT", 4},
        {"time", "noon", 0},
        {"field", "main", 1},
        {"field", " XMAS ", 4},
        {"field", "3", 3},
        {"field", "Farm", 0},
        {"world", "darkforest", 2},
        {"world", " LightForest ", 3},
        {"world", "", 0},
        {"world", "dark_forest", 0},
        {"parameter", "s-world", 2},
        {"parameter", " all-worlds ", 1},
        {"parameter", "S-World", 0}, // case-sensitive
        {"state", "APPEAR_LEFT", 1},
        {"state", "appear_right", 2},
        {"state", " disappear", 3},
        {"state", "not_show_at_room", 4},
        {"state", "appearleft", 0},
        {"quest", "Order", 2},
        {"quest", "task", 1},
        {"quest", "dungeon", 0},
        {"access", "opened", 1},
        {"access", "LOCKED", 2},
        {"access", "closed ", 3},
        {"access", "open", 0},
        {"placement", "get_more_energy", 1},
        {"placement", "Extended_Items_Shop", 2},
        {"placement", "shop", 0},
        {"room", "broken_window_left", 1},
        {"room", " Bags_In_Boxes ", 7},
        {"room", "web", 23},
        {"room", "BrokenWindowLeft", 0},
        {"room", "graveyard", 0}, // the world backdrops have no keyword
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.operation, c.text), c.expected) << c.operation << " \"" << c.text << "\"";
}

} // namespace
} // namespace Tools
