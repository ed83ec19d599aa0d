/*
 * Looks the command system up anew on each call and forwards to it; without one the call is
 * dropped silently, and the command is not queued for later.
 */
#include "core/commands/CommandExtensions.h"

#include "core/commands/Command.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/commands/CommandsFeature.h"

namespace Commands {

void CommandExtensions::Execute(const std::shared_ptr<Command>& command) {
    if (CommandsFeature* feature = CommandsActivatorLogic::Feature())
        feature->ExecuteCommand(command);
}

void CommandExtensions::UndoUntil(Command& command) {
    if (CommandsFeature* feature = CommandsActivatorLogic::Feature())
        feature->UndoUntilCommand(command);
}

} // namespace Commands
