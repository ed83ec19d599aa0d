// A command that is never undone: undo, undo-until, removal and Clear all pass it by, and it leaves the log
// only once it and everything before it have completed. The save conflict's resolution is one.
#pragma once

#include "core/commands/Command.h"

namespace Commands {

class NonCancelableCommand : public Command {
protected:
    NonCancelableCommand();

    void OnUndo() override;
};

} // namespace Commands
