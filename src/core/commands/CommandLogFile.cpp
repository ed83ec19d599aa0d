/*
 * Turns the command log into JSON text and back. Write walks the log, finds each command's kind by
 * its runtime class and lets that kind write the command's own fields beside the shared flags and
 * listener records. Read checks the format name and version first, then rebuilds each entry
 * through the same registry, this time by kind id. Both number entries by their position in the
 * written list, which is how a repeated command comes back as one shared object. Kinds have to be
 * registered before either runs.
 */
#include "core/commands/CommandLogFile.h"

#include "core/commands/Command.h"
#include "core/commands/CommandRegistry.h"
#include "core/commands/CommandsLogger.h"

#include "platform/json/Fields.h"
#include "platform/json/JsonText.h"

#include <fmt/format.h>

#include <cassert>
#include <stdexcept>
#include <unordered_map>

namespace Commands {

using platform::json::Tree;

namespace {

// Null when the name is absent; otherwise a pointer into the object, good only while that tree
// lives unchanged.
const Tree* Member(const Tree& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

std::string CommandLogFile::Write(const CommandsSaveData& data) {
    Tree root = Tree::object();
    root["format"] = FormatName;
    root["formatVersion"] = FormatVersion;
    root["buildVersion"] = data.buildVersion;
    Tree list = Tree::array();
    // Maps each written command to its index in list, not in the log: a log of null, A, B, A gives
    // A at 0, B at 1 and then "sameAs" 0.
    std::unordered_map<const Command*, size_t> written;
    for (const std::shared_ptr<Command>& command : data.CommandsExecuted) {
        if (!command)
            continue;
        if (const auto it = written.find(command.get()); it != written.end()) {
            Tree reference = Tree::object();
            reference["sameAs"] = it->second;
            list.push_back(std::move(reference));
            continue;
        }
        // typeid of the dereferenced pointer gives the runtime class and FindType wants an exact
        // match, so a class derived from a registered one still needs its own registration.
        const CommandRegistry::Kind* kind = CommandRegistry::FindType(typeid(*command));
        if (!kind) {
            assert(!"every command class in the log is registered in CommandRegistry");
            CommandsLogger::LogException(std::logic_error(fmt::format(
                "{0} is not a registered command kind; it is left out of the command log", command->TypeName())));
            continue;
        }
        Tree callbacks = Tree::array();
        for (const CommandCallback& record : command->_callbacks)
            callbacks.push_back(platform::json::ToPlainTree(record));
        Tree entry = Tree::object();
        entry["kind"] = kind->id;
        entry["IsCompleted"] = command->_isCompleted;
        entry["IsCancelable"] = command->_isCancelable;
        entry["_callbacks"] = std::move(callbacks);
        entry["data"] = kind->write(*command);
        // Taken before the push, so list.size() is the index this entry is about to get. Commands
        // skipped above use up no index.
        written.emplace(command.get(), list.size());
        list.push_back(std::move(entry));
    }
    root["CommandsExecuted"] = std::move(list);
    return platform::json::Dump(root);
}

bool CommandLogFile::Read(std::string_view text, CommandsSaveData& out, std::string& error) {
    Tree root;
    if (!platform::json::Parse(text, root, &error))
        return false;
    // A root that is not an object is refused here, so the lookups below can rely on one.
    const Tree* format = root.is_object() ? Member(root, "format") : nullptr;
    if (!format || !format->is_string() || format->get_ref<const std::string&>() != FormatName) {
        error = "not a command log";
        return false;
    }
    const Tree* version = Member(root, "formatVersion");
    if (!version || !version->is_number_integer() || version->get<int64_t>() != FormatVersion) {
        error = fmt::format("format version {0}; this build reads version {1}", version ? version->dump() : "none",
                            FormatVersion);
        return false;
    }
    const Tree* buildVersion = Member(root, "buildVersion");
    const Tree* list = Member(root, "CommandsExecuted");
    if (!buildVersion || !buildVersion->is_string() || !list || !list->is_array()) {
        error = "the build version or the command list is missing";
        return false;
    }

    // Filled on the side and moved into out at the very end, so an early return drops the
    // half-read log.
    CommandsSaveData read;
    read.buildVersion = buildVersion->get<std::string>();
    // By entry index, for "sameAs"; none for a skipped entry.
    std::vector<std::shared_ptr<Command>> entries;
    // Every pass that does not fail adds one element to entries, even if a null one, which keeps
    // entries[k] in step with (*list)[k].
    for (size_t i = 0; i < list->size(); ++i) {
        const Tree& entry = (*list)[i];
        const auto fail = [&](std::string_view what) {
            error = fmt::format("command {0}: {1}", i, what);
            return false;
        };
        if (!entry.is_object())
            return fail("not an object");
        if (const Tree* sameAs = Member(entry, "sameAs")) {
            // Only a backward index passes: at i = 2, 0 and 1 are accepted and 2 is refused. As
            // entries holds i elements by now, the lookup below stays in range.
            if (!sameAs->is_number_unsigned() || sameAs->get<uint64_t>() >= i)
                return fail("refers to no earlier command");
            const std::shared_ptr<Command>& earlier = entries[sameAs->get<size_t>()];
            // A reference to a skipped entry is skipped as well, but still takes its place in
            // entries.
            if (earlier)
                read.CommandsExecuted.push_back(earlier);
            entries.push_back(earlier);
            continue;
        }
        const Tree* kindId = Member(entry, "kind");
        const Tree* completed = Member(entry, "IsCompleted");
        const Tree* callbacks = Member(entry, "_callbacks");
        const Tree* fields = Member(entry, "data");
        if (!kindId || !kindId->is_string() || !completed || !completed->is_boolean() || !callbacks ||
            !callbacks->is_array() || !fields || !fields->is_object())
            return fail("a member is missing or of the wrong type");
        const CommandRegistry::Kind* kind = CommandRegistry::FindKind(kindId->get_ref<const std::string&>());
        if (!kind) {
            CommandsLogger::LogWarning(fmt::format("Command kind: \"{0}\" Not found; the command is skipped",
                                                   kindId->get_ref<const std::string&>()));
            entries.push_back(nullptr);
            continue;
        }
        std::shared_ptr<Command> command = kind->create();
        command->_isCompleted = completed->get<bool>();
        for (const Tree& record : *callbacks) {
            CommandCallback callback;
            std::string why;
            if (!record.is_object() || !platform::json::FromTree(record, callback, &why))
                return fail(fmt::format("a listener record does not read: {0}", why));
            command->_callbacks.push_back(std::move(callback));
        }
        std::string why;
        if (!kind->read(*fields, *command, why))
            return fail(fmt::format("the fields of \"{0}\" do not read: {1}", kind->id, why));
        // Copied here and moved on the next line; the other order would append a null pointer.
        read.CommandsExecuted.push_back(command);
        entries.push_back(std::move(command));
    }
    out = std::move(read);
    return true;
}

} // namespace Commands
