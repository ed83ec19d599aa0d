// The start hook that could silence the engine's log before the splash screen. The loader already switches
// the logs by the developer setting once it runs, so this hook has nothing to do; it stays registered so
// that a build which must go quiet earlier has its one place.
#pragma once

namespace platform {
class Engine;
}

namespace framework {

class LogsDisable {
public:
    static void DisableLogs() {}
    static void AddStartupHook(platform::Engine& engine);
};

} // namespace framework
