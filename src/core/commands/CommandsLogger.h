// The command system's three log forms. Every line the command system writes goes through one of them, so
// its messages are easy to pick out of the engine log.
#pragma once

#include <exception>
#include <string_view>

namespace platform {
class Object;
}

namespace Commands {

class CommandsLogger {
public:
    // "<color=green>Commands Log:</color> {0}" at information level.
    static void Log(std::string_view message, const platform::Object* context = nullptr);
    // "<color=yellow>Commands Warning:</color> {0}" at warning level.
    static void LogWarning(std::string_view message, const platform::Object* context = nullptr);
    // "<color=red>Commands Exception:</color> " with the exception's message, "\r\n" and the exception's class
    // (C++ keeps no stack trace), at error level.
    static void LogException(const std::exception& exception, const platform::Object* context = nullptr);
};

} // namespace Commands
