// The command log's side of CommandsFeature (implemented by CommandsLogic, which binds itself on the facade
// when it wakes and unbinds when destroyed): running, undoing, trimming and removing commands, clearing the
// log, the log file's replay at start, and the live log.
#pragma once

#include <memory>
#include <vector>

namespace Commands {

class Command;

class ICommandsLog {
public:
    using CommandsList = std::vector<std::shared_ptr<Command>>;

    virtual void ExecuteCommand(const std::shared_ptr<Command>& command) = 0;
    virtual void UndoCommand(Command& command) = 0;
    virtual void UndoUntilCommand(Command& command) = 0;
    virtual void CompleteCommand(Command& command) = 0;
    virtual void RemoveCommand(Command& command) = 0;
    virtual void Initialize() = 0;
    virtual void Clear() = 0;
    virtual void ClearAll() = 0;
    // The live log, oldest first.
    virtual const CommandsList& LoggedCommands() const = 0;

protected:
    ~ICommandsLog() = default;
};

} // namespace Commands
