// The game's own cloud services, owned by a component on the object "PlayFab" so that they live exactly as
// long as the cloud account: the local cloud service over the launch option --cloud-dir and, when the
// country is really looked up, the web requests and the country lookup over the endpoints of
// PlayFabSettings, and the remote configuration kept in the cloud folder. --offline switches all three
// offline.
//
// The local cloud service does a call's work off the main thread; when the app is paused or quits, the
// work of the calls made before is finished first, so a cloud write asked for then is in the cloud folder
// as it was when the service did its work in the call.
//
// The app calls Install once at boot; it reads the settings and adds the start-up hook (after the first
// scene has loaded) that starts the framework's handlers if they are not there yet, activates the cloud
// account (PlayFabActivationLogic) and hands it these services.
#pragma once

#include "core/cloud/PlayFabServices.h"
#include "core/cloud/PlayFabSettings.h"

#include "platform/core/Component.h"

#include <map>
#include <memory>
#include <string>

namespace platform {
class CountryLookup;
class Engine;
class HttpWebRequests;
class LocalCloudService;
class LocalRemoteConfig;
struct LaunchOptions;
} // namespace platform

namespace PlayFab {

class CloudServiceLocator final : public platform::Component {
public:
    struct Options {
        std::string cloudDir;
        bool offline = false;
        PlayFabSettings settings;
        // The remote configuration's defaults, packaged as RemoteConfigDefaultsFile.
        std::map<std::string, std::string> remoteConfigDefaults;
    };
    static constexpr const char* RemoteConfigDefaultsFile = "remote_config_defaults.json";

    CloudServiceLocator();
    ~CloudServiceLocator() override;

    static void Install(platform::Engine& engine, const platform::LaunchOptions& options);
    // Activates the cloud account and gives it services made from the options (once; later calls return the
    // services already given).
    static CloudServiceLocator& Activate(platform::Engine& engine, const Options& options);

    PlayFabServices Services() const;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    platform::LocalCloudService* Cloud() const { return _cloud.get(); }
    // The remote configuration, kept in the same cloud folder; shared, so that a fetch running on a worker
    // keeps it alive.
    std::shared_ptr<platform::LocalRemoteConfig> RemoteConfig() const { return _remoteConfig; }

private:
    void Open(const Options& options);

    std::unique_ptr<platform::LocalCloudService> _cloud;
    std::shared_ptr<platform::LocalRemoteConfig> _remoteConfig;
    std::unique_ptr<platform::HttpWebRequests> _web;
    std::unique_ptr<platform::CountryLookup> _countryLookup;
    std::optional<std::string> _fixedCountryCode;
};

} // namespace PlayFab
