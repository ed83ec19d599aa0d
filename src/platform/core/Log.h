// The engine log: info, warning, error and exception entries, each with an optional context object.
// Texts are kept as given (the game's colour tags included). Entries go to every sink; by default one
// sink prints to stderr. A global switch turns the log off; LogCapture records entries for tests.
// Safe to call from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string contextName; // name of the context object, empty when none was given
};

class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& e, const Object* context = nullptr);
    static void Exception(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // The stderr sink prints only entries at or above this level (Info by default).
    static void SetConsoleLevel(LogLevel level);

    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every entry written while it lives (and keeps them off stderr), for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of entries of the level whose message contains the text.
    int Count(LogLevel level, std::string_view contains = {}) const;
    bool Has(LogLevel level, std::string_view contains) const { return Count(level, contains) > 0; }
    void Clear();

private:
    struct State;
    State* _state;
    int _sinkId;
};

} // namespace platform
