// The consent flow's platform services and its manager, owned by a component on the object "Consent" that
// survives scene loads, so they live as long as the engine: the local consent platform (kept under the
// data folder), the web requests of the connection check, and the ad mediation service whose
// has-user-consent flag the loading screen sets. The flows of the manager run on this component.
//
// The app calls Install once at boot with its launch options (--offline switches the web requests off);
// the locator is made right after the first scene has loaded.
// Headless runs get no web requests unless the consent settings allow it, so they count as offline.
// The locator is a framework component: the parts that pass the player's answer on (the entry point, the
// analytics, the settings window) are injected with it. Of and Create search the engine for it, which is how
// they keep it one per engine, before anything could be injected.
#pragma once

#include "core/consent/UserConsentSettings.h"

#include "framework/DefaultBehaviour.h"

#include <memory>

namespace platform {
class Engine;
class HttpWebRequests;
class IAdService;
class IConsentService;
class LocalAdService;
class LocalConsentService;
struct LaunchOptions;
} // namespace platform

namespace Consent {

class UserConsentManager;

class ConsentServiceLocator final : public framework::DefaultBehaviour {
public:
    static constexpr const char* ObjectName = "Consent";

    struct Options {
        bool offline = false;
        UserConsentSettings settings;
    };

    ConsentServiceLocator();
    ~ConsentServiceLocator() override;

    // Makes the locator once the first scene has loaded, with the launch options.
    static void Install(platform::Engine& engine, const platform::LaunchOptions& options);
    // The engine's locator; made with the packaged settings when it is not there yet.
    static ConsentServiceLocator& Of(platform::Engine& engine);
    // The engine's locator, made with these options when it is not there yet.
    static ConsentServiceLocator& Create(platform::Engine& engine, const Options& options);

    UserConsentManager& Manager();
    // The manager when something has asked for it already; none otherwise.
    UserConsentManager* ExistingManager() const { return _manager.get(); }
    platform::IConsentService& ConsentPlatform();
    platform::LocalConsentService& LocalConsentPlatform() { return *_consent; }
    platform::IAdService& Ads();
    platform::LocalAdService& LocalAds() { return *_ads; }

private:
    void Open(const Options& options);

    Options _options;
    std::unique_ptr<platform::LocalConsentService> _consent;
    std::unique_ptr<platform::HttpWebRequests> _web;
    std::unique_ptr<platform::LocalAdService> _ads;
    std::unique_ptr<UserConsentManager> _manager;
};

} // namespace Consent
