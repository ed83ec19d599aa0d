/*
 * Writes a named DevTimer mark at each of four points of the start, two through engine hooks and
 * two through the component's own callbacks.
 */
#include "core/loading/LoaderSimpleDebug.h"

#include "framework/dev/DevTimer.h"
#include "platform/core/Engine.h"

namespace Loader {

void LoaderSimpleDebug::AddStartupHooks(platform::Engine& engine) {
    // The hooks capture nothing, so they run without any instance of this component.
    engine.AddStartupHook(platform::StartupPhase::BeforeSplash,
                          [] { framework::DevTimer::Log("LoaderSimpleDebug BeforeSplashScreen"); });
    engine.AddStartupHook(platform::StartupPhase::BeforeSceneLoad,
                          [] { framework::DevTimer::Log("LoaderSimpleDebug BeforeSceneLoad"); });
}

void LoaderSimpleDebug::Awake() {
    framework::DevTimer::Log("LoaderSimpleDebug Awake");
}

void LoaderSimpleDebug::Start() {
    framework::DevTimer::Log("LoaderSimpleDebug Start");
}

} // namespace Loader
