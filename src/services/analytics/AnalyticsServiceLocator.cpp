/*
 * Activates the local analytics service at boot and later hands it to a component that stays alive
 * across scenes. Activate works in two steps: the service is made at once, while its locator is
 * created in a hook that runs after the scene load. In between, the hook's copy of the shared
 * pointer keeps the service alive.
 */
#include "services/analytics/AnalyticsServiceLocator.h"

#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cstdlib>

#ifndef MERGE_ANALYTICS_API_KEY
#define MERGE_ANALYTICS_API_KEY ""
#endif

namespace Analytics {

platform::AnalyticsActivation AppMetricaActivator::Configuration() {
    platform::AnalyticsActivation activation;
    const char* fromEnvironment = std::getenv(AnalyticsServiceLocator::ApiKeyVariable);
    // A variable that is set but empty counts as unset, so the key of the build is used.
    activation.apiKey = fromEnvironment && *fromEnvironment ? fromEnvironment : MERGE_ANALYTICS_API_KEY;
    activation.crashReporting = true;
    activation.sessionTimeoutSeconds = 300;
    activation.locationTracking = false;
    activation.logs = false;
    activation.firstActivationAsUpdate = false;
    activation.dataSending = true;
    return activation;
}

void AppMetricaActivator::Activate(platform::Engine& engine, const platform::LaunchOptions& options) {
    auto service = std::make_shared<platform::LocalAnalyticsService>(options.dataDir);
    service->Activate(Configuration());
    // The engine is captured by reference, so it must still exist when the hook runs.
    engine.AddStartupHook(platform::StartupPhase::AfterSceneLoad, [&engine, service] {
        // One locator per engine: a second activation finds the first (the search is how it is kept single,
        // before any scene component could be injected with it).
        if (engine.FindObjectOfType<AnalyticsServiceLocator>(true))
            return;
        platform::GameObject* object = engine.CreateGameObject(AnalyticsServiceLocator::ObjectName);
        engine.DontDestroyOnLoad(object);
        object->AddComponent<AnalyticsServiceLocator>()->SetService(service);
    });
}

} // namespace Analytics
