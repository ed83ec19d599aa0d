/*
 * Hooks into engine start-up to create one lasting object that carries the facade and the log
 * behind it; the stored Ref makes a repeated Initialize do nothing while that facade exists.
 */
#include "core/commands/CommandsActivatorLogic.h"

#include "core/commands/CommandsFeature.h"
#include "core/commands/CommandsLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Commands {

platform::Ref<CommandsFeature> CommandsActivatorLogic::_commandsFeature;

void CommandsActivatorLogic::AddStartupHook(platform::Engine& engine) {
    // The engine is captured by reference, so it has to outlive the hook.
    engine.AddStartupHook(platform::StartupPhase::AfterSceneLoad, [&engine] { Initialize(engine); });
}

void CommandsActivatorLogic::Initialize(platform::Engine& engine) {
    if (_commandsFeature)
        return;
    platform::GameObject* handler = engine.CreateGameObject(HandlerName);
    _commandsFeature = handler->AddComponent<CommandsFeature>();
    handler->AddComponent<CommandsLogic>();
    engine.DontDestroyOnLoad(handler);
}

} // namespace Commands
