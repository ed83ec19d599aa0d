// The board's settings: reading the packaged files, the checks that repair broken settings with a logged
// error, the type cache, and our packaged content, which must pass every check and name only pictures and
// texts that exist.
#include "items/BoardTestSupport.h"

#include "items/settings/ItemsSettings.h"
#include "items/settings/ItemsSettingsValidator.h"

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"
#include "platform/render/SpriteTable.h"
#include "platform/storage/PackagedData.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

using namespace boardtest;
using Items::Settings::ItemSettings;
using Items::Settings::ItemsSettings;
using Items::Settings::ItemsSettingsValidator;
using Items::Settings::LookalikeLevels;
using Items::Settings::StartCellSettings;
using Items::Settings::StoredItemsSettings;

namespace {

// The breaks below rely on the order in SmallSettings: index 0 is Apple, 1 is herb with 5 levels,
// and 2 is the item with a stored table of 3 items and 3 quantity groups. The reference points
// into settings, so it changes the very object that is validated.
StoredItemsSettings& CaldronTable(ItemsSettings& settings) {
    return settings.items[2].storedItems[0];
}

// One way to spoil valid settings, with what must follow. breakIt changes freshly made settings,
// message is a piece of the error that must be logged, and repaired looks at the settings after
// validation.
struct BrokenCase {
    const char* name;
    std::function<void(ItemsSettings&)> breakIt;
    const char* message;
    std::function<bool(const ItemsSettings&)> repaired;
};

} // namespace

// A table that breaks a rule is dropped whole rather than trimmed, while several other rules mend
// the value in place and keep the entry.
TEST(ItemsSettingsValidator, RepairsEachBrokenRuleWithALoggedError) {
    const BrokenCase cases[] = {
        {"a weight missing", [](ItemsSettings& s) { CaldronTable(s).itemWeights.pop_back(); },
         "has 2 weights for 3 items; the table is left out",
         [](const ItemsSettings& s) { return s.items[2].storedItems.empty(); }},
        {"groups beyond the items",
         [](ItemsSettings& s) {
             // Still three groups, so their number matches the quantities and only the sum is
             // wrong: 2 + 2 + 1 asks for 5 items of a table that has 3.
             CaldronTable(s).itemsCountAtQuantityGroup = {2, 2, 1};
         },
         "groups 5 items but gives only 3", [](const ItemsSettings& s) { return s.items[2].storedItems.empty(); }},
        {"a quantity missing",
         [](ItemsSettings& s) {
             CaldronTable(s).quantities = {3, 2};
         },
         "has 2 quantities for 3 quantity groups",
         [](const ItemsSettings& s) { return s.items[2].storedItems.empty(); }},
        {"cooldowns without a first group",
         [](ItemsSettings& s) { CaldronTable(s).quantityGroupsCountAtCooldownGroup = {}; },
         "has cooldowns but no first cooldown group",
         [](const ItemsSettings& s) { return s.items[2].storedItems.empty(); }},
        {"an unknown output",
         [](ItemsSettings& s) {
             CaldronTable(s).items[1] = {EnumItemType::Owl, 1};
         },
         "gives 1-Owl, which is no known item", [](const ItemsSettings& s) { return s.items[2].storedItems.empty(); }},
        {"an output beyond its chain",
         [](ItemsSettings& s) {
             // Herb is known but its chain ends at 5, so the level alone makes this output wrong.
             CaldronTable(s).items[1] = {EnumItemType::Herb, 6};
         },
         "gives 6-Herb", [](const ItemsSettings& s) { return s.items[2].storedItems.empty(); }},
        {"a second entry of a type", [](ItemsSettings& s) { s.items.push_back(s.items[0]); },
         "a second settings entry of Apple is left out", [](const ItemsSettings& s) { return s.items.size() == 3; }},
        {"too few pictures", [](ItemsSettings& s) { s.items[1].sprites.resize(2); }, "herb has 2 sprites for 5 levels",
         [](const ItemsSettings& s) { return s.items[1].sprites.size() == 5 && s.items[1].sprites[4] == "item_herb"; }},
        {"an id that item texts cannot hold", [](ItemsSettings& s) { s.items[1].id = "herb-2"; }, "using \"Herb\"",
         [](const ItemsSettings& s) { return s.items[1].id == "Herb"; }},
        {"a start cell of an unknown item",
         [](ItemsSettings& s) {
             // Three cells make one whole row of the board's width 3, so the row check stays quiet
             // and only the entry at index 1 is wrong.
             s.fields[EnumField::Main].startCells.assign(3, {1, EnumItemType::Apple, EnumItemAccessState::Opened});
             // The bad cell is emptied rather than removed; removal would shift the cell after it
             // and leave a part row of 2.
             s.fields[EnumField::Main].startCells[1] = {9, EnumItemType::Apple, EnumItemAccessState::Opened};
         },
         "start cell 1 of Main holds 9-Apple",
         [](const ItemsSettings& s) { return s.fields.at(EnumField::Main).startCells[1].item == EnumItemType::None; }},
        {"a start layout of part rows",
         [](ItemsSettings& s) {
             // Five cells are one row of 3 and 2 over; the layout is cut back to the whole row.
             s.fields[EnumField::Main].startCells.assign(5, {1, EnumItemType::Apple, EnumItemAccessState::Opened});
         },
         "has 5 cells, not whole rows of 3",
         [](const ItemsSettings& s) { return s.fields.at(EnumField::Main).startCells.size() == 3; }},
        {"fog without fog pictures",
         [](ItemsSettings& s) {
             // Both changes are needed: closed cells are what make the lack of fog pictures an
             // error. The error is all that is checked here, as the last function accepts any
             // outcome.
             s.fields[EnumField::Main].closedItemSprites.clear();
             s.fields[EnumField::Main].startCells.assign(3, {1, EnumItemType::Apple, EnumItemAccessState::Closed});
         },
         "has items in fog but the board has no fog pictures", [](const ItemsSettings&) { return true; }},
        {"an active board without a configuration",
         [](ItemsSettings& s) { s.activeFields.push_back(EnumField::Bakery); },
         "the active board Bakery has no configuration",
         [](const ItemsSettings& s) { return s.fields.count(EnumField::Bakery) == 1; }},
        {"no sell prices", [](ItemsSettings& s) { s.coinsForSellingItems.clear(); }, "coinsForSellingItems is empty",
         [](const ItemsSettings& s) { return s.coinsForSellingItems == std::vector<int32_t>{0}; }},
        {"a skip price missing",
         [](ItemsSettings& s) {
             // Two limits cut the time left into three ranges, each needing a price, so there must
             // be one price more than limits. The list of prices has 3 entries afterwards.
             s.generatorTimeLeftForSkipCooldownCost = {60, 600};
         },
         "needs 3 prices", [](const ItemsSettings& s) { return s.generatorSkipCooldownCostInEmeralds.size() == 3; }},
        {"a grid without cells",
         [](ItemsSettings& s) {
             // A width of 0 leaves no cells whatever the height: 0 x 9 = 0.
             s.gridSize = {0, 9};
         },
         "has no cells; using 7 x 9", [](const ItemsSettings& s) { return s.gridSize == Common::Vec2Int(7, 9); }},
    };
    // Settings and log are made anew for each case, so neither a repair nor an error of an earlier
    // case can satisfy a later one.
    for (const BrokenCase& c : cases) {
        platform::LogCapture log;
        ItemsSettings settings = SmallSettings(3, 3);
        c.breakIt(settings);
        EXPECT_GE(ItemsSettingsValidator::Validate(settings, "test"), 1) << c.name;
        EXPECT_TRUE(log.Has(platform::LogLevel::Error, c.message)) << c.name;
        EXPECT_TRUE(c.repaired(settings)) << c.name;
    }
}

// This is the control for the test above: it starts from the same SmallSettings(3, 3), so the
// errors there come from the breaks alone.
TEST(ItemsSettingsValidator, FindsNothingInSettingsThatKeepEveryRule) {
    platform::LogCapture log;
    ItemsSettings settings = SmallSettings(3, 3);
    EXPECT_EQ(ItemsSettingsValidator::Validate(settings, "test"), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST(ItemsSettings, UnreadableFilesAreLoggedAndTheRestIsStillRead) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "items/types");
    // The text breaks off before its braces close, so it is not valid JSON. Each stream is a
    // temporary that closes at the end of its statement, so the files are complete before they are
    // read.
    std::ofstream(folder.Path() / "items/ItemsSettings.json") << "{\"gridSize\": {\"x\": 4";
    std::ofstream(folder.Path() / "items/types/Apple.json")
        << R"({"type": 17, "id": "Apple", "maxLevel": 2, "sprites": ["item_apple", "item_apple"]})";
    // Valid JSON this time, but with the type as text where Apple.json has a number, and it must
    // be reported as unreadable all the same.
    std::ofstream(folder.Path() / "items/types/Herb.json") << R"({"type": "Herb"})";
    platform::LogCapture log;
    const ItemsSettings settings = ItemsSettings::FromPackage(platform::PackagedData(folder.Path()));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "items/ItemsSettings.json\" could not be read"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "items/types/Herb.json\" could not be read"));
    EXPECT_EQ(settings.gridSize, Common::Vec2Int(7, 9)) << "the start values stand in";
    ASSERT_EQ(settings.items.size(), 1u) << "the entry without a type is left out";
    EXPECT_EQ(settings.items[0].id, "Apple");
    // The Main board is there though no board was read from the folder.
    EXPECT_EQ(settings.fields.count(EnumField::Main), 1u);
}

TEST(ItemsSettings, TheCacheKeepsTheFirstSettingsOfATypeAndLogsATypeWithout) {
    ItemsSettings settings = SmallSettings(3, 3);
    // No validator runs here, so the second Apple entry stays in the list and it is left to the
    // cache to choose.
    settings.items.push_back(settings.items[0]);
    settings.items.back().id = "second";
    // Called only once the list is complete, since adding an entry can move the others in memory
    // and GetSetting hands out pointers.
    settings.Initialize();
    EXPECT_EQ(settings.GetSetting(EnumItemType::Apple)->id, "apple");
    platform::LogCapture log;
    EXPECT_EQ(settings.GetSetting(EnumItemType::Owl), nullptr);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Cant Find Item Of type: Owl"));
    EXPECT_EQ(settings.infinityEnergyDurationHolder.GetDurationOfEnergy(EnumItemType::InfiniteEnergy), 0);
    EXPECT_TRUE(StoredItemsSettings(1).HoldsPlayerLevel(1'000'000)) << "a table made with a level only";
}

namespace {

// Loads the real packaged content anew for each test and counts the errors that loading logs. The
// capture lives only in the constructor, so the count has to be kept in errors; later messages are
// not part of it.
class PackagedContent : public ::testing::Test {
protected:
    PackagedContent() {
        platform::LogCapture log;
        settings = ItemsSettings::FromPackage(package);
        errors = log.Count(platform::LogLevel::Error);
    }
    // Scans the list and returns null for an absent type without logging, unlike GetSetting. The
    // pointer is into settings.items and holds as long as that list is not changed.
    const ItemSettings* Find(EnumItemType type) const {
        for (const ItemSettings& item : settings.items)
            if (item.type == type)
                return &item;
        return nullptr;
    }

    platform::PackagedData package;
    ItemsSettings settings;
    int errors = 0;
};

} // namespace

TEST_F(PackagedContent, PassesEveryCheckAndHasAMainBoardOfSixtyThreeCellsPartlyInFog) {
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(settings.gridSize, Common::Vec2Int(7, 9));
    const auto& cells = settings.fields.at(EnumField::Main).startCells;
    // 7 x 9 = 63: the layout must cover the whole grid, which is more than the validator's rule of
    // whole rows asks for.
    ASSERT_EQ(cells.size(), 63u);
    int closed = 0, opened = 0;
    for (const StartCellSettings& cell : cells) {
        // A comparison adds 1 or 0. An empty cell may also be marked as opened, so the second
        // count asks for an item as well.
        closed += cell.accessState == EnumItemAccessState::Closed;
        opened += cell.item != EnumItemType::None && cell.accessState == EnumItemAccessState::Opened;
    }
    EXPECT_GT(closed, 20);
    EXPECT_GT(opened, 5);
    // The fog looks the same over every cell it covers.
    EXPECT_EQ(settings.fields.at(EnumField::Main).closedItemSprites.size(), 1u);
}

TEST_F(PackagedContent, HasTheConsumablesGeneratorsWithCooldownsChestsAndPowerUps) {
    for (EnumItemType type : {EnumItemType::Apple, EnumItemType::Bean, EnumItemType::MetalCoin, EnumItemType::Emerald,
                              EnumItemType::Energy3, EnumItemType::Energy5})
        EXPECT_NE(Find(type), nullptr) << static_cast<int>(type);
    int generatorsWithCooldowns = 0, chests = 0, powerUps = 0;
    for (const ItemSettings& item : settings.items) {
        // Only the first table is examined, so an item whose cooldowns start in a later table is
        // not counted. The emptiness test comes first to keep storedItems[0] from being read on an
        // empty list.
        const bool cools = !item.storedItems.empty() && !item.storedItems[0].cooldowns.empty();
        generatorsWithCooldowns += !item.isChest && cools;
        chests += item.isChest && !item.storedItems.empty();
        powerUps += item.isPowerUp;
    }
    EXPECT_GE(generatorsWithCooldowns, 2);
    EXPECT_GE(chests, 1);
    for (EnumItemType type : {EnumItemType::Splitter, EnumItemType::Booster, EnumItemType::Accelerator,
                              EnumItemType::InfiniteEnergy, EnumItemType::Gnome, EnumItemType::Clock})
        EXPECT_NE(Find(type), nullptr) << static_cast<int>(type);
    ASSERT_NE(Find(EnumItemType::Mortar), nullptr);
    EXPECT_GE(Find(EnumItemType::Mortar)->maxLevel, 6) << "the mortar cooks at level 6";
    EXPECT_FALSE(settings.mortar.recipes.empty());
    EXPECT_GE(powerUps, 6);
}

TEST_F(PackagedContent, NamesOnlyPicturesOfTheSpriteTableAndHasAnEnglishNameForEveryLevel) {
    const platform::render::SpriteTable& sprites = platform::render::SpriteTable::Default();
    // A set, because levels and chains may share a name and a missing picture should be reported
    // once.
    std::set<std::string> named;
    for (const ItemSettings& item : settings.items)
        named.insert(item.sprites.begin(), item.sprites.end());
    for (const std::string& fog : settings.fields.at(EnumField::Main).closedItemSprites)
        named.insert(fog);
    for (const std::string& sprite : named)
        EXPECT_NE(sprites.Find(sprite), nullptr) << sprite;

    std::string text;
    ASSERT_TRUE(package.ReadText("localization/English.json", text));
    platform::json::Tree names;
    ASSERT_TRUE(platform::json::Parse(text, names));
    for (const ItemSettings& item : settings.items) {
        EXPECT_TRUE(names.contains(item.id)) << item.id;
        // Levels count from 1, so an id Apple with maxLevel 2 needs the keys Apple, Apple_1 and
        // Apple_2.
        for (int level = 1; level <= item.maxLevel; ++level)
            EXPECT_TRUE(names.contains(item.id + "_" + std::to_string(level))) << item.id << " " << level;
    }
}

TEST(ItemsSettingsValidator, WarnsWhenTwoLevelsOfAChainLookTheSame) {
    const auto table = platform::render::SpriteTable::Parse(R"({"sprites": {
        "pot_1": {"emoji": "U+1F9EA", "tier": 1}, "pot_2": {"emoji": "U+1F9EA", "tier": 2},
        "pot_copy": {"emoji": "U+1F9EA", "tier": 1}, "leaf": {"emoji": "U+1F33F"}, "tree": {"emoji": "U+1F333"},
        "red_leaf": {"emoji": "U+1F33F", "color": "#FF8080"}, "big_leaf": {"emoji": "U+1F33F", "size": [140, 140]},
        "two_leaves": {"layers": [{"emoji": "U+1F33F", "at": [0.3, 0.5], "size": 0.5},
                                  {"emoji": "U+1F33F", "at": [0.7, 0.5], "size": 0.5}]},
        "two_small_leaves": {"layers": [{"emoji": "U+1F33F", "at": [0.3, 0.5], "size": 0.3},
                                        {"emoji": "U+1F33F", "at": [0.7, 0.5], "size": 0.3}]},
        "leaf_in_the_middle": {"layers": [{"emoji": "U+1F33F", "size": 0.7}]},
        "two_leaves_badge": {"layers": [{"emoji": "U+1F33F", "at": [0.3, 0.5], "size": 0.5},
                                        {"emoji": "U+1F33F", "at": [0.7, 0.5], "size": 0.5}], "tier": 4},
        "leaf_and_tree": {"layers": [{"emoji": "U+1F33F", "at": [0.3, 0.5], "size": 0.5},
                                     {"emoji": "U+1F333", "at": [0.7, 0.5], "size": 0.5}]}}})",
                                                            "test.json");
    struct Case {
        const char* what;
        std::vector<std::string> sprites;
        const platform::render::SpriteTable* table;
        bool warned;
    };
    // Colour, badge and size do not count as a difference; which emoji are shown and how often
    // does. So pot_1 and pot_2 are alike in spite of their tiers, while leaf, two_leaves and
    // leaf_and_tree show one leaf, two leaves, and a leaf with a tree. With no table to look them
    // up in, the differing names pot_1 and pot_copy bring no warning.
    const Case cases[] = {
        {"one picture for every level", {"leaf", "leaf", "leaf"}, &table, true},
        {"two names the table draws alike", {"pot_1", "pot_2", "pot_copy"}, &table, true},
        {"an emoji per level", {"leaf", "tree"}, &table, false},
        {"one emoji on a badge per tier: only the badge's colour tells them apart", {"pot_1", "pot_2"}, &table, true},
        {"one emoji tinted another colour", {"leaf", "red_leaf"}, &table, true},
        {"one emoji at another size", {"leaf", "big_leaf"}, &table, true},
        {"one composition with and without a badge", {"two_leaves", "two_leaves_badge"}, &table, true},
        {"one composition with smaller emoji", {"two_leaves", "two_small_leaves"}, &table, true},
        {"an emoji, and it alone in the middle of a composition", {"leaf", "leaf_in_the_middle"}, &table, true},
        {"an emoji, two of it, and it beside another", {"leaf", "two_leaves", "leaf_and_tree"}, &table, false},
        {"names alone, without a table", {"pot_1", "pot_copy"}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemsSettings settings;
        ItemSettings item;
        item.type = EnumItemType::Apple;
        item.id = "Apple";
        item.maxLevel = static_cast<int32_t>(c.sprites.size());
        item.sprites = c.sprites;
        settings.items = {item};
        platform::LogCapture log;
        ItemsSettingsValidator::Validate(settings, "test", c.table);
        EXPECT_EQ(log.Has(platform::LogLevel::Warning, "Apple levels"), c.warned);
        EXPECT_FALSE(log.Has(platform::LogLevel::Error, "look the same")) << "a warning, which repairs nothing";
        EXPECT_EQ(settings.items[0].sprites, c.sprites);
    }
}

TEST_F(PackagedContent, GivesEveryLevelOfEveryChainItsOwnPicture) {
    platform::LogCapture log;
    // Validate may repair what it is given, so it works on a copy and the fixture's settings stay
    // as loaded for the loop below.
    ItemsSettings copy = settings;
    ItemsSettingsValidator::Validate(copy, "packaged");
    EXPECT_FALSE(log.Has(platform::LogLevel::Warning, "look the same"));
    // What the warning says, as a failure that names the chain and its levels.
    const platform::render::SpriteTable& sprites = platform::render::SpriteTable::Default();
    // Each pair adds a failure of its own without stopping, so one run lists the lookalikes of all
    // chains.
    for (const ItemSettings& item : settings.items)
        for (const LookalikeLevels& pair : ItemsSettingsValidator::FindLookalikeLevels(item, &sprites))
            ADD_FAILURE() << "the chain " << item.id << " draws levels " << pair.first << " and " << pair.second
                          << " alike (\"" << pair.firstSprite << "\", \"" << pair.secondSprite
                          << "\"): give each level a picture of its own in data/sprites.json";
}

TEST_F(PackagedContent, ShowsTheEnergyMarkOnlyOnGeneratorsWhoseReleaseCostsEnergy) {
    for (const ItemSettings& item : settings.items) {
        if (item.storedItems.empty())
            continue;
        bool costsEnergy = false;
        // One paying table is enough: costs of 0 and 1 in two tables count as costing energy.
        for (const StoredItemsSettings& table : item.storedItems)
            costsEnergy = costsEnergy || table.energyForReleasing > 0;
        // The rule is checked in one direction: a free generator must hide the mark, but one that
        // costs energy may hide it too.
        if (!costsEnergy)
            EXPECT_TRUE(item.hideEnergyIcon) << item.id << " gives its items for free, so it carries no energy mark";
    }
}
