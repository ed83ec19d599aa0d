// The headless runner: plays a script, one command a line ('#' starts a comment), against the engine the
// way a player and a tester would act. Built-in commands: frames, wait, advance, key, console, dump-tree,
// pause, resume, focus, quit. Other layers add theirs (pointer commands, screenshot, dump-save) through
// RegisterCommand. A failing line stops the run with a message naming the file and line.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

class Engine;
class GameObject;

class ScriptRunner {
public:
    // A command gets its arguments (the words after its name; the rest of the line as one argument for
    // `console`) and returns false with a message to stop the run.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // Adds the widget facts of an object (text, sprite, rect, particles, clips playing) to its dump-tree entry.
    using Describer = std::function<void(const GameObject&, nlohmann::json&)>;

    ScriptRunner(Engine& engine, std::ostream& out, double step = 1.0 / 60.0);

    void RegisterCommand(const std::string& name, Command command);
    void AddDescriber(Describer describer);

    bool RunFile(const std::string& path, std::string& error);
    bool RunText(const std::string& text, const std::string& sourceName, std::string& error);
    // True once a `quit` ran: the caller ends the process.
    bool Quitted() const { return _quitted; }
    void RunFrames(int64_t frames);
    double Step() const { return _step; }

    // The dump-tree document of every loaded scene.
    nlohmann::json DumpTree() const;

private:
    bool RunLine(const std::string& line, std::string& error);
    void RegisterBuiltins();
    void DescribeObject(const GameObject& go, nlohmann::json& out) const;

    Engine& _engine;
    std::ostream& _out;
    double _step;
    bool _quitted = false;
    bool _paused = false;
    std::map<std::string, Command> _commands;
    std::vector<Describer> _describers;
};

} // namespace platform
