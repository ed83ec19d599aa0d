/*
 * Passes each operation to the bound log, which LogFor looks up anew on every call, so a bind or
 * unbind takes effect from the next operation.
 */
#include "core/commands/CommandsFeature.h"

namespace Commands {

ICommandsLog* CommandsFeature::LogFor(const char* operation) const {
    if (!_log)
        _missing.Report(operation, "ICommandsLog", this);
    return _log;
}

void CommandsFeature::ExecuteCommand(const std::shared_ptr<Command>& command) {
    if (ICommandsLog* log = LogFor("ExecuteCommand"))
        log->ExecuteCommand(command);
}

void CommandsFeature::UndoCommand(Command& command) {
    if (ICommandsLog* log = LogFor("UndoCommand"))
        log->UndoCommand(command);
}

void CommandsFeature::UndoUntilCommand(Command& command) {
    if (ICommandsLog* log = LogFor("UndoUntilCommand"))
        log->UndoUntilCommand(command);
}

// CommandsLogic ignores which command is passed and trims up to the first pending one: done, done,
// pending, done becomes pending, done.
void CommandsFeature::CompleteCommand(Command& command) {
    if (ICommandsLog* log = LogFor("CompleteCommand"))
        log->CompleteCommand(command);
}

void CommandsFeature::RemoveCommand(Command& command) {
    if (ICommandsLog* log = LogFor("RemoveCommand"))
        log->RemoveCommand(command);
}

void CommandsFeature::Initialize() {
    if (ICommandsLog* log = LogFor("Initialize"))
        log->Initialize();
}

void CommandsFeature::Clear() {
    if (ICommandsLog* log = LogFor("Clear"))
        log->Clear();
}

void CommandsFeature::ClearAll() {
    if (ICommandsLog* log = LogFor("ClearAll"))
        log->ClearAll();
}

// The pointer leads to the log's own list, not to a copy. Executing, undoing or completing a
// command can change it, so copy the list before a loop that does any of these.
const CommandsFeature::CommandsList* CommandsFeature::GetCommands() const {
    const ICommandsLog* log = LogFor("GetCommands");
    return log ? &log->LoggedCommands() : nullptr;
}

} // namespace Commands
