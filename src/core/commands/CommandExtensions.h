// The short way to run a command: `Commands::CommandExtensions::Execute(command)` hands it to the command
// system, which logs it and runs it. The command system is the one CommandsActivatorLogic started; before it
// starts and once it is gone, nothing runs.
#pragma once

#include <memory>

namespace Commands {

class Command;

class CommandExtensions {
public:
    // Logs and runs the command (nothing while the command system is not up).
    static void Execute(const std::shared_ptr<Command>& command);
    // Undoes, newest first, every cancelable command back to and including this one.
    static void UndoUntil(Command& command);
};

} // namespace Commands
