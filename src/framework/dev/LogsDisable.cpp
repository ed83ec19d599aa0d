/*
 * Registers DisableLogs, which does nothing, for the engine's BeforeSplash startup phase.
 */
#include "framework/dev/LogsDisable.h"

#include "platform/core/Engine.h"

namespace framework {

void LogsDisable::AddStartupHook(platform::Engine& engine) {
    engine.AddStartupHook(platform::StartupPhase::BeforeSplash, [] { DisableLogs(); });
}

} // namespace framework
