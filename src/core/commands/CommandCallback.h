// The persisted form of one listener of a command: the listener id under which the owning component
// registered the method (ListenerRegistry) and whether it hears completion or undo. Only ids are stored, so
// a log file can name nothing but the methods the game registered itself.
#pragma once

#include <string>

namespace Commands {

// Part of the command log's file; the numbers never change.
enum class CallbackType {
    Complete = 0,
    Undo = 1,
};

struct CommandCallback {
    std::string listenerId;
    CallbackType callbackType = CallbackType::Complete;

    template <class V> void Fields(V& v) {
        v("listenerId", listenerId);
        v("callbackType", callbackType);
    }
};

} // namespace Commands
