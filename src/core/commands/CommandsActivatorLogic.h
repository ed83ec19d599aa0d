// Starts the command system: right after the app's first scene has loaded it creates the object
// "Commands Handler" with a CommandsFeature and a CommandsLogic, kept across scene loads; the framework
// then registers, injects and activates both like any component. The game's boot installs the start-up hook:
//
//     Commands::CommandsActivatorLogic::AddStartupHook(engine);
#pragma once

#include "platform/core/Object.h"

namespace platform {
class Engine;
}

namespace Commands {

class CommandsFeature;

class CommandsActivatorLogic {
public:
    static constexpr const char* HandlerName = "Commands Handler";

    // Runs Initialize once the engine's first scene has loaded (StartupPhase::AfterSceneLoad).
    static void AddStartupHook(platform::Engine& engine);
    // Creates the command system's object; nothing while the one it created before is still there.
    static void Initialize(platform::Engine& engine);
    // The facade it created; none once that is gone.
    static CommandsFeature* Feature() { return _commandsFeature.Get(); }

private:
    static platform::Ref<CommandsFeature> _commandsFeature;
};

} // namespace Commands
