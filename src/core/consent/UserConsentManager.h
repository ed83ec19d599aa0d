// The consent manager: asks the player once per device to accept the privacy terms before the game starts,
// then runs the consent-management platform's step where the platform says consent is required. Its
// durable state is two integer keys of the device's key-value store: "cons" (the player accepted) and
// "cmpwas" (the platform once reported consent Required or Obtained).
//
// One manager per engine: Instance() finds it on the consent services' object, making both on first use.
// The flows run as routines on that object, on the main thread. It does not talk to the ad service itself;
// its callers pass HasUserConsent on: the loading screen when the start-up flow is done, and the game scene,
// which hears later changes through OnUserConsentChanged.
#pragma once

#include "core/consent/NetworkStatusProvider.h"
#include "core/consent/UserConsentLocalization.h"
#include "core/consent/UserConsentSettings.h"

#include "framework/Event.h"

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Component;
class Engine;
class IConsentService;
class IWebRequests;
class KeyValueStore;
} // namespace platform

namespace Consent {

class GDPRWindowController;

// What the manager works with; a test hands in its own.
struct UserConsentServices {
    platform::Engine* engine = nullptr;
    platform::IConsentService* consentPlatform = nullptr;
    // Null: every connection check answers NotConnected.
    platform::IWebRequests* web = nullptr;
    // The component the flows run on.
    platform::Component* host = nullptr;
    // Creates a consent window on top of the running scene; the built-in window when empty.
    std::function<GDPRWindowController*()> createWindow;
};

class UserConsentManager {
public:
    static constexpr int VersionMajor = 4;
    static constexpr int VersionMinor = 1;
    static constexpr int VersionPatch = 3;
    static constexpr const char* ConsentKey = "cons";
    static constexpr const char* CmpWasKey = "cmpwas";

    UserConsentManager(UserConsentServices services, UserConsentSettings settings);
    ~UserConsentManager();
    UserConsentManager(const UserConsentManager&) = delete;
    UserConsentManager& operator=(const UserConsentManager&) = delete;

    // The manager of the running engine.
    static UserConsentManager& Instance();

    // Raised with HasUserConsent when the start-up flow has the player's answer, and whenever it changes
    // after that.
    framework::Event<bool> OnUserConsentChanged;

    // Consent stored on this device.
    bool HasUserConsent() const { return _hasUserConsent; }
    // The start-up flow has read the stored answer or received the player's; before that HasUserConsent
    // says nothing.
    bool IsAnswerKnown() const { return _answerKnown; }
    // "cons" was absent when the manager was made; stays so for the life of the manager.
    bool NoAnsweredBefore() const { return _noAnsweredBefore; }
    const UserConsentSettings& Settings() const { return _settings; }
    // The module's own texts, loaded once with the manager and resolved for the device's locale; the flow
    // itself shows the game's localised terms.
    const UserConsentLocalization& ConsentLocalization() const { return _userConsentLocalization; }

    // Starts the start-up flow and returns at once; onConfirmed runs on the main thread when it is done.
    void HandleGdpr(std::function<void()> onConfirmed);
    // Opens the consent window again; accepting only closes it.
    void ShowGdprFromSettings();
    // Opens the platform's privacy-options form; the callback hears whether it was shown without error.
    void ShowCMPFromSettings(std::function<void(bool)> wasShownSuccessfullyCallback);
    bool NeedShowCMPButton() const;
    bool IsCMPEnabled() const;
    bool CMPStatusIsRequired() const;
    bool NeedShowCmp() const { return IsCMPEnabled() && CMPStatusIsRequired(); }
    // Answers on the main thread whether the connection check found the device online.
    void HasInternet(std::function<void(bool)> done);

    // Opens a consent window; accepting stores "cons" = 1 unless ignoreConsent, then runs onConfirmed.
    GDPRWindowController* ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent);

private:
    platform::Routine StartUpFlow(std::function<void()> onConfirmed);
    platform::Routine CmpStep();
    platform::Routine PrivacyOptionsForm(std::function<void(bool)> callback);
    void LogCmpError(int code, const std::string& message);
    platform::KeyValueStore& Prefs() const;

    UserConsentServices _services;
    UserConsentSettings _settings;
    UserConsentLocalization _userConsentLocalization;
    NetworkStatusProvider _networkStatusProvider;
    bool _hasUserConsent = false;
    bool _answerKnown = false;
    bool _noAnsweredBefore = false;
    bool _cmpWas = false;
    bool _cmpHadError = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Consent
