// The settings window: its switches read and flip the features' values and ask for a save, the
// notifications switch of a new player grants and ends the permission dialog, the language list, the
// version and the player's id copied.
#include "shop/ShopTestSupport.h"

#include "services/pushes/PushesBuilder.h"
#include "services/pushes/PushesFeature.h"
#include "services/settings/SettingsViewBuilder.h"
#include "services/settings/SettingsViewFeature.h"

#include "core/audio/AudioBuilder.h"
#include "core/audio/AudioFeature.h"
#include "core/localization/LocalizationBuilder.h"
#include "core/localization/LocalizationFeature.h"
#include "items/haptics/VibrationsBuilder.h"
#include "items/haptics/VibrationsFeature.h"

#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Each test calls StartSettings before anything else, because the accessors look the features up
// in the scene that it builds. They return references into that scene, so after a restart they
// have to be fetched again.
class SettingsViewTest : public shoptest::ShopTest {
protected:
    void StartSettings() {
        // The builders are handed over as the tweak of StartShop, so these features are in the
        // scene before anything wakes and start together with the shop.
        StartShop([](platform::Scene& scene) {
            Audio::BuildAudio(scene);
            Localization::BuildLocalization(scene);
            Vibrations::BuildVibrations(scene);
            Pushes::BuildPushes(scene);
            SettingsView::BuildSettingsView(scene);
        });
    }
    SettingsView::SettingsViewFeature& Settings() const { return Get<SettingsView::SettingsViewFeature>(); }
    SettingsView::SettingsViewRefs& Refs() const { return *Settings().view; }
    // A switch has two objects, one for each state. The check that they differ reports a failure
    // but does not stop the test, and the state of the "on" object is returned either way.
    static bool On(const SettingsView::ToggleRefs& toggle) {
        const bool on = toggle.onObj->ActiveSelf();
        EXPECT_NE(on, toggle.offObj->ActiveSelf()) << "one face at a time";
        return on;
    }
    // Calls the button's handlers directly: no touch is simulated and no frame passes, so what a
    // test checks next is the handler's immediate effect.
    static void Click(const SettingsView::ToggleRefs& toggle) { toggle.btn->onClick.Invoke(); }
};

TEST_F(SettingsViewTest, TheMusicSwitchGoesToSilenceAndBackToFullNotToWhereItWas) {
    StartSettings();
    auto& audio = Get<Audio::AudioFeature>();
    // 35 is neither end of the range, so a switch that restored the old volume would show: the
    // clicks must give 0 and then 100. The value is set behind the window's back, hence the
    // Refresh; after the clicks the faces must follow without one.
    audio.trackVolumeInPercent = 35;
    Settings().Refresh();
    EXPECT_TRUE(On(Refs().musicToggle));
    Click(Refs().musicToggle);
    EXPECT_EQ(audio.trackVolumeInPercent, 0);
    EXPECT_FALSE(On(Refs().musicToggle));
    Click(Refs().musicToggle);
    EXPECT_EQ(audio.trackVolumeInPercent, 100);
    EXPECT_TRUE(On(Refs().musicToggle));
    // The volume is 100 at this point, so only the disabled flag can turn the switch off.
    audio.settings.musicDisabled = true;
    Settings().Refresh();
    EXPECT_FALSE(On(Refs().musicToggle)) << "music switched off in the settings is off whatever the volume";

    Click(Refs().soundToggle);
    EXPECT_EQ(audio.soundsVolumeInPercent, 0);
    auto& vibrations = Get<Vibrations::VibrationsFeature>();
    // Read first rather than assumed, so the test holds whichever way vibrations start.
    const bool haptics = vibrations.isActive;
    Click(Refs().hapticToggle);
    EXPECT_EQ(vibrations.isActive, !haptics);
    EXPECT_EQ(On(Refs().hapticToggle), !haptics);
}

TEST_F(SettingsViewTest, SwitchingNotificationsOnGrantsThemAndEndsThePermissionDialog) {
    StartSettings();
    auto& pushes = Get<Pushes::PushesFeature>();
    ASSERT_TRUE(pushes.isDisabled) << "a new player starts without notifications";
    // Cleared so that the permission found after the click can only come from the click.
    pushes.hasPermission = false;
    Frame();
    EXPECT_FALSE(On(Refs().pushesToggle));
    Click(Refs().pushesToggle);
    EXPECT_FALSE(pushes.isDisabled);
    EXPECT_TRUE(pushes.hasPermission);
    EXPECT_TRUE(pushes.pushDialogShown);
    EXPECT_TRUE(On(Refs().pushesToggle));
    Click(Refs().pushesToggle);
    EXPECT_TRUE(pushes.isDisabled);
    EXPECT_FALSE(On(Refs().pushesToggle));
}

TEST_F(SettingsViewTest, TheChangesSurviveARestart) {
    StartSettings();
    Click(Refs().musicToggle);
    Click(Refs().pushesToggle);
    // The clicks only ask for a save; these frames give it time to be written before the game is
    // restarted.
    Frames(3);
    // The restart builds a new scene, so it needs the same builders as StartSettings. A feature
    // added there has to be added here too.
    RestartShop(60, [](platform::Scene& scene) {
        Audio::BuildAudio(scene);
        Localization::BuildLocalization(scene);
        Vibrations::BuildVibrations(scene);
        Pushes::BuildPushes(scene);
        SettingsView::BuildSettingsView(scene);
    });
    // The features are read before the window is refreshed, which proves that the values were
    // loaded and not merely drawn.
    EXPECT_EQ(Get<Audio::AudioFeature>().trackVolumeInPercent, 0);
    EXPECT_FALSE(Get<Pushes::PushesFeature>().isDisabled);
    Settings().Refresh();
    EXPECT_FALSE(On(Refs().musicToggle));
    EXPECT_TRUE(On(Refs().pushesToggle));
}

TEST_F(SettingsViewTest, TheLanguageListShowsTheOfferedLanguagesAndAnUntitledOneAsNone) {
    StartSettings();
    auto& localization = Get<Localization::LocalizationFeature>();
    ASSERT_GE(localization.settings.languages.size(), 2u);
    // Cleared before the list is opened, so that the second button is filled from an empty title.
    localization.settings.languages[1].title.clear();
    Settings().OpenLanguages();
    auto& buttons = Settings().langView->buttons;
    EXPECT_EQ(buttons[0]->text->text, localization.settings.languages[0].title);
    EXPECT_EQ(buttons[1]->text->text, "None");
    // The window has its own number of buttons, which may exceed the languages; the ones left over
    // must be hidden.
    for (size_t i = localization.settings.languages.size(); i < buttons.size(); ++i)
        EXPECT_FALSE(buttons[i]->GetGameObject().ActiveSelf()) << "no language for this button";
    // The test holds for whichever language stands second in the settings, whatever the variable
    // is called.
    const auto german = localization.settings.languages[1].language;
    buttons[1]->btn->onClick.Invoke();
    EXPECT_EQ(localization.selectedLanguage, german);
    // The static accessor must agree with the feature's own field after the choice.
    EXPECT_EQ(Localization::LocalizationFeature::Language(), german);
    EXPECT_EQ(Refs().languageText->text, "None");
}

TEST_F(SettingsViewTest, TheVersionAndThePlayersIdCopiedWithoutItsPrefix) {
    StartSettings();
    Settings().Refresh();
    EXPECT_EQ(Refs().versionText->text, engine->GetDevice().appVersion);
    // The empty label has to be tried first: once an id has been copied, the clipboard would no
    // longer be empty.
    Refs().playerIDLabel->text.clear();
    Refs().playerIDButton->onClick.Invoke();
    EXPECT_TRUE(engine->GetDevice().GetClipboard().empty()) << "nothing to copy";
    // The four characters "ID: ", the space included, must be missing from the copied text.
    Refs().playerIDLabel->text = "ID: ABC123";
    Refs().playerIDButton->onClick.Invoke();
    EXPECT_EQ(engine->GetDevice().GetClipboard(), "ABC123");
}

} // namespace
