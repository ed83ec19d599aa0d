#include "core/commands/CommandsFeature.h"

namespace Commands {

void CommandsFeature::ExecuteCommand(const std::shared_ptr<Command>& command) {
    if (OnExecuteCommand)
        OnExecuteCommand(command);
}

void CommandsFeature::UndoCommand(Command& command) {
    if (OnUndoCommand)
        OnUndoCommand(command);
}

void CommandsFeature::UndoUntilCommand(Command& command) {
    if (OnUndoUntilCommand)
        OnUndoUntilCommand(command);
}

void CommandsFeature::CompleteCommand(Command& command) {
    if (OnCommandCompleted)
        OnCommandCompleted(command);
}

void CommandsFeature::RemoveCommand(Command& command) {
    if (OnRemoveCommand)
        OnRemoveCommand(command);
}

void CommandsFeature::Initialize() {
    if (OnInitialize)
        OnInitialize();
}

void CommandsFeature::Clear() {
    if (OnClear)
        OnClear();
}

void CommandsFeature::ClearAll() {
    if (OnClearAll)
        OnClearAll();
}

const CommandsFeature::CommandsList* CommandsFeature::GetCommands() const {
    return OnGetCommandsList ? &OnGetCommandsList() : nullptr;
}

} // namespace Commands
