/*
 * Sends each message to the registered sinks and to stderr, all from one process-wide state. Write
 * drops the message when logging is off; otherwise it builds an entry and, under the state's
 * mutex, calls the sinks in order of registration and then prints. LogCapture is built on this as
 * a sink that collects entries and keeps stderr quiet while it lives.
 */
#include "platform/core/Log.h"

#include "platform/core/Object.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {

struct SinkSlot {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkSlot> sinks;
    int nextId = 1;
    int captures = 0; // while a capture lives, stderr stays quiet
    std::atomic<bool> enabled{true};
    std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& s = State();
    if (!s.enabled.load(std::memory_order_relaxed))
        return;
    // The context's name is copied as text, so a kept entry does not depend on the object still
    // being alive.
    LogEntry entry{level, std::string(message), context ? context->ObjectName() : std::string()};
    // Held while the sinks run, and not recursive: a sink must not log, nor add or remove sinks.
    std::lock_guard lock(s.mutex);
    for (auto& slot : s.sinks)
        slot.sink(entry);
    // Captures and the console level hold back stderr only; the sinks above have already received
    // the entry.
    if (s.captures == 0 && static_cast<int>(level) >= s.consoleLevel.load()) {
        if (entry.contextName.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(), entry.contextName.c_str());
    }
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }
void Log::Exception(const std::exception& e, const Object* context) { Write(LogLevel::Exception, e.what(), context); }
void Log::Exception(std::string_view message, const Object* context) {
    Write(LogLevel::Exception, message, context);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = static_cast<int>(level); }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkSlot& slot) { return slot.id == id; });
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : _state(new State) {
    // The lambda holds the state pointer, not the capture itself. AddSink takes and releases the
    // log mutex on its own, so the lock for the counter can come only after it.
    _sinkId = Log::AddSink([st = _state](const LogEntry& e) {
        std::lock_guard lock(st->mutex);
        st->entries.push_back(e);
    });
    std::lock_guard lock(platform::State().mutex);
    ++platform::State().captures;
}

LogCapture::~LogCapture() {
    // Removing the sink waits for a Write in progress, so once it returns no thread can still be
    // using the state deleted below.
    Log::RemoveSink(_sinkId);
    {
        std::lock_guard lock(platform::State().mutex);
        --platform::State().captures;
    }
    delete _state;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_state->mutex);
    return _state->entries;
}

// The match is a case-sensitive substring, and an empty one counts every entry of the level.
int LogCapture::Count(LogLevel level, std::string_view contains) const {
    std::lock_guard lock(_state->mutex);
    int n = 0;
    for (const auto& e : _state->entries)
        if (e.level == level && e.message.find(contains) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->entries.clear();
}

} // namespace platform
