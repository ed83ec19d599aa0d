// The settings window: music, sounds, haptics and notifications switched on and off, the language chosen,
// the version and the cloud player's id (copied with a tap), the privacy screen and the consent form of the
// consent flow, the game's social page and, with a running subscription, the store's subscription page. Every
// change takes effect at once and asks for a save. The window is opened by the gear button on the board.
#pragma once

#include "services/pushes/PushesFeature.h"
#include "services/settings/SettingsViewRefs.h"

#include "core/audio/AudioFeature.h"
#include "core/cloud/PlayFabFeature.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/consent/ConsentServiceLocator.h"
#include "core/localization/LocalizationFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include "items/haptics/VibrationsFeature.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Consent {
class UserConsentManager;
}

namespace SettingsView {

class SettingsViewFeature : public framework::UpdateSystem {
public:
    SettingsViewSettings settings;
    platform::Ref<SettingsViewRefs> view;
    platform::Ref<LanguagesViewRefs> langView;
    platform::Ref<platform::ui::Button> openBtn;
    // The haptics switch, set by the builder from the root "Vibrations" built before it (the haptics are not a
    // framework component, so they cannot be injected); without it the switch shows off and does nothing.
    platform::Ref<Vibrations::VibrationsFeature> vibrations;

    void Refresh();
    void SwitchMusic();
    void SwitchSounds();
    void SwitchHaptics();
    void SwitchPushes();
    void OpenLanguages();
    void ChooseLanguage(Localization::Data::EnumLanguage language);
    void CopyPlayerId();
    void OpenConsentForm();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Listen(platform::ui::Button* button, std::function<void()> action);
    void RedrawLanguages();
    void ShowPlayerId();
    void Changed();
    // The consent flow's manager; none without the consent flow.
    Consent::UserConsentManager* ConsentManager() const;

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Localization::LocalizationFeature> _localization{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Inject<InternetConnection::InternetConnectionFeature> _connection{this};
    framework::Inject<Pushes::PushesFeature> _pushes{this};
    framework::Inject<Subscription::SubscriptionFeature> _subscription{this};
    framework::Inject<Views::ViewsFeature> _views{this};
    // The consent flow, for the privacy screen and the consent form.
    framework::Inject<Consent::ConsentServiceLocator> _consent{this};
    std::vector<framework::Connection> _connections;
    bool _hasPushesPermission = false;
};

} // namespace SettingsView
