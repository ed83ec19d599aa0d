// The short way to run a command: `Commands::CommandExtensions::Execute(command)` hands it to the command
// system, which logs it and runs it. The command system's facade is looked up once through the service
// locator and kept, and looked up again once that component is gone.
#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace Commands {

class Command;
class CommandsFeature;

class CommandExtensions {
public:
    // Logs and runs the command (nothing while the command system is not up).
    static void Execute(const std::shared_ptr<Command>& command);
    // Undoes, newest first, every cancelable command back to and including this one.
    static void UndoUntil(Command& command);
    // Looks the facade up now, so that the first Execute finds it cached.
    static void Validate();

private:
    static CommandsFeature* Handler();

    static platform::Ref<CommandsFeature> _commandsFeature;
};

} // namespace Commands
