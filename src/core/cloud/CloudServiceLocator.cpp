/*
 * Creates and owns the cloud service, the remote configuration and the country lookup, and hands
 * them to the PlayFabFeature. Install gathers the options at launch and leaves the rest to a
 * startup hook; Activate then adds the locator to the feature's object, opens the services and
 * passes them on. The locator stays their owner, waits for cloud calls on pause and quit, and
 * tears the services down in its destructor.
 */
#include "core/cloud/CloudServiceLocator.h"

#include "core/cloud/PlayFabActivationLogic.h"
#include "core/cloud/PlayFabFeature.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/app/LaunchOptions.h"
#include "platform/cloud/LocalCloudService.h"
#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PackagedData.h"
#include "platform/web/CountryLookup.h"
#include "platform/web/HttpWebRequests.h"

namespace PlayFab {

// Its destructor finishes the cloud calls still queued, closes the cloud store and stops the web requests'
// threads: it runs at the process's exit too.
CloudServiceLocator::CloudServiceLocator() {
    NeedsDestructorAtExit();
}

// The lookup refers to the web requests, which refer to the engine: gone in that order.
CloudServiceLocator::~CloudServiceLocator() {
    _countryLookup.reset();
    _web.reset();
    _cloud.reset();
    _remoteConfig.reset();
}

void CloudServiceLocator::Install(platform::Engine& engine, const platform::LaunchOptions& launch) {
    Options options{launch.cloudDir, launch.offline, PlayFabSettings::Load(engine.Packaged()), {}};
    std::string defaults;
    if (engine.Packaged().ReadText(RemoteConfigDefaultsFile, defaults))
        options.remoteConfigDefaults = platform::LocalRemoteConfig::ParseValues(defaults, RemoteConfigDefaultsFile);
    else
        platform::Log::Error(std::string("Remote configuration: the defaults \"") + RemoteConfigDefaultsFile +
                             "\" are missing; keys the remote configuration does not set have no value");
    // The hook runs after Install has returned, so it keeps its own copy of the options; the
    // engine is held by reference and must still exist then.
    engine.AddStartupHook(platform::StartupPhase::AfterSceneLoad, [&engine, options] {
        framework::GameFrameworkHandler::Initialize(engine);
        Activate(engine, options);
    });
}

CloudServiceLocator& CloudServiceLocator::Activate(platform::Engine& engine, const Options& options) {
    PlayFabFeature& feature = PlayFabActivationLogic::Initialize(engine);
    platform::GameObject& object = feature.GetGameObject();
    // A repeated call gets the locator that is already there: its services stay open as they are,
    // and the new options are not applied.
    if (CloudServiceLocator* existing = object.GetComponent<CloudServiceLocator>())
        return *existing;
    auto* locator = object.AddComponent<CloudServiceLocator>();
    locator->Open(options);
    // Services hands out the pointers as they are at that moment, so Open has to come first;
    // before it they are still null.
    feature.SetServices(locator->Services());
    return *locator;
}

void CloudServiceLocator::Open(const Options& options) {
    platform::Engine& engine = GetEngine();
    if (options.cloudDir.empty())
        platform::Log::Error("PlayFab: no cloud folder is given; the cloud account cannot be reached", this);
    _cloud = std::make_unique<platform::LocalCloudService>(engine, platform::LocalCloudOptions{options.cloudDir});
    _cloud->SetOffline(options.offline);
    _remoteConfig = std::make_shared<platform::LocalRemoteConfig>(options.cloudDir);
    _remoteConfig->SetOffline(options.offline);
    _remoteConfig->SetDefaults(options.remoteConfigDefaults);

    const PlayFabSettings& settings = options.settings;
    // The cloud service and remote configuration are already set up here, so both early returns
    // below leave out only the web requests and the lookup. A headless run uses the configured
    // country code unless the settings ask for a real lookup.
    if (engine.IsHeadless() && !settings.lookupInHeadless) {
        _fixedCountryCode = settings.headlessCountryCode;
        return;
    }
    if (!settings.HasLookupHosts()) {
        // No host is set: nothing leaves the device, and the country stays unknown.
        platform::Log::Info("PlayFab: no country lookup hosts are set in cloud.json; the country is not looked up");
        _fixedCountryCode = std::string();
        return;
    }
    // The web requests are created first because the lookup keeps working through them, and they
    // are set offline before the lookup can send anything.
    _web = std::make_unique<platform::HttpWebRequests>(engine);
    _web->SetOffline(options.offline);
    _countryLookup = std::make_unique<platform::CountryLookup>(
        *_web, platform::CountryLookupEndpoints{settings.addressEchoUrl, settings.geolocationBaseUrl},
        settings.lookupTimeoutSeconds);
}

// A paused app can be ended by the system without a quit, so queued calls are finished now.
// Resuming needs nothing.
void CloudServiceLocator::OnApplicationPause(bool paused) {
    if (paused && _cloud)
        _cloud->WaitForCalls();
}

void CloudServiceLocator::OnApplicationQuit() {
    if (_cloud)
        _cloud->WaitForCalls();
}

// The cloud service and the lookup go out as plain pointers that are valid only while this locator
// lives; the remote configuration is shared. The lookup is null when Open settled on a fixed
// country code.
PlayFabServices CloudServiceLocator::Services() const {
    return {_cloud.get(), _countryLookup.get(), _fixedCountryCode, _remoteConfig};
}

} // namespace PlayFab
