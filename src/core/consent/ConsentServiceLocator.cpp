#include "core/consent/ConsentServiceLocator.h"

#include "core/consent/UserConsentManager.h"

#include "platform/ads/LocalAdService.h"
#include "platform/app/LaunchOptions.h"
#include "platform/consent/LocalConsentService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/web/HttpWebRequests.h"

namespace Consent {

// Its destructor stops the web requests' threads before the engine they answer to is gone: it runs at the
// process's exit too.
ConsentServiceLocator::ConsentServiceLocator() {
    NeedsDestructorAtExit();
}

// The manager refers to the services, the web requests to the engine: gone in that order.
ConsentServiceLocator::~ConsentServiceLocator() {
    _manager.reset();
    _web.reset();
    _consent.reset();
    _ads.reset();
}

void ConsentServiceLocator::Install(platform::Engine& engine, const platform::LaunchOptions& launch) {
    Options options{launch.offline, UserConsentSettings::Load(engine.Packaged())};
    engine.AddStartupHook(platform::StartupPhase::AfterSceneLoad, [&engine, options] { Create(engine, options); });
}

// Of and Create search the engine: that is how the locator stays one per engine (see the header).
ConsentServiceLocator& ConsentServiceLocator::Of(platform::Engine& engine) {
    if (auto* existing = engine.FindObjectOfType<ConsentServiceLocator>(true))
        return *existing;
    return Create(engine, Options{false, UserConsentSettings::Load(engine.Packaged())});
}

ConsentServiceLocator& ConsentServiceLocator::Create(platform::Engine& engine, const Options& options) {
    if (auto* existing = engine.FindObjectOfType<ConsentServiceLocator>(true))
        return *existing;
    platform::GameObject* object = engine.CreateGameObject(ObjectName);
    engine.DontDestroyOnLoad(object);
    auto* locator = object->AddComponent<ConsentServiceLocator>();
    locator->Open(options);
    return *locator;
}

void ConsentServiceLocator::Open(const Options& options) {
    platform::Engine& engine = GetEngine();
    _options = options;
    platform::LocalConsentOptions consentOptions;
    consentOptions.dataDir = engine.HasDataFolder() ? engine.Files().Root().string() : std::string();
    // The local platform has no form of its own on screen in the game: its region does not ask for consent,
    // so the game's start never waits for a form nobody can answer.
    consentOptions.consentRequired = false;
    _consent = std::make_unique<platform::LocalConsentService>(engine, consentOptions);
    _ads = std::make_unique<platform::LocalAdService>(engine);
    if (!engine.IsHeadless() || options.settings.checkConnectionInHeadless) {
        _web = std::make_unique<platform::HttpWebRequests>(engine);
        _web->SetOffline(options.offline);
    }
}

UserConsentManager& ConsentServiceLocator::Manager() {
    if (!_manager)
        _manager = std::make_unique<UserConsentManager>(
            UserConsentServices{&GetEngine(), _consent.get(), _web.get(), this, {}}, _options.settings);
    return *_manager;
}

platform::IConsentService& ConsentServiceLocator::ConsentPlatform() {
    return *_consent;
}

platform::IAdService& ConsentServiceLocator::Ads() {
    return *_ads;
}

} // namespace Consent
