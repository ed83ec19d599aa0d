#include "common/External.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

#include <string>

namespace Common {

void External::ClearLogs() {
    if (!platform::Engine::HasCurrent() || !platform::Engine::Current().HasDataFolder()) {
        platform::Log::Warning("No data folder is open; no external logs were cleared");
        return;
    }
    platform::FileSystem& files = platform::Engine::Current().Files();
    // The name, not the full path: a data folder whose own path held the mark would lose every file.
    for (const std::string& name : files.ListFiles())
        if (name.find(LogMark) != std::string::npos)
            files.Delete(name);
}

} // namespace Common
