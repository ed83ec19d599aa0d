/*
 * Feeds small JSON tables to the three astronomy settings parsers and checks the records they
 * leave in the store. A test calls the fixture's Parse with a parser, a table name and the rows,
 * then loads the stored file again, so the comparison covers what was written and not what the
 * parser still holds. The last test goes the other way: it puts the repository's file in place,
 * parses a bad table, and expects a false result, a logged message and an unchanged file.
 */
#include "import/parsers/story/AstronomyParsers.h"

#include "ImportFixture.h"

namespace Tools::Import::Story {
namespace {

using Astronomy::Settings::AstronomyCollectionsSettings;
using Astronomy::Settings::AstronomySettings;
using Astronomy::Settings::AstronomyUpgradesSettings;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Shop::Data::EnumCurrencyType;

class AstronomySettingsParserTest : public Testing::ImportFixture {
protected:
    // The record type chooses the file through its PackagedPath, so a test names just the type.
    // Fields the file doesn't set keep the defaults of a newly built T.
    template <class T> T Read() {
        T record;
        store.Read(T::PackagedPath, record, log);
        return record;
    }
};

// Ids are matched without regard to case ("wind" gives Wind), and a value may be a JSON number or
// a string of digits.
TEST_F(AstronomySettingsParserTest, CollectionsGiveTheBoardsCollectionsAndTheBonusForAll) {
    AstronomyCollectionsParser parser;
    ASSERT_TRUE(Parse(parser, "AstronomyCollections", R"([
        {"id": "wind", "value": 50, "currency": "coins"},
        {"id": "Telescope", "value": "5"},
        {"id": "all", "value": 25}])"))
        << LogText();
    const auto settings = Read<AstronomyCollectionsSettings>();
    // Three rows give two collections, because the "all" row goes into fieldReward instead of the
    // list.
    ASSERT_EQ(settings.collections.size(), 2u);
    EXPECT_EQ(settings.collections[0].collectionType, EnumItemType::Wind);
    EXPECT_EQ(settings.collections[0].reward, 50);
    EXPECT_EQ(settings.collections[0].rewardType, EnumCurrencyType::Coins);
    EXPECT_EQ(settings.collections[1].collectionType, EnumItemType::Telescope);
    // A row without a currency is paid in Emeralds; the "all" row below follows the same rule.
    EXPECT_EQ(settings.collections[1].rewardType, EnumCurrencyType::Emeralds);
    EXPECT_EQ(settings.collections[1].field, EnumField::Astronomy);
    EXPECT_EQ(settings.fieldReward.reward, 25);
    EXPECT_EQ(settings.fieldReward.rewardType, EnumCurrencyType::Emeralds);
    // No row holds this id; the parser supplies it.
    EXPECT_EQ(settings.fieldReward.collectionId, "astronomy_collections");
}

TEST_F(AstronomySettingsParserTest, ParametersAreMinutesStoredAsSeconds) {
    AstronomyParametersParser parser;
    // The value "x" is no number, yet the table parses: a row with an id the parser doesn't know
    // is passed over before its value can fail.
    ASSERT_TRUE(Parse(parser, "AstronomyParameters", R"([{"id": "StartEvent", "value": "90"}, {"id": "Other", "value": "x"}])"))
        << LogText();
    const auto settings = Read<AstronomySettings>();
    // 90 minutes * 60 = 5400 seconds.
    EXPECT_EQ(settings.lastEventDelayInSeconds, 5400);
    EXPECT_EQ(settings.durationInSeconds, 0); // no DurationEvent row
    EXPECT_TRUE(Logged("Table AstronomyParameters parse complete"));
}

// Traced: 1-Wind waits for a generator, 2-Weather takes it along with its own 2-Wind, 3-Weather
// has no resource and is passed over, so 1-Zodiac still goes to 2-Weather. 2-Maps then starts the
// second upgrade with 2-Zodiac.
TEST_F(AstronomySettingsParserTest, UpgradesCloseAtEachNewGenerator) {
    AstronomyUpgradesParser parser;
    ASSERT_TRUE(Parse(parser, "AstronomyUpgrades", R"([
        {"resource": "1-Wind", "quantity": 1, "price_for_one": 2},
        {"generator": "2-Weather", "resource": "2-Wind", "quantity": 2, "price_for_one": 4},
        {"generator": "3-Weather"},
        {"resource": "1-Zodiac", "quantity": 3, "price_for_one": 5},
        {"generator": "2-Maps", "resource": "2-Zodiac", "quantity": 65535, "price_for_one": 255}])"))
        << LogText();
    const auto settings = Read<AstronomyUpgradesSettings>();
    ASSERT_EQ(settings.upgrades.size(), 2u);
    // Rows above the first generator join the first upgrade; a generator row without a resource closes none.
    EXPECT_EQ(settings.upgrades[0].generator, ItemTypeAndLevel(EnumItemType::Weather, 2));
    ASSERT_EQ(settings.upgrades[0].resources.size(), 3u);
    EXPECT_EQ(settings.upgrades[0].resources[2].item, ItemTypeAndLevel(EnumItemType::Zodiac, 1));
    EXPECT_EQ(settings.upgrades[1].generator, ItemTypeAndLevel(EnumItemType::Maps, 2));
    // 65535 and 255 are the largest values that 16 and 8 unsigned bits hold. The bad tables below
    // use 70000 and 256, which must be refused and not wrapped round.
    EXPECT_EQ(settings.upgrades[1].resources[0].quantity, 65535);
    EXPECT_EQ(settings.upgrades[1].resources[0].priceForOne, 255);
}

// One failing table: path is the file the parser would write on success, and message is text the
// log must contain.
struct BadTable {
    const char* name;
    // A factory and not a parser, so that a case starts with a new object and no rows left from
    // the case before.
    std::function<std::unique_ptr<TableParser>()> parser;
    const char* path;
    const char* rows;
    const char* message;
};

TEST_F(AstronomySettingsParserTest, ABadRowIsNamedAndTheTableWritesNothing) {
    const auto collections = [] { return std::make_unique<AstronomyCollectionsParser>(); };
    const auto parameters = [] { return std::make_unique<AstronomyParametersParser>(); };
    const auto upgrades = [] { return std::make_unique<AstronomyUpgradesParser>(); };
    // Row numbers count a header as row 1, so the first JSON object is row 2 and "T-3" means the
    // second. The parameters parser names the row by its id instead. 40000000 fits an int32, but
    // as seconds it would be 2400000000, above the limit of 2147483647. The upgrades table with a
    // lone 2-Weather fails because a generator without a resource opens no upgrade, which leaves
    // none to store.
    const std::vector<BadTable> cases = {
        {"T", collections, AstronomyCollectionsSettings::PackagedPath,
         R"([{"id": "Wind", "value": 1}, {"id": "Wind", "value": 70000}])", "T-3: Error in value: 70000"},
        {"T", collections, AstronomyCollectionsSettings::PackagedPath, R"([{"id": "", "value": 1}])",
         "Item ID Cant be null"},
        {"T", collections, AstronomyCollectionsSettings::PackagedPath, R"([{"id": "Wizard", "value": 1}])",
         "Cant Find Item: Wizard"},
        {"T", collections, AstronomyCollectionsSettings::PackagedPath,
         R"([{"id": "Wind", "value": 1, "currency": "gold"}])", "T-2: Error in currency: gold"},
        {"T", collections, AstronomyCollectionsSettings::PackagedPath, R"([{"id": "Wind", "value": "1,000"}])",
         "T-2: Error in value: 1,000"},
        {"T", parameters, AstronomySettings::PackagedPath, R"([{"id": "StartEvent", "value": "1.5"}])",
         "T-StartEvent: Error in value: 1.5"},
        {"T", parameters, AstronomySettings::PackagedPath, R"([{"id": "DurationEvent", "value": "40000000"}])",
         "T-DurationEvent: Error in value: 40000000"},
        {"T", upgrades, AstronomyUpgradesSettings::PackagedPath,
         R"([{"generator": "2-Weather", "resource": "1-Wind", "quantity": 70000, "price_for_one": 1}])",
         "T-2: Error in quantity: 70000"},
        {"T", upgrades, AstronomyUpgradesSettings::PackagedPath,
         R"([{"generator": "2-Weather", "resource": "1-Wind", "quantity": 1, "price_for_one": 256}])",
         "T-2: Error in price_for_one: 256"},
        {"T", upgrades, AstronomyUpgradesSettings::PackagedPath, R"([{"generator": "2-Weather"}])",
         "Cant Find Generator in Upgrades Pack"},
        {"T", upgrades, AstronomyUpgradesSettings::PackagedPath, R"([{"generator": "2-Wizard", "resource": "1-Wind"}])",
         "Cant Find Generator with config id: 2-Wizard"},
        {"T", upgrades, AstronomyUpgradesSettings::PackagedPath,
         R"([{"generator": "2-Weather", "resource": "1-Wind"}, {"resource": "1-Wizard"}])",
         "Cant Find resource with config id: 1-Wizard (row 3)"},
    };
    for (const BadTable& bad : cases) {
        // The checks below sit on the same lines for all cases, so the trace is what tells which
        // rows failed.
        SCOPED_TRACE(bad.rows);
        // With the real file in place first, an unwanted write shows up as a changed text.
        CopyFromRepository(bad.path);
        const std::string before = Text(bad.path);
        auto parser = bad.parser();
        EXPECT_FALSE(Parse(*parser, bad.name, bad.rows));
        EXPECT_TRUE(Logged(bad.message)) << LogText();
        EXPECT_EQ(Text(bad.path), before);
    }
}

} // namespace
} // namespace Tools::Import::Story
