// The closed list of command kinds the command log may hold. The log file names each command by the kind id
// its class was registered under here, never by a class name; an entry of an unknown kind is skipped with a
// warning when the file is read. So a log file can only ever create the commands the game registered.
//
// How the owner of a command adds its kind:
//   1. Derive the class from Command (or NonCancelableCommand), give it a public default constructor that
//      does no work (the log reader constructs with it and then fills the fields), and list the fields the
//      log must keep in a Fields visitor, as records do (platform/json/Fields.h). Services go in
//      CommandInject fields, which are never saved; so do callbacks and anything else left out of Fields.
//   2. Register it once at boot, before the command log is read (game::Boot, next to the listener ids of
//      ListenerRegistry), with an id that never changes once released:
//
//          Commands::CommandRegistry::Register<Shop::Commands::CurrencyTransactionCommand>("CurrencyTransaction");
//
//   Registering the same class under the same id again changes nothing; an id or a class already taken
//   otherwise is refused with an error. A command whose class is not registered is left out of the log file
//   (with an error), so it is not run again after a restart.
//
// Main thread only.
#pragma once

#include "core/commands/Command.h"

#include "framework/TypeNames.h"

#include "platform/json/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Commands {

class CommandRegistry {
public:
    struct Kind {
        std::string id;
        std::type_index type;
        std::string className;
        std::function<std::shared_ptr<Command>()> create;
        // The kind's own fields in the plain record form.
        std::function<platform::json::Tree(const Command&)> write;
        // False, with the reason in error, when the fields do not read.
        std::function<bool(const platform::json::Tree&, Command&, std::string& error)> read;
    };

    template <class T> static bool Register(std::string id) {
        static_assert(std::is_base_of_v<Command, T>, "command kinds are Commands");
        static_assert(std::is_default_constructible_v<T>, "the log reader needs a default constructor");
        return Add({std::move(id), std::type_index(typeid(T)), framework::FullTypeName(typeid(T)),
                    []() -> std::shared_ptr<Command> { return std::make_shared<T>(); },
                    [](const Command& command) { return platform::json::ToPlainTree(static_cast<const T&>(command)); },
                    [](const platform::json::Tree& tree, Command& command, std::string& error) {
                        return platform::json::FromTree(tree, static_cast<T&>(command), &error);
                    }});
    }

    static const Kind* FindKind(std::string_view id);
    static const Kind* FindType(std::type_index type);

private:
    static bool Add(Kind kind);
    static std::vector<Kind>& Kinds();
};

} // namespace Commands
