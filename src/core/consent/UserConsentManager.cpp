/*
 * Runs the consent flow at start-up and from the settings. HandleGdpr starts StartUpFlow on the
 * host: it shows the window if no answer is stored, announces the answer, waits for CmpStep and
 * then calls onConfirmed. ConsentKey and CmpWasKey carry the state from one run to the next in the
 * engine's preferences. Platform callbacks set shared flags which the routines poll each frame,
 * and they hold a weak pointer to _alive so that they do nothing once the manager is gone.
 */
#include "core/consent/UserConsentManager.h"

#include "core/consent/ConsentServiceLocator.h"
#include "core/consent/GDPRWindowBuilder.h"
#include "core/consent/GDPRWindowController.h"
#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"

#include "platform/consent/IConsentService.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace Consent {

namespace {

constexpr const char* LogPrefix = "[User Consent Manager] ";

const char* StatusName(platform::ConsentStatus status) {
    switch (status) {
    case platform::ConsentStatus::Unknown:
        return "Unknown";
    case platform::ConsentStatus::NotRequired:
        return "NotRequired";
    case platform::ConsentStatus::Required:
        return "Required";
    case platform::ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

void Info(const std::string& message) {
    platform::Log::Info(LogPrefix + message);
}

struct WindowTexts {
    std::string header, main, terms, privacy, accept;
};

WindowTexts LocalizeTexts(const std::string& companyName) {
    return {Localization::Loc::Localize("gdpr_header"), Localization::Loc::Localize("gdpr_description", companyName),
            Localization::Loc::Localize("gdpr_terms"), Localization::Loc::Localize("gdpr_privacy"),
            Localization::Loc::Localize("accept")};
}

// The window speaks the language the game shows now and never changes it: the player's own choice stays.
// Before the game's localisation has started (the window at start-up) it uses the device's language.
WindowTexts WindowTextsInCurrentLanguage(platform::Engine& engine, const std::string& companyName) {
    if (Localization::Loc::Source())
        return LocalizeTexts(companyName);
    auto source = Localization::LanguageSource::FromPackage(engine.Packaged());
    source->SetCurrentLanguage(Localization::LocalizationFeature::PackageLanguageName(
        Localization::LocalizationFeature::ConvertLanguage(engine.GetDevice().systemLanguage)));
    // The source is set only while the texts are copied, then cleared again. If it stayed, the
    // test above would take the game's localisation for started.
    Localization::Loc::SetSource(source);
    WindowTexts texts = LocalizeTexts(companyName);
    Localization::Loc::SetSource(nullptr);
    return texts;
}

} // namespace

// The network check is built from the members, because the parameters have been moved from by
// then. _services and _settings must stay declared before it in the class.
UserConsentManager::UserConsentManager(UserConsentServices services, UserConsentSettings settings)
    : _services(std::move(services)), _settings(std::move(settings)),
      _networkStatusProvider(_services.web, _settings.connectionCheckUrl, _settings.connectionCheckTimeoutSeconds) {
    _userConsentLocalization =
        UserConsentLocalization::Load(_services.engine->Packaged(), _services.engine->GetDevice().locale);
    Info("CMP flow is enabled in settings.");
    // Must come before _cmpWas is read below: a mark left by an earlier run would otherwise keep
    // NeedShowCMPButton true while the flow is disabled.
    if (!IsCMPEnabled()) {
        Prefs().DeleteKey(CmpWasKey);
        Prefs().Save();
    }
    // Tests whether an answer is stored at all, whatever its value; StartUpFlow reads the value
    // itself.
    _noAnsweredBefore = !Prefs().HasKey(ConsentKey);
    _cmpWas = Prefs().HasKey(CmpWasKey);
    Info(fmt::format("{0}.{1} version initialized!\nGDPR answer was received: {2}.", VersionMajor, VersionMinor,
                     !_noAnsweredBefore ? "True" : "False"));
}

UserConsentManager::~UserConsentManager() {
    *_alive = false;
}

// The first call may create the locator and the manager, so it can run the constructor with its
// file loading and preference writes.
UserConsentManager& UserConsentManager::Instance() {
    return ConsentServiceLocator::Of(platform::Engine::Current()).Manager();
}

platform::KeyValueStore& UserConsentManager::Prefs() const {
    return _services.engine->Prefs();
}

// The switch in the settings comes first: when it is off, ignoring the date does not help. When it
// is on and the date counts, the flow is enabled from the very tick of CMPDate on, by the device's
// local clock.
bool UserConsentManager::IsCMPEnabled() const {
    const bool ignoreDate = _settings.IgnoreCmpDate(_services.engine->GetDevice().isDebugBuild);
    if (ignoreDate)
        Info("Settings: CMP date is ignored!");
    if (!_settings.isCmpEnabled)
        return false;
    if (ignoreDate)
        return true;
    return _services.engine->Clock().LocalNowTicks() >= _settings.CMPDate();
}

// Unknown counts as required here, so that CmpStep goes on to ask the platform for the real
// status. NeedShowCMPButton treats Unknown the opposite way.
bool UserConsentManager::CMPStatusIsRequired() const {
    const platform::ConsentStatus status =
        _services.consentPlatform ? _services.consentPlatform->GetConsentStatus() : platform::ConsentStatus::Unknown;
    Info(fmt::format("CMP consent status = {0}", StatusName(status)));
    return status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Unknown;
}

bool UserConsentManager::NeedShowCMPButton() const {
    // A mark found at construction is enough, whatever the settings, errors or platform say now.
    if (_cmpWas)
        return true;
    if (!IsCMPEnabled() || _cmpHadError || !_services.consentPlatform)
        return false;
    const platform::ConsentStatus status = _services.consentPlatform->GetConsentStatus();
    return status != platform::ConsentStatus::NotRequired && status != platform::ConsentStatus::Unknown;
}

// Turns the status into yes or no; only Connected is a yes. The answer can come before this call
// returns.
void UserConsentManager::HasInternet(std::function<void(bool)> done) {
    _networkStatusProvider.CheckConnection([done = std::move(done)](InternetConnectionStatus status) {
        if (done)
            done(status == InternetConnectionStatus::Connected);
    });
}

void UserConsentManager::LogCmpError(int code, const std::string& message) {
    // Hides the settings button for a player without an earlier mark, until CmpStep makes a new
    // attempt.
    _cmpHadError = true;
    platform::Log::Error(fmt::format("{0}CMP flow error! Code {1}. Message: {2}", LogPrefix, code, message));
}

void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
    if (!_services.host) {
        platform::Log::Error(std::string(LogPrefix) + "there is no object to run the consent flow on");
        return;
    }
    _services.host->StartRoutine(StartUpFlow(std::move(onConfirmed)));
}

platform::Routine UserConsentManager::StartUpFlow(std::function<void()> onConfirmed) {
    // A missing key reads as 0 and gives false; the 1 stored on accept gives true.
    _hasUserConsent = Prefs().GetInt(ConsentKey, 0) > 0;
    if (_noAnsweredBefore) {
        // Accept runs its listeners in order: the first stores the answer and sets
        // _hasUserConsent, the next sets this flag. Once the loop ends, the consent value is
        // therefore up to date.
        auto confirmed = std::make_shared<bool>(false);
        ShowGdprScreen([confirmed] { *confirmed = true; }, false);
        while (!*confirmed)
            co_yield nullptr;
    }
    // The accept action raises no event while _answerKnown is false, so a first-time player's
    // answer is announced once, from here, and not twice.
    if (!_answerKnown) {
        _answerKnown = true;
        OnUserConsentChanged.Invoke(_hasUserConsent);
    }
    // Waits until the step has ended. It reports no result: offline, failed or finished, the start
    // goes on and onConfirmed is called.
    co_yield _services.host->StartRoutine(CmpStep());
    if (onConfirmed)
        onConfirmed();
}

platform::Routine UserConsentManager::CmpStep() {
    if (!IsCMPEnabled() || !CMPStatusIsRequired())
        co_return;
    // The optional tells "no answer yet" from "offline": empty keeps waiting, false ends the step,
    // true goes on. It is shared because the callback may come while this routine is suspended.
    auto online = std::make_shared<std::optional<bool>>();
    HasInternet([online](bool connected) { *online = connected; });
    while (!online->has_value())
        co_yield nullptr;
    if (!**online)
        co_return;

    _cmpHadError = false;
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = _alive;
    platform::IConsentService* consent = _services.consentPlatform;
    // The form is loaded only after the information update has succeeded. With the manager alive,
    // each way through these callbacks has to set finished, or the loop below would never end.
    consent->RequestConsentInfoUpdate(
        {UserConsentSettings::IsUnderAgeOfConsent()},
        [this, alive, consent, finished](const std::optional<platform::ConsentError>& error) {
            if (alive.expired())
                return;
            if (error) {
                LogCmpError(error->code, error->message);
                *finished = true;
                return;
            }
            consent->LoadAndShowConsentFormIfRequired(
                [this, alive, finished](const std::optional<platform::ConsentError>& formError) {
                    if (alive.expired())
                        return;
                    if (formError)
                        LogCmpError(formError->code, formError->message);
                    *finished = true;
                });
        });
    while (!*finished)
        co_yield nullptr;
    // The status is read again because the form may have changed it. The mark depends on this
    // status alone, so it is stored even after a form error if consent is required or obtained.
    const platform::ConsentStatus status = consent->GetConsentStatus();
    if (status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained) {
        Prefs().SetInt(CmpWasKey, 1);
        Prefs().Save();
    }
}

// Passing true makes accept only close the window: the stored answer is not touched and no event
// is raised.
void UserConsentManager::ShowGdprFromSettings() {
    ShowGdprScreen(nullptr, true);
}

void UserConsentManager::ShowCMPFromSettings(std::function<void(bool)> wasShownSuccessfullyCallback) {
    if (!_services.host) {
        platform::Log::Error(std::string(LogPrefix) + "there is no object to run the consent flow on");
        return;
    }
    _services.host->StartRoutine(PrivacyOptionsForm(std::move(wasShownSuccessfullyCallback)));
}

platform::Routine UserConsentManager::PrivacyOptionsForm(std::function<void(bool)> callback) {
    if (!IsCMPEnabled())
        co_return;
    auto online = std::make_shared<std::optional<bool>>();
    HasInternet([online](bool connected) { *online = connected; });
    while (!online->has_value())
        co_yield nullptr;
    // Being offline is reported to the caller as not shown, without asking the platform.
    if (!**online) {
        if (callback)
            callback(false);
        co_return;
    }
    platform::IConsentService* consent = _services.consentPlatform;
    if (consent->GetConsentStatus() == platform::ConsentStatus::NotRequired) {
        Info("Settings: CMP does not required!");
        co_return;
    }
    auto handled = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = _alive;
    consent->ShowPrivacyOptionsForm(
        [this, alive, handled, callback](const std::optional<platform::ConsentError>& error) {
            if (alive.expired())
                return;
            if (error)
                LogCmpError(error->code, error->message);
            // True means the form ended without an error. An error is logged first, so
            // _cmpHadError is already set when the callback runs.
            if (callback)
                callback(!error);
            *handled = true;
        });
    while (!*handled)
        co_yield nullptr;
}

GDPRWindowController* UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent) {
    platform::Engine& engine = *_services.engine;
    // A createWindow given with the services replaces the built-in window; it has to return a
    // window that has not been initialised yet.
    GDPRWindowController* window =
        _services.createWindow ? _services.createWindow() : BuildGdprWindow(engine.ActiveScene());
    if (!window) {
        platform::Log::Error(std::string(LogPrefix) + "the consent window could not be created");
        return nullptr;
    }
    const WindowTexts texts = WindowTextsInCurrentLanguage(engine, _settings.companyName);
    std::weak_ptr<bool> alive = _alive;
    window->Initialize(
        [this, alive, ignoreConsent] {
            if (ignoreConsent || alive.expired())
                return;
            // The answer is saved before the event is raised, so it is already on record if a
            // listener fails or asks for it.
            Prefs().SetInt(ConsentKey, 1);
            Prefs().Save();
            // Only a change from no to yes is announced: accepting again with consent already
            // given rewrites the key but raises nothing.
            const bool changed = !_hasUserConsent;
            _hasUserConsent = true;
            if (changed && _answerKnown)
                OnUserConsentChanged.Invoke(true);
        },
        texts.main, texts.terms, texts.privacy, _settings.termsLink, _settings.privacyLink, texts.accept);
    window->SetHeader(texts.header);
    // Added after Initialize, so the answer is already stored when onConfirmed runs.
    if (onConfirmed)
        window->AddOnClickListener(std::move(onConfirmed));
    return window;
}

} // namespace Consent
