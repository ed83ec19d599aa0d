// The command system's facade, on the "Commands Handler" object that lives through every scene change.
// Every other part of the game talks to the command system through it (or through CommandExtensions). Each
// operation raises its event when somebody subscribed and does nothing otherwise; CommandsLogic is the one
// subscriber and does the work, so before it has woken every operation is a no-op.
#pragma once

#include "framework/SingleBehaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace Commands {

class Command;

class CommandsFeature : public framework::SingleBehaviour {
public:
    using CommandsList = std::vector<std::shared_ptr<Command>>;

    std::function<void(const std::shared_ptr<Command>&)> OnExecuteCommand;
    std::function<void(Command&)> OnUndoCommand;
    std::function<void(Command&)> OnUndoUntilCommand;
    std::function<void(Command&)> OnCommandCompleted;
    std::function<void(Command&)> OnRemoveCommand;
    std::function<void()> OnInitialize;
    std::function<void()> OnClear;
    std::function<void()> OnClearAll;
    std::function<const CommandsList&()> OnGetCommandsList;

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
};

} // namespace Commands
