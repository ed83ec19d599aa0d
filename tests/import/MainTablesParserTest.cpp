/*
 * Covers the parsers for player levels, global parameters and localization, which treat existing
 * data differently. Levels replace a whole list inside a larger settings file, global parameters
 * overwrite single members by id, and localization rebuilds one term file per language. The tests
 * put old data in the store, parse a table and read the store again, so they see committed writes
 * without a flush.
 */
#include "ImportFixture.h"

#include "platform/json/Fields.h"
#include "resources/experience/ExperienceSettings.h"
#include "tools/GlobalParametersSettings.h"
#include "import/parsers/base/LevelsParsers.h"
#include "import/parsers/base/LocalizationParser.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tools::Import {
namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

class MainTablesParserTest : public Testing::ImportFixture {
protected:
    // Reads the settings as the store holds them now, so calling it before and after a Parse gives
    // the two states to compare.
    Experience::Settings::ExperienceSettings Experience() {
        Experience::Settings::ExperienceSettings settings;
        store.Read(Experience::Settings::ExperienceSettings::PackagedPath, settings, log);
        return settings;
    }
    // Returns a null JSON value when the language has no table. Parsing an empty text would throw,
    // whereas null simply fails the comparison with the expected terms.
    nlohmann::json Terms(const std::string& language) {
        const std::string text = Text("localization/" + language + ".json");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
};

// Level 3 comes before level 2 in the table and stays first, so rows are not sorted by level. A
// null reward cell means no rewards and is not an error.
TEST_F(MainTablesParserTest, LevelsReplaceTheLevelTableInRowOrder) {
    CopyFromRepository("settings/ExperienceSettings.json");
    const Experience::Settings::ExperienceSettings before = Experience();
    ParseLevelsLogic parser;
    ASSERT_TRUE(Parse(parser, "Levels", R"([
        {"level": 3, "exp_level_up": 40, "reward_items": "2-apple,1-Bean", "reward_exp": 5},
        {"level": 2, "exp_level_up": "20", "reward_items": null, "reward_exp": 0}])"))
        << LogText();
    const Experience::Settings::ExperienceSettings after = Experience();
    ASSERT_EQ(after.playerLevels.size(), 2u);
    EXPECT_EQ(after.playerLevels[0].level, 3);
    EXPECT_EQ(after.playerLevels[0].experienceForLevelUp, 40);
    EXPECT_EQ(after.playerLevels[0].experienceRewardForLevelUp, 5);
    EXPECT_EQ(after.playerLevels[0].itemRewardsForLevelUp,
              (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}, {EnumItemType::Bean, 1}}));
    EXPECT_EQ(after.playerLevels[1].level, 2);
    EXPECT_TRUE(after.playerLevels[1].itemRewardsForLevelUp.empty());
    EXPECT_EQ(after.experienceForApplesDoubleTapped, before.experienceForApplesDoubleTapped)
        << "the members the table does not own keep their values";
    EXPECT_EQ(after.startPlayerLevel, before.startPlayerLevel);
}

TEST_F(MainTablesParserTest, ABadLevelRowIsNamedAndNothingIsWritten) {
    CopyFromRepository("settings/ExperienceSettings.json");
    const std::string before = Text("settings/ExperienceSettings.json");
    struct Case {
        std::string row;
        std::string message;
    };
    // The case row follows a good one, which makes it spreadsheet row 3, the number logged for an
    // unreadable cell or a missing level. The messages about rewards and negative amounts carry 4,
    // equal to the row's level. Rewards are checked piece by piece, so only "2-Nothing" is named,
    // and the trailing comma in "1-Apple," leaves an empty piece that is refused. A missing level
    // reads as 0, which is not allowed.
    const std::vector<Case> cases = {
        {R"({"level": 4, "exp_level_up": 10, "reward_items": "1-Apple,2-Nothing"})", "Levels-4: Error in reward: 2-Nothing"},
        {R"({"level": 4, "exp_level_up": 10, "reward_items": "x-Apple"})", "Levels-4: Error in reward: x-Apple"},
        {R"({"level": 4, "exp_level_up": 10, "reward_items": "1-Apple,"})", "Levels-4: Error in reward: "},
        {R"({"level": 4, "exp_level_up": "1.000"})", "Levels-3: Error in exp_level_up: 1.000"},
        {R"({"level": 4, "exp_level_up": -5})", "Levels-4: Error in exp_level_up: -5"},
        {R"({"level": 4, "reward_exp": -1})", "Levels-4: Error in reward_exp: -1"},
        {R"({"exp_level_up": 10})", "Levels-3: Error in level: 0"},
    };
    for (const Case& c : cases) {
        ParseLevelsLogic parser;
        // The good row in front shows that rows read before the bad one are not written either.
        EXPECT_FALSE(Parse(parser, "Levels", R"([{"level": 2, "exp_level_up": 20}, )" + c.row + "]")) << c.row;
        EXPECT_TRUE(Logged(c.message)) << c.row << "\n" << LogText();
        EXPECT_EQ(Text("settings/ExperienceSettings.json"), before) << c.row;
    }
}

TEST_F(MainTablesParserTest, GlobalParametersByTheirIds) {
    CopyFromRepository("settings/GlobalParametersSettings.json");
    Tools::Settings::GlobalParametersSettings before;
    ASSERT_TRUE(store.Read(Tools::Settings::GlobalParametersSettings::PackagedPath, before, log));
    // The later check that this member survives would prove nothing if it were empty to begin
    // with.
    ASSERT_FALSE(before.PackWhichRunParallelWorldPack.empty());
    GlobalParametersParser parser;
    // Ids match by exact case, so "parallelworldpack" does not touch the member. When an id comes
    // twice the last row wins, here "second". Unknown ids are passed over without any log entry.
    ASSERT_TRUE(Parse(parser, "GlobalParameters", R"([
        {"id": "ParallelWorldPack", "value": "first"},
        {"id": "Unknown", "value": "x"},
        {"id": "parallelworldpack", "value": "wrong case"},
        {"id": "IdDialogStartedParallelWorld", "value": "dialog"},
        {"id": "ParallelWorldPack", "value": "second"}])"))
        << LogText();
    Tools::Settings::GlobalParametersSettings settings;
    ASSERT_TRUE(store.Read(Tools::Settings::GlobalParametersSettings::PackagedPath, settings, log));
    EXPECT_EQ(settings.ParallelWorldPack, "second");
    EXPECT_EQ(settings.IdDialogStartedParallelWorld, "dialog");
    EXPECT_EQ(settings.PackWhichRunParallelWorldPack, before.PackWhichRunParallelWorldPack)
        << "a parameter the table lacks stays";
    EXPECT_EQ(log.ErrorCount(), 0u) << LogText();
    EXPECT_FALSE(Logged("Unknown"));
}

TEST_F(MainTablesParserTest, LocalizationRebuildsTheTermTables) {
    // The old tables set up three outcomes: "font" is carried over, "old" is dropped because no
    // row has that key, and the Klingon table goes away because the spreadsheet has no such
    // column.
    store.WriteText("localization/English.json", R"({"font": "Sans", "old": "Old text"})");
    store.WriteText("localization/German.json", R"({"font": "Serif", "old": "Alt"})");
    store.WriteText("localization/Klingon.json", R"({"old": "tlhIngan"})");
    store.Commit();
    const std::string table = R"([
        {"key": "question", "english": "Ready ?", "french": "Prêt ? Oui !", "german": "Bereit ?"},
        {"key": "", "english": "ignored"},
        {"key": "font", "english": "Mono"},
        {"key": "question", "english": "Second"},
        {"key": "hello", "english": "Hello", "russian": "Привет"}])";
    // The second pass starts from the tables the first one wrote and must end with the same terms,
    // so importing again neither loses the font nor piles up entries.
    for (int pass = 0; pass < 2; ++pass) {
        LocalizationParser parser;
        ASSERT_TRUE(Parse(parser, "Localization", table)) << LogText();
        EXPECT_EQ(Terms("English"), nlohmann::json::parse(
                                        R"({"font": "Sans", "question": "Ready ?", "hello": "Hello"})"));
        EXPECT_EQ(Terms("German"), nlohmann::json::parse(R"({"font": "Serif", "question": "Bereit ?"})"));
        // In French the blank before "?" and "!" becomes a no-break space, the UTF-8 bytes C2 A0;
        // the English and German texts keep their plain blank. The literal is not a raw string
        // because the \x escapes have to be interpreted.
        EXPECT_EQ(Terms("French"), nlohmann::json::parse("{\"question\": \"Prêt\xC2\xA0? Oui\xC2\xA0!\"}"));
        EXPECT_EQ(Terms("Russian"), nlohmann::json::parse(R"({"hello": "Привет"})"));
        EXPECT_FALSE(store.Exists("localization/Klingon.json"));
        EXPECT_FALSE(store.Exists("localization/Korean.json")) << "a language without texts has no table";
    }
    // The first text of a key wins, and the font carried over counts as first, so "Mono" and
    // "Second" are ignored. Both are logged as plain entries, not errors, and the import still
    // succeeds.
    EXPECT_TRUE(Logged("Term font already added to localization!"));
    EXPECT_TRUE(Logged("Term question already added to localization!"));
    EXPECT_EQ(log.ErrorCount(), 0u) << LogText();
}

TEST_F(MainTablesParserTest, AFailedOrEmptyLocalizationTableKeepsTheTermTables) {
    store.WriteText("localization/English.json", "{\"kept\": \"Kept\"}\n");
    store.Commit();
    // In the first table a good row comes before the bad one, so the term "a" must not reach the
    // file. The second has no text at all, which must not be taken as a table without languages,
    // as that would remove the English terms.
    for (const std::string& table : {std::string(R"([{"key": "a", "english": "A"}, 5])"),
                                    std::string("")}) {
        LocalizationParser parser;
        Parse(parser, "Localization", table);
        EXPECT_EQ(Text("localization/English.json"), "{\"kept\": \"Kept\"}\n") << table;
    }
}

} // namespace
} // namespace Tools::Import
