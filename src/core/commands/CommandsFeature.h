// The command system's facade, on the "Commands Handler" object that lives through every scene change.
// Every other part of the game talks to the command system through it (or through CommandExtensions). Each
// operation is asked of the ICommandsLog bound on it, which CommandsLogic is: it binds itself when it wakes and
// unbinds when destroyed. Asked while nothing is bound, an operation logs the error "CommandsFeature.{operation}:
// nothing on the scene implements ICommandsLog" (once per operation) and does nothing; GetCommands answers
// nullptr.
#pragma once

#include "core/commands/ICommandsLog.h"

#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

#include <memory>

namespace Commands {

class Command;

class CommandsFeature : public framework::SingleBehaviour {
public:
    using CommandsList = ICommandsLog::CommandsList;

    // The log that answers every operation from now on (a later bind replaces an earlier one).
    void Bind(ICommandsLog& log) { _log = &log; }
    // Lets go of the log when it is the one bound.
    void Unbind(const ICommandsLog& log) {
        if (_log == &log)
            _log = nullptr;
    }

    // Fills the command's services, appends it to the log and runs it.
    void ExecuteCommand(const std::shared_ptr<Command>& command);
    // Removes a cancelable command from the log and undoes it; a non-cancelable one is left alone.
    void UndoCommand(Command& command);
    // Undoes and removes, newest first, every cancelable command back to and including this one.
    void UndoUntilCommand(Command& command);
    // Trims the completed commands from the head of the log (raised by a command completing with Success).
    void CompleteCommand(Command& command);
    // Removes a cancelable command from the log without undoing it.
    void RemoveCommand(Command& command);
    // Reads the log file once per run and runs the logged commands again.
    void Initialize();
    // Drops every cancelable command without undoing it, then writes the log file.
    void Clear();
    // Deletes the log files; the log in memory stays.
    void ClearAll();
    // The live log, oldest first; nullptr while nobody answers.
    const CommandsList* GetCommands() const;

private:
    // The bound log, or nullptr after the error naming the operation.
    ICommandsLog* LogFor(const char* operation) const;

    ICommandsLog* _log = nullptr;
    framework::MissingImplementation _missing{"CommandsFeature"};
};

} // namespace Commands
