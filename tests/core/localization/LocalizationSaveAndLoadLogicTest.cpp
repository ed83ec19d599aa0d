// The language in the game scene: read from the store before the save loads, applied, chosen, written into
// the save, and set from the debug console.
#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationBuilder.h"
#include "core/localization/LocalizationFeature.h"
#include "core/localization/LocalizationLogic.h"
#include "core/save/SaveTestSupport.h"

#include "platform/json/Fields.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Localization::Loc;
using Localization::LocalizationFeature;
using Localization::Data::EnumLanguage;

// Runs the localisation objects inside the save test scene. Tests put their stored values into
// Prefs first and call Start afterwards, because the language is chosen while the scene starts.
class LocalizationSaveAndLoadLogicTest : public savetest::SaveSceneTest {
protected:
    ~LocalizationSaveAndLoadLogicTest() override = default;

    // The device language is set before the scene is built, since it is the last resort when no
    // stored language can be used.
    void Start(const char* deviceLanguage) {
        engine.GetDevice().systemLanguage = deviceLanguage;
        StartScene([](platform::Scene& scene) { Localization::BuildLocalization(scene); });
    }
    // Writes the save with the game's own serialiser, so the stored text has the form that the
    // start code reads.
    static std::string SaveWithLanguage(EnumLanguage language) {
        SaveAndLoadData::Data::StoredData root;
        root.sessionsCount = 3;
        root.localization = std::make_shared<Localization::Data::LocalizationStoredData>();
        root.localization->language = language;
        return platform::json::ToSaveJson(root);
    }
    // Both accessors search the scene on each call and dereference the result, so they can be used
    // only after Start.
    LocalizationFeature& Localization() { return *engine.FindObjectOfType<LocalizationFeature>(true); }
    Localization::Logic::LocalizationLogic& Logic() {
        return *engine.FindObjectOfType<Localization::Logic::LocalizationLogic>(true);
    }
};

// The same choice is checked in three places: the static language, the feature's selected field
// and the table name given to the text source, where Brazilian becomes "Portuguese".
TEST_F(LocalizationSaveAndLoadLogicTest, FreshInstallFollowsTheDeviceLanguage) {
    Start("Portuguese");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::Brazilian);
    EXPECT_EQ(Localization().selectedLanguage, EnumLanguage::Brazilian);
    EXPECT_EQ(Loc::Source()->CurrentLanguage(), "Portuguese");
}

TEST_F(LocalizationSaveAndLoadLogicTest, FreshInstallOnAnotherDeviceLanguageIsEnglishAndShowsEnglishTexts) {
    Start("Dutch");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::English);
    EXPECT_EQ(Loc::Localize("accept"), "Accept");
}

// Both copies hold a valid language, and the device names a third, so the result shows which of
// them was taken.
TEST_F(LocalizationSaveAndLoadLogicTest, PendingConflictCopyWinsOverTheMainSave) {
    Prefs().SetString("StoredData", SaveWithLanguage(EnumLanguage::German));
    Prefs().SetString("ConflictData", SaveWithLanguage(EnumLanguage::French));
    Start("English");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::French);
}

TEST_F(LocalizationSaveAndLoadLogicTest, SavedLanguageWinsOverTheDevice) {
    Prefs().SetString("StoredData", SaveWithLanguage(EnumLanguage::German));
    Start("Japanese");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::German);
    EXPECT_EQ(Loc::Localize("accept"), "Akzeptieren");
}

// No "StoredData" is written here, so with "ExternalON" set the number under "language" decides,
// ahead of the German device.
TEST_F(LocalizationSaveAndLoadLogicTest, ExternalModeWithoutAStoredSaveTakesTheStoredLanguageNumber) {
    Prefs().SetInt("ExternalON", 1);
    Prefs().SetInt("language", static_cast<int>(EnumLanguage::French));
    Start("German");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::French);
}

// Two sources fail in turn: the save is cut-off JSON, and 42 is refused with an error that names
// it. The device language is what remains.
TEST_F(LocalizationSaveAndLoadLogicTest, UnreadableOrWrongStoredValuesFallBackToTheDeviceLanguage) {
    Prefs().SetString("StoredData", "{\"localization\":");
    Prefs().SetInt("language", 42);
    Start("Italian");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::Italian);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "42"));
}

TEST_F(LocalizationSaveAndLoadLogicTest, ChosenLanguageIsWrittenIntoTheSaveOnceAndChoosingItAgainChangesNothing) {
    Start("English");
    ASSERT_TRUE(Facade().dataLoaded);
    int raised = 0;
    auto connection = Logic().OnLanguageSet.Subscribe([&] { ++raised; });
    // The selected field is set before the call because SetLanguage applies that field and not its
    // argument.
    Localization().selectedLanguage = EnumLanguage::German;
    Logic().SetLanguage(EnumLanguage::German);
    // The second call finds German already in force, so the event must not be raised again.
    Logic().SetLanguage(EnumLanguage::German);
    EXPECT_EQ(raised, 1);
    ASSERT_NE(Facade().data->localization, nullptr);
    EXPECT_EQ(Facade().data->localization->language, EnumLanguage::German);
    EXPECT_FALSE(Prefs().HasKey("language")) << "the store keeps the language only in external mode";
}

TEST_F(LocalizationSaveAndLoadLogicTest, SelectedLanguageReplacesAnyOtherRequest) {
    Start("English");
    Localization().selectedLanguage = EnumLanguage::Russian;
    // The argument says Korean, but Russian from the selected field is applied.
    Logic().SetLanguage(EnumLanguage::Korean);
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::Russian);
}

TEST_F(LocalizationSaveAndLoadLogicTest, ConsoleCommandSelectsTheLanguageOfItsCode) {
    Start("English");
    std::string reply;
    // Run reports success even though the command refuses to act; the refusal shows only in the
    // reply and in the unchanged language.
    ASSERT_TRUE(engine.Console().Run("language de", reply));
    EXPECT_EQ(reply, "This command works only in developer mode");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::English);
    engine.ActiveScene().CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
    // Developer mode reaches the command with the injection, in the frames after it is made.
    Frames(2);
    ASSERT_TRUE(engine.Console().Run("language de", reply));
    EXPECT_EQ(reply, "Language set to German");
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::German);
    // An unknown code selects English. German was in force just before, so this is a real change
    // and not a leftover.
    engine.Console().Run("language xx", reply);
    EXPECT_EQ(LocalizationFeature::Language(), EnumLanguage::English);
}

} // namespace
