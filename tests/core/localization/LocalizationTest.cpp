// Localisation: the device language rules, the term lookup with its fallbacks and formats, the language
// read before the save loads, and the language written into the save.
#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationBuilder.h"
#include "core/localization/LocalizationFeature.h"
#include "core/localization/LocalizationLogic.h"
#include "core/save/SaveTestSupport.h"

#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Localization::Loc;
using Localization::LocalizationFeature;
using Localization::Data::EnumLanguage;

// Checks the mapping in both directions: from the device's name to the game language, and from the
// game language to the name of its table.
TEST(LocalizationLanguages, DeviceLanguageBecomesTheGameLanguageAndAnyOtherIsEnglish) {
    // Each row pairs a device name with the expected language. "Dutch" stands for languages the
    // game does not offer, and the empty string for a device that reports none; both end in
    // English.
    const std::pair<const char*, EnumLanguage> cases[] = {
        {"German", EnumLanguage::German},
        {"French", EnumLanguage::French},
        {"Spanish", EnumLanguage::Spanish},
        {"Portuguese", EnumLanguage::Brazilian},
        {"Korean", EnumLanguage::Korean},
        {"Japanese", EnumLanguage::Japanese},
        {"Italian", EnumLanguage::Italian},
        {"Turkish", EnumLanguage::Turkish},
        {"Indonesian", EnumLanguage::Indonesian},
        {"Russian", EnumLanguage::Russian},
        {"English", EnumLanguage::English},
        {"Dutch", EnumLanguage::English},
        {"", EnumLanguage::English},
    };
    for (const auto& [device, game] : cases)
        EXPECT_EQ(LocalizationFeature::ConvertLanguage(device), game) << device;
    // The enum and the table differ in name here: Brazilian has to lead to the table called
    // "Portuguese". None leads to English, so a language that is not set still gets a usable table
    // name.
    EXPECT_STREQ(LocalizationFeature::PackageLanguageName(EnumLanguage::Brazilian), "Portuguese");
    EXPECT_STREQ(LocalizationFeature::PackageLanguageName(EnumLanguage::None), "English");
}

// Gives each test a fresh source with German over English. "level" is in both tables,
// "only_english" is blank in German, and "pair" and "broken" are left out of it, so a single
// fixture reaches both the direct lookup and the fallback.
class LocTest : public ::testing::Test {
protected:
    LocTest() {
        source->AddTable("English", R"({"accept": "Accept", "level": "Level {0}", "pair": "{0} and {1}",
                                        "broken": "Level {0", "only_english": "Only in English"})",
                         "English.json");
        source->AddTable("German", R"({"accept": "Akzeptieren", "level": "Stufe {0}", "only_english": ""})",
                         "German.json");
        source->SetCurrentLanguage("German");
        Loc::SetSource(source);
    }
    // The source is installed globally through Loc, so it is removed again here; a later test
    // without tables would otherwise find these texts.
    ~LocTest() override { Loc::SetSource(nullptr); }

    // Captures the messages of a test, so that the errors for bad formats and bad tables can be
    // checked by their text.
    platform::LogCapture log;
    std::shared_ptr<Localization::LanguageSource> source = std::make_shared<Localization::LanguageSource>();
};

// An empty German text does not hide the English one. The "pair" line shows that fallback texts
// are formatted too, while a key shown in place of a text keeps its braces even when a parameter
// is passed.
TEST_F(LocTest, MissingTermShowsTheEnglishTextThenTheKey) {
    EXPECT_EQ(Loc::Localize("accept"), "Akzeptieren");
    EXPECT_EQ(Loc::Localize("only_english"), "Only in English") << "an empty text counts as missing";
    EXPECT_EQ(Loc::Localize("pair", std::vector<std::string>{"a", "b"}), "a and b");
    EXPECT_EQ(Loc::Localize("no_such_key"), "no_such_key");
    EXPECT_EQ(Loc::Localize("no_such_{0}", "x"), "no_such_{0}") << "a key is shown unformatted";
}

TEST_F(LocTest, ParametersFillThePlaceholdersOfTheCurrentLanguage) {
    EXPECT_EQ(Loc::Localize("level", "7"), "Stufe 7");
    // No Korean table was added, so the same call that gave "Stufe 7" must now give "Level 7".
    source->SetCurrentLanguage("Korean");
    EXPECT_EQ(Loc::Localize("level", "7"), "Level 7") << "a language without a table falls back to English";
}

// The text reaches the formatter through the English fallback. An unclosed brace must cost the
// player neither the text nor the game: the raw text is returned, and the error names the term.
TEST_F(LocTest, TextThatIsNotAValidFormatIsShownAsWrittenWithAnError) {
    EXPECT_EQ(Loc::Localize("broken", "7"), "Level {0");
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"broken\""));
}

// A bad table is refused whole, whereas a bad term in a good table costs only that term. In the
// Italian table the number under "accept" is skipped and "level" is still used, giving "Livello
// 2".
TEST_F(LocTest, BrokenTablesAreRefusedAndTermsThatAreNoTextAreLeftOut) {
    EXPECT_FALSE(source->AddTable("French", "[1, 2]", "French.json"));
    EXPECT_FALSE(source->AddTable("French", "{\"accept\": ", "French.json"));
    EXPECT_TRUE(source->AddTable("Italian", R"({"accept": 5, "level": "Livello {0}"})", "Italian.json"));
    source->SetCurrentLanguage("Italian");
    EXPECT_EQ(Loc::Localize("accept"), "Accept");
    EXPECT_EQ(Loc::Localize("level", "2"), "Livello 2");
    // Both refused tables use the same file name, so the count of 2 shows that each was reported
    // once.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "French.json"), 2);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"accept\" of \"Italian.json\""));
}

// Runs without a fixture and depends on no source being installed, which the LocTest destructor
// ensures for tests that ran earlier.
TEST(LocWithoutTables, EveryKeyShowsItself) {
    EXPECT_EQ(Loc::Localize("accept"), "accept");
}

// Guards the packaged tables themselves: a term added to the German file without an English text
// would be shown as its bare key in a language that lacks it.
TEST(LocalizationPackage, EnglishHoldsEveryTermOfTheOtherTables) {
    platform::LogCapture log;
    const platform::PackagedData package;
    auto packaged = Localization::LanguageSource::FromPackage(package);
    ASSERT_TRUE(packaged->HasLanguage("English"));
    EXPECT_TRUE(packaged->HasLanguage("German"));
    EXPECT_TRUE(packaged->HasLanguage("French"));
    // Loading must not have logged an error, so a refused table or a term that is no text fails
    // the test here.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    const std::string text = [&] {
        std::string out;
        package.ReadText("localization/German.json", out);
        return out;
    }();
    // Parsed separately from the source so that every key of the file is visited, including one
    // whose German text is empty.
    const auto german = nlohmann::json::parse(text);
    // With German no longer current, a term that has only a German text comes back as nullopt and
    // fails below.
    packaged->SetCurrentLanguage("Spanish");
    for (const auto& [key, value] : german.items())
        EXPECT_NE(packaged->Translate(key), std::nullopt) << key << " has no English text";
}

// --- the language at start and in the save -----------------------------------------------------------------

class LocalizationSceneTest : public savetest::SaveSceneTest {
protected:
    ~LocalizationSceneTest() override = default;

    // Sets the device language first, because building and starting the scene already picks the
    // language. Stored values must likewise be in Prefs before this call.
    void Start(const char* deviceLanguage) {
        engine.GetDevice().systemLanguage = deviceLanguage;
        StartScene([](platform::Scene& scene) { Localization::BuildLocalization(scene); });
    }
    // Builds a save that holds little more than the language, written in the game's own save
    // format so that it can go under "StoredData" or "ConflictData".
    static std::string SaveWithLanguage(EnumLanguage language) {
        SaveAndLoadData::Data::StoredData root;
        root.sessionsCount = 3;
        root.localization = std::make_shared<Localization::Data::LocalizationStoredData>();
        root.localization->language = language;
        return platform::json::ToSaveJson(root);
    }
    // Looks the feature up anew on each call. The object must exist, so the scene has to be
    // started first.
    LocalizationFeature& Localization() { return *engine.FindObjectOfType<LocalizationFeature>(true); }
    Localization::Logic::LocalizationLogic& Logic() {
        return *engine.FindObjectOfType<Localization::Logic::LocalizationLogic>(true);
    }
};

// With nothing stored, the device decides. The result has to reach the static language, the
// feature's field and the text source alike.
TEST_F(LocalizationSceneTest, FreshInstallFollowsTheDeviceLanguage) {
    Start("Portuguese");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::Brazilian);
    EXPECT_EQ(Localization().selectedLanguage, EnumLanguage::Brazilian);
    EXPECT_EQ(Loc::Source()->CurrentLanguage(), "Portuguese");
}

// Checks a text as well as the enum, to show that the English table is really in use for a device
// language the game lacks.
TEST_F(LocalizationSceneTest, FreshInstallOnAnotherDeviceLanguageIsEnglishAndShowsEnglishTexts) {
    Start("Dutch");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::English);
    EXPECT_EQ(Loc::Localize("accept"), "Accept");
}

// The three candidates all differ: German in the main save, French in the conflict copy and
// English on the device. Only French shows the right order.
TEST_F(LocalizationSceneTest, PendingConflictCopyWinsOverTheMainSave) {
    Prefs().SetString("StoredData", SaveWithLanguage(EnumLanguage::German));
    Prefs().SetString("ConflictData", SaveWithLanguage(EnumLanguage::French));
    Start("English");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::French);
}

// The translated text shows that the saved language also reached the text source and not just the
// enum.
TEST_F(LocalizationSceneTest, SavedLanguageWinsOverTheDevice) {
    Prefs().SetString("StoredData", SaveWithLanguage(EnumLanguage::German));
    Start("Japanese");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::German);
    EXPECT_EQ(Loc::Localize("accept"), "Akzeptieren");
}

// The number is the enum's own value, stored as an int. It counts here because external mode is on
// and no save text exists.
TEST_F(LocalizationSceneTest, ExternalModeWithoutAStoredSaveTakesTheStoredLanguageNumber) {
    Prefs().SetInt("ExternalON", 1);
    Prefs().SetInt("language", static_cast<int>(EnumLanguage::French));
    Start("German");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::French);
}

// Neither bad value may stop the start. The unfinished JSON gives no language, the number 42 is
// rejected with an error, and Italian from the device is used.
TEST_F(LocalizationSceneTest, UnreadableOrWrongStoredValuesFallBackToTheDeviceLanguage) {
    Prefs().SetString("StoredData", "{\"localization\":");
    Prefs().SetInt("language", 42);
    Start("Italian");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::Italian);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "42"));
}

TEST_F(LocalizationSceneTest, ChosenLanguageIsWrittenIntoTheSaveOnceAndChoosingItAgainChangesNothing) {
    Start("English");
    // The language is written into the loaded data, so the test stops here if the save has not
    // been loaded.
    ASSERT_TRUE(Facade().dataLoaded);
    int raised = 0;
    auto connection = Logic().OnLanguageSet.Subscribe([&] { ++raised; });
    // The field comes first, since SetLanguage works from it; the calls below pass the same value
    // to keep the two in step.
    Localization().selectedLanguage = EnumLanguage::German;
    Logic().SetLanguage(EnumLanguage::German);
    Logic().SetLanguage(EnumLanguage::German);
    EXPECT_EQ(raised, 1);
    ASSERT_NE(Facade().data->localization, nullptr);
    EXPECT_EQ(Facade().data->localization->language, EnumLanguage::German);
    EXPECT_FALSE(Prefs().HasKey("language")) << "the store keeps the language only in external mode";
}

// The feature's selected field has the last word, so code that changes the language must set that
// field and not rely on the argument.
TEST_F(LocalizationSceneTest, SelectedLanguageReplacesAnyOtherRequest) {
    Start("English");
    Localization().selectedLanguage = EnumLanguage::Russian;
    Logic().SetLanguage(EnumLanguage::Korean);
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::Russian);
}

// The code "de" is turned into German and confirmed in the reply. The unknown "xx" is not ignored:
// it moves the language from German to English.
TEST_F(LocalizationSceneTest, ConsoleCommandSelectsTheLanguageOfItsCode) {
    Start("English");
    std::string reply;
    ASSERT_TRUE(engine.Console().Run("language de", reply));
    EXPECT_EQ(reply, "Language set to German");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::German);
    engine.Console().Run("language xx", reply);
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::English);
}

} // namespace
