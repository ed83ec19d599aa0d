// The in-game debug console: commands registered by name with a description and a handler from the
// argument text to a reply text. The headless runner's `console` command and the developer console
// window both run lines through it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class DebugConsole {
public:
    using Handler = std::function<std::string(const std::string& args)>;

    // Replaces an earlier command of the same name.
    void Register(const std::string& name, const std::string& description, Handler handler);
    void Unregister(const std::string& name);
    bool Has(const std::string& name) const { return _commands.count(name) > 0; }
    // Runs "name args..."; false with a reply naming the problem when there is no such command.
    bool Run(std::string_view line, std::string& reply);
    // One line per command: "name - description", sorted by name; a description of several lines (a command
    // with several forms) gives one such line for each.
    std::string Help() const;

private:
    struct Command {
        std::string description;
        Handler handler;
    };
    std::map<std::string, Command> _commands;
};

} // namespace platform
