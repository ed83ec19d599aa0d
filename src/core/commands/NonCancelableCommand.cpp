/*
 * Clears the cancelable flag at construction and undoes nothing in OnUndo.
 */
#include "core/commands/NonCancelableCommand.h"

namespace Commands {

NonCancelableCommand::NonCancelableCommand() {
    _isCancelable = false;
}

void NonCancelableCommand::OnUndo() {}

} // namespace Commands
