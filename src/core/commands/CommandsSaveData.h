// What the command log file holds: the log itself, oldest first, and the version of the build that wrote it.
// A file is only interpreted by the build version that wrote it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Commands {

class Command;

struct CommandsSaveData {
    std::vector<std::shared_ptr<Command>> CommandsExecuted;
    std::string buildVersion;
};

} // namespace Commands
