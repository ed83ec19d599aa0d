// The analytics services the game reports to, owned by a component on the object "AnalyticsServices" that
// survives scene loads. They are activated when the game boots, before the first scene (the event service's
// settings: crash reports on, a 300 s session, no location, no SDK logs, data sending on), with the API key of
// the build's configuration: the environment variable MERGE_ANALYTICS_API_KEY, else the CMake setting of the
// same name; without one the events still reach the local services. The key is never logged.
// The locator is a framework component, so the dispatcher (AnalyticsFeature) is injected with it.
#pragma once

#include "framework/DefaultBehaviour.h"

#include <memory>
#include <string>

namespace platform {
class Engine;
class IAnalyticsService;
struct AnalyticsActivation;
struct LaunchOptions;
} // namespace platform

namespace Analytics {

class AnalyticsServiceLocator final : public framework::DefaultBehaviour {
public:
    static constexpr const char* ObjectName = "AnalyticsServices";
    static constexpr const char* ApiKeyVariable = "MERGE_ANALYTICS_API_KEY";

    platform::IAnalyticsService* Service() const { return _service.get(); }
    void SetService(std::shared_ptr<platform::IAnalyticsService> service) { _service = std::move(service); }

private:
    std::shared_ptr<platform::IAnalyticsService> _service;
};

// Starts the analytics services once at boot, before the first scene is loaded.
class AppMetricaActivator {
public:
    static void Activate(platform::Engine& engine, const platform::LaunchOptions& options);
    // The activation settings, with the key of the build's configuration.
    static platform::AnalyticsActivation Configuration();
};

} // namespace Analytics
