#include "core/commands/CommandExtensions.h"

#include "core/commands/Command.h"
#include "core/commands/CommandsFeature.h"

#include "framework/StaticContainer.h"

namespace Commands {

platform::Ref<CommandsFeature> CommandExtensions::_commandsFeature;

CommandsFeature* CommandExtensions::Handler() {
    if (!_commandsFeature)
        _commandsFeature = framework::StaticContainer::GetObjectOfType<CommandsFeature>();
    return _commandsFeature.Get();
}

void CommandExtensions::Execute(const std::shared_ptr<Command>& command) {
    if (CommandsFeature* feature = Handler())
        feature->ExecuteCommand(command);
}

void CommandExtensions::UndoUntil(Command& command) {
    if (CommandsFeature* feature = Handler())
        feature->UndoUntilCommand(command);
}

void CommandExtensions::Validate() {
    Handler();
}

} // namespace Commands
