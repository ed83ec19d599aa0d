/*
 * Keeps the registered entries in one list and answers lookups by scanning it. Add admits an entry
 * only when both its id and its method are new, so an id leads to one method and a method to one
 * id. The bind functions find the entry by id and let its stored closure ask the service locator
 * for the live component. Refused registrations are logged; failed binds are explained through the
 * error string.
 */
#include "core/commands/ListenerRegistry.h"

#include "core/commands/CommandsLogger.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Commands {

std::vector<ListenerRegistry::Entry>& ListenerRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// The pointer leads into the vector, so it must not be kept across a later Add, which may move the
// entries.
const ListenerRegistry::Entry* ListenerRegistry::Find(std::string_view id) {
    for (const Entry& entry : Entries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

bool ListenerRegistry::Contains(std::string_view id) {
    return Find(id) != nullptr;
}

bool ListenerRegistry::Add(Entry entry) {
    // The types are compared first because isMethod casts the pointer to its own method type
    // before reading it.
    const auto sameMethod = [&](const Entry& other) {
        return other.methodType == entry.methodType && other.isMethod(entry.method.get());
    };
    if (const Entry* existing = Find(entry.id)) {
        if (sameMethod(*existing))
            return true;
        CommandsLogger::LogException(std::logic_error(
            fmt::format("Listener id \"{0}\" is already registered for {1}", entry.id, existing->className)));
        return false;
    }
    for (const Entry& other : Entries()) {
        if (sameMethod(other)) {
            CommandsLogger::LogException(std::logic_error(fmt::format(
                "Listener \"{0}\" of {1} is already registered as \"{2}\"", entry.id, entry.className, other.id)));
            return false;
        }
    }
    Entries().push_back(std::move(entry));
    return true;
}

std::string ListenerRegistry::BindError(const Entry* entry, std::string_view id, bool fits) {
    if (!entry)
        return fmt::format("Listener \"{0}\" is not registered", id);
    if (!fits)
        return fmt::format("Listener \"{0}\" does not fit the listener's form", id);
    return fmt::format("Listener \"{0}\" has no live {1} to bind to", id, entry->className);
}

std::optional<CompleteListener> ListenerRegistry::BindComplete(std::string_view id, std::string& error) {
    const Entry* entry = Find(id);
    std::optional<CompleteListener> listener;
    if (entry && entry->bindComplete)
        listener = entry->bindComplete();
    // An id registered for undo has no bindComplete, so it gets the "does not fit" text here.
    if (!listener)
        error = BindError(entry, id, entry && entry->bindComplete);
    return listener;
}

std::optional<UndoListener> ListenerRegistry::BindUndo(std::string_view id, std::string& error) {
    const Entry* entry = Find(id);
    std::optional<UndoListener> listener;
    if (entry && entry->bindUndo)
        listener = entry->bindUndo();
    if (!listener)
        error = BindError(entry, id, entry && entry->bindUndo);
    return listener;
}

} // namespace Commands
