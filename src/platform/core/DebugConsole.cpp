/*
 * Keeps the commands in a map sorted by name and runs a line by cutting it at its first blank into
 * a name and an argument text. Failures come back as false with the reason in the reply.
 */
#include "platform/core/DebugConsole.h"

#include "platform/core/Log.h"

namespace platform {

void DebugConsole::Register(const std::string& name, const std::string& description, Handler handler) {
    _commands[name] = {description, std::move(handler)};
}

void DebugConsole::Unregister(const std::string& name) { _commands.erase(name); }

bool DebugConsole::Run(std::string_view line, std::string& reply) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        reply = "empty command";
        return false;
    }
    line.remove_prefix(start);
    // Without a blank this is npos, so the whole line becomes the name and the arguments stay
    // empty.
    const size_t space = line.find_first_of(" \t");
    const std::string name(line.substr(0, space));
    std::string args;
    if (space != std::string_view::npos) {
        std::string_view rest = line.substr(space);
        const size_t a = rest.find_first_not_of(" \t");
        if (a != std::string_view::npos)
            args = std::string(rest.substr(a));
        // Blanks inside the arguments are kept: "  give  5 10 " runs "give" with "5 10".
        while (!args.empty() && (args.back() == ' ' || args.back() == '\t'))
            args.pop_back();
    }
    // Answered before the map is searched, so this wins over a command registered under the same
    // name.
    if (name == "help") {
        reply = Help();
        return true;
    }
    auto it = _commands.find(name);
    if (it == _commands.end()) {
        reply = "unknown console command '" + name + "'";
        return false;
    }
    try {
        reply = it->second.handler(args);
    } catch (const std::exception& e) {
        Log::Exception(e);
        reply = std::string("command failed: ") + e.what();
        return false;
    }
    return true;
}

std::string DebugConsole::Help() const {
    std::string out;
    // A command with several forms lists one description per line, each on a help line of its own.
    for (const auto& [name, cmd] : _commands) {
        size_t start = 0;
        for (;;) {
            const size_t end = cmd.description.find('\n', start);
            // For the last line the length is npos, which takes the rest. An empty description
            // still gives one line.
            out += name + " - " + cmd.description.substr(start, end == std::string::npos ? end : end - start) + "\n";
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return out;
}

} // namespace platform
