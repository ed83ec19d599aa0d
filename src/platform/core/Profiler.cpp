/*
 * Keeps one listener behind a mutex and mirrors its presence in an atomic flag, which the inline
 * sample calls read before they take the lock.
 */
#include "platform/core/Profiler.h"

#include <mutex>

namespace platform {

std::atomic<bool> Profiler::_active{false};

namespace {
std::mutex listenerMutex;
Profiler::Listener listener;
} // namespace

void Profiler::SetListener(Listener l) {
    std::lock_guard lock(listenerMutex);
    listener = std::move(l);
    _active = static_cast<bool>(listener.begin) || static_cast<bool>(listener.end);
}

void Profiler::ClearListener() { SetListener({}); }

void Profiler::Begin(std::string_view name) {
    std::lock_guard lock(listenerMutex);
    // Tested again under the lock, since the listener may have been detached after the caller read
    // the flag.
    if (listener.begin)
        listener.begin(name);
}

void Profiler::End() {
    std::lock_guard lock(listenerMutex);
    if (listener.end)
        listener.end();
}

} // namespace platform
