/*
 * Puts a coloured prefix before each message and hands it, with the optional context object, to
 * the engine log at the matching level.
 */
#include "core/commands/CommandsLogger.h"

#include "framework/TypeNames.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Commands {

void CommandsLogger::Log(std::string_view message, const platform::Object* context) {
    // The message goes in as an argument, so braces inside it are printed as they stand and not
    // read as format fields.
    platform::Log::Info(fmt::format("<color=green>Commands Log:</color> {0}", message), context);
}

void CommandsLogger::LogWarning(std::string_view message, const platform::Object* context) {
    platform::Log::Warning(fmt::format("<color=yellow>Commands Warning:</color> {0}", message), context);
}

// typeid on the reference gives the runtime class, so a std::logic_error is named as such and not
// as std::exception.
void CommandsLogger::LogException(const std::exception& exception, const platform::Object* context) {
    platform::Log::Error(fmt::format("<color=red>Commands Exception:</color> {0}\r\n{1}", exception.what(),
                                     framework::FullTypeName(typeid(exception))),
                         context);
}

} // namespace Commands
