/*
 * Keeps the registered command kinds in one list, searched front to back by id or by class; Add
 * refuses a kind that would make either lookup ambiguous.
 */
#include "core/commands/CommandRegistry.h"

#include "core/commands/CommandsLogger.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Commands {

std::vector<CommandRegistry::Kind>& CommandRegistry::Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
}

// The result points into the vector's storage, so use it before another kind is added.
const CommandRegistry::Kind* CommandRegistry::FindKind(std::string_view id) {
    for (const Kind& kind : Kinds())
        if (kind.id == id)
            return &kind;
    return nullptr;
}

const CommandRegistry::Kind* CommandRegistry::FindType(std::type_index type) {
    for (const Kind& kind : Kinds())
        if (kind.type == type)
            return &kind;
    return nullptr;
}

bool CommandRegistry::Add(Kind kind) {
    const Kind* byId = FindKind(kind.id);
    const Kind* byType = FindType(kind.type);
    // Both lookups hit the same entry, so this is a repeat. With "A" held by class X, "A" for Y or
    // "B" for X is refused below.
    if (byId && byId == byType)
        return true;
    if (byId || byType) {
        CommandsLogger::LogException(std::logic_error(
            byId ? fmt::format("Command kind \"{0}\" is already registered for {1}", kind.id, byId->className)
                 : fmt::format("{0} is already registered as the command kind \"{1}\"", kind.className, byType->id)));
        return false;
    }
    Kinds().push_back(std::move(kind));
    return true;
}

} // namespace Commands
