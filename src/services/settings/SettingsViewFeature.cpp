/*
 * Ties the settings window, the language screen and the gear button to the features that hold the
 * real state. OnAwake subscribes the buttons; a tap runs a handler that changes a feature's own
 * fields and then redraws. The switches keep no state here: Refresh reads the features again and
 * paints the window from them, also when the window opens and when the notification permission
 * changes. Features may be absent, so the handlers check each one before using it.
 */
#include "services/settings/SettingsViewFeature.h"

#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/UserConsentManager.h"
#include "core/localization/LanguageSettings.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationLogic.h"
#include "items/haptics/VibrationsFeature.h"
#include "views/ViewRefs.h"

#include "framework/ClickConnection.h"
#include "platform/ads/IAdService.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SettingsView {

namespace {

constexpr const char* IdPrefix = "ID: ";

// Does nothing when the reference no longer leads to an object, so callers can pass any reference
// unchecked.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* live = object.Get())
        live->SetActive(shown);
}

// The two faces are always set together and to opposite states, so a switch never shows both or
// neither.
void ShowToggle(const ToggleRefs& toggle, bool on) {
    Show(toggle.onObj, on);
    Show(toggle.offObj, !on);
}

} // namespace

Consent::UserConsentManager* SettingsViewFeature::ConsentManager() const {
    return _consent ? &_consent->Manager() : nullptr;
}

// The actions capture a bare this, so each connection is kept in _connections, which OnDestroyed
// empties.
void SettingsViewFeature::Listen(platform::ui::Button* button, std::function<void()> action) {
    _connections.push_back(framework::ListenToClick(button, std::move(action)));
}

void SettingsViewFeature::OnAwake() {
    // The tap only switches the screen on; the redraw follows from the OnSetActive subscription
    // below, so the window is current whichever code opens it.
    Listen(openBtn.Get(), [this] {
        if (_views)
            _views->SetActive(Views::Data::EnumView::SettingsView, true);
    });
    if (SettingsViewRefs* refs = view.Get()) {
        Listen(refs->musicToggle.btn.Get(), [this] { SwitchMusic(); });
        Listen(refs->soundToggle.btn.Get(), [this] { SwitchSounds(); });
        Listen(refs->hapticToggle.btn.Get(), [this] { SwitchHaptics(); });
        Listen(refs->pushesToggle.btn.Get(), [this] { SwitchPushes(); });
        Listen(refs->facebookBtn.Get(), [this] { GetEngine().GetDevice().OpenUrl(settings.socialPageUrl); });
        Listen(refs->privacyPolicyBtn.Get(), [this] {
            if (Consent::UserConsentManager* consent = ConsentManager())
                consent->ShowGdprFromSettings();
        });
        Listen(refs->cmpButton.Get(), [this] { OpenConsentForm(); });
        Listen(refs->manageSubscriptionsBtn.Get(),
               [this] { GetEngine().GetDevice().OpenUrl(settings.subscriptionsUrl); });
        Listen(refs->languageBtn.Get(), [this] { OpenLanguages(); });
        Listen(refs->playerIDButton.Get(), [this] { CopyPlayerId(); });
        // The id may still be empty this early. ShowPlayerId then leaves the label alone, and the
        // reachability subscription below tries again.
        ShowPlayerId();
    }
    if (LanguagesViewRefs* languages = langView.Get())
        for (const auto& button : languages->buttons)
            if (LanguageBtnRefs* refs = button.Get())
                Listen(refs->btn.Get(), [this, button] {
                    // The language is read at the tap, not at the subscription: RedrawLanguages
                    // assigns it later and may change it.
                    if (LanguageBtnRefs* live = button.Get())
                        ChooseLanguage(live->language);
                });
    if (_views)
        _connections.emplace_back(_views->OnSetActive.Subscribe([this](Views::Data::EnumView screen, bool active) {
            if (screen == Views::Data::EnumView::SettingsView && active)
                Refresh();
        }));
    if (_connection)
        _connections.emplace_back(
            _connection->OnReachabilityChanged.Subscribe([this](platform::NetworkReachability reachability) {
                if (reachability == platform::NetworkReachability::NotReachable || !_playFab)
                    return;
                // This callback is not held in _connections, so clearing them does not cancel it.
                // It carries a reference and checks that the feature still lives before touching
                // it.
                _playFab->InvokeAfterInitialize([self = platform::Ref<SettingsViewFeature>(this)] {
                    if (SettingsViewFeature* live = self.Get())
                        live->ShowPlayerId();
                });
            }));
}

void SettingsViewFeature::OnStart() {
    // Remembered before the first redraw, so OnUpdate redraws only on a later change.
    _hasPushesPermission = _pushes && _pushes->hasPermission;
    Refresh();
}

void SettingsViewFeature::OnDestroyed() {
    _connections.clear();
}

void SettingsViewFeature::OnUpdate() {
    // The permission can change outside this window, for instance after the request in
    // SwitchPushes, so it is compared every update, and the window is redrawn only when it
    // differs.
    if (_pushes && _pushes->hasPermission != _hasPushesPermission) {
        _hasPushesPermission = _pushes->hasPermission;
        Refresh();
    }
}

void SettingsViewFeature::Refresh() {
    SettingsViewRefs* refs = view.Get();
    if (!refs)
        return;
    if (platform::ui::Text* version = refs->versionText.Get())
        version->text = GetEngine().GetDevice().appVersion;
    // Without the audio feature both switches keep the face they had.
    if (_audio) {
        const auto& audio = _audio->settings;
        // Both the volume and the disabled flag count: at volume 100 with musicDisabled set, the
        // switch still shows off.
        ShowToggle(refs->musicToggle, _audio->trackVolumeInPercent > 0 && !audio.musicDisabled);
        ShowToggle(refs->soundToggle, _audio->soundsVolumeInPercent > 0 && !audio.soundsDisabled);
    }
    ShowToggle(refs->hapticToggle, vibrations && vibrations->isActive);
    ShowToggle(refs->pushesToggle, _pushes && !_pushes->isDisabled && _pushes->hasPermission);
    if (platform::ui::Text* language = refs->languageText.Get()) {
        std::string title = "None";
        // The first entry for the current language decides. Without a match, or with an empty
        // title, the text stays "None".
        if (_localization)
            for (const auto& entry : _localization->settings.languages)
                if (entry.language == Localization::LocalizationFeature::Language()) {
                    if (!entry.title.empty())
                        title = entry.title;
                    break;
                }
        language->text = title;
    }
    Show(refs->externalSavesOnObj, _saveAndLoad && _saveAndLoad->IsExternal());
    Show(refs->configOnObj, false);
    if (platform::ui::Button* manage = refs->manageSubscriptionsBtn.Get())
        manage->GetGameObject().SetActive(_subscription && _subscription->IsActive());
    if (platform::ui::Button* cmp = refs->cmpButton.Get()) {
        Consent::UserConsentManager* consent = ConsentManager();
        cmp->GetGameObject().SetActive(consent && consent->NeedShowCMPButton());
    }
}

// The common end of the switch handlers: the feature's fields must already hold the new value,
// since both the redraw and the save follow from them.
void SettingsViewFeature::Changed() {
    Refresh();
    if (_saveAndLoad)
        _saveAndLoad->SaveData(false);
}

void SettingsViewFeature::SwitchMusic() {
    if (!_audio)
        return;
    // The switch knows only silent and full: a volume of 40 goes to 0, and the next tap brings
    // 100, not 40.
    _audio->trackVolumeInPercent = _audio->trackVolumeInPercent > 0 ? 0.0f : 100.0f;
    Changed();
}

void SettingsViewFeature::SwitchSounds() {
    if (!_audio)
        return;
    _audio->soundsVolumeInPercent = _audio->soundsVolumeInPercent > 0 ? 0.0f : 100.0f;
    Changed();
}

void SettingsViewFeature::SwitchHaptics() {
    if (Vibrations::VibrationsFeature* haptics = vibrations.Get())
        haptics->isActive = !haptics->isActive;
    Changed();
}

void SettingsViewFeature::SwitchPushes() {
    if (!_pushes)
        return;
    // Permission is requested only on the way from disabled to enabled, so the flag has to be read
    // before it is flipped below.
    if (_pushes->isDisabled)
        _pushes->RequestPermission();
    _pushes->isDisabled = !_pushes->isDisabled;
    _pushes->pushDialogShown = true;
    Changed();
}

void SettingsViewFeature::OpenLanguages() {
    if (_views)
        _views->SetActive(Views::Data::EnumView::Languages, true);
    RedrawLanguages();
}

void SettingsViewFeature::RedrawLanguages() {
    LanguagesViewRefs* languages = langView.Get();
    if (!languages || !_localization)
        return;
    const auto& entries = _localization->settings.languages;
    // Buttons and languages are paired by position. With 8 buttons and 5 languages, buttons 0 to 4
    // are filled and 5 to 7 hidden; languages beyond the last button are not shown.
    for (size_t i = 0; i < languages->buttons.size(); ++i) {
        LanguageBtnRefs* button = languages->buttons[i].Get();
        if (!button)
            continue;
        const bool offered = i < entries.size();
        button->GetGameObject().SetActive(offered);
        if (!offered)
            continue;
        button->language = entries[i].language;
        if (platform::ui::Text* text = button->text.Get())
            text->text = entries[i].title.empty() ? "None" : entries[i].title;
        if (platform::ui::Image* image = button->img.Get())
            image->sprite = entries[i].language == Localization::LocalizationFeature::Language() ? button->activeSprite
                                                                                                 : button->normalSprite;
    }
}

void SettingsViewFeature::ChooseLanguage(Localization::Data::EnumLanguage language) {
    if (!_localization)
        return;
    _localization->selectedLanguage = language;
    // The language is set before the two redraws, because both compare their entries with the
    // current language.
    if (Localization::Logic::LocalizationLogic* logic = _localization->logic.Get())
        logic->SetLanguage(language);
    Refresh();
    RedrawLanguages();
    if (_saveAndLoad)
        _saveAndLoad->SaveData(false);
}

void SettingsViewFeature::ShowPlayerId() {
    SettingsViewRefs* refs = view.Get();
    if (!refs || !_playFab)
        return;
    const std::string id = _playFab->UserID();
    // An empty id leaves the label and the copy icon as they were.
    if (id.empty())
        return;
    if (platform::ui::Text* label = refs->playerIDLabel.Get())
        label->text = IdPrefix + id;
    Show(refs->copyIcon, true);
}

void SettingsViewFeature::CopyPlayerId() {
    SettingsViewRefs* refs = view.Get();
    platform::ui::Text* label = refs ? refs->playerIDLabel.Get() : nullptr;
    if (!label || label->text.empty())
        return;
    std::string id = label->text;
    // Searching backwards from position 0 tests only the start of the text. "ID: 7F3A" loses its
    // first four characters and "7F3A" is copied; a text without the prefix is copied whole.
    if (id.rfind(IdPrefix, 0) == 0)
        id.erase(0, std::string(IdPrefix).size());
    platform::Device& device = GetEngine().GetDevice();
    device.SetClipboard(id);
    device.ShowToast(Localization::Loc::Localize("copied"));
}

void SettingsViewFeature::OpenConsentForm() {
    // The form is not opened offline; the connection feature, if there is one, handles the failure
    // instead.
    if (!_connection || !_connection->isConnected) {
        if (_connection)
            _connection->HandleConnectionFailed();
        return;
    }
    SettingsViewRefs* refs = view.Get();
    Consent::UserConsentManager* consent = ConsentManager();
    if (!consent)
        return;
    // Locked before the form is requested, so a second tap cannot ask for another one, and so that
    // a callback that runs at once still has the last word and unlocks it.
    if (platform::ui::Button* cmp = refs ? refs->cmpButton.Get() : nullptr)
        cmp->SetInteractable(false);
    consent->ShowCMPFromSettings([self = platform::Ref<SettingsViewFeature>(this)](bool shown) {
        SettingsViewFeature* live = self.Get();
        if (!live)
            return;
        if (shown) {
            // The answer is passed on to the ads right after the form, so they follow the new
            // choice.
            if (Consent::ConsentServiceLocator* locator = live->_consent.Get())
                locator->Ads().SetHasUserConsent(locator->Manager().HasUserConsent());
        } else if (live->_connection) {
            live->_connection->HandleConnectionFailed();
        }
        // The window is looked up again, as it may have gone while the form was open. The button
        // is unlocked whether or not the form was shown.
        SettingsViewRefs* refs = live->view.Get();
        if (platform::ui::Button* cmp = refs ? refs->cmpButton.Get() : nullptr)
            cmp->SetInteractable(true);
    });
}

} // namespace SettingsView
