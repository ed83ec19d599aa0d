/*
 * Turns script text into engine calls and engine state into JSON. A script goes from RunFile to
 * RunText, which hands single lines to RunLine; that looks up the first word in _commands and
 * calls the handler with the rest. Handlers that need time to pass go through RunFrames, where
 * _paused and a requested quit take effect. A handler's false return travels back up the same way,
 * stopping the script. DumpTree goes the other way, walking scenes and objects recursively and
 * letting the describers add to each entry.
 */
#include "platform/runner/ScriptRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

// One jump of the clock moves it by ten years at most.
constexpr double MaxAdvanceSeconds = 3650.0 * 24 * 3600;

// Splits on any whitespace, so a trailing '\r' from a CRLF script is dropped too. There is no
// quoting: a word cannot contain a space.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// The end pointer check refuses trailing text, so "1.5" passes and "1.5s" fails. from_chars also
// accepts "inf" and "nan", which is why isfinite is needed.
bool ParseSeconds(const std::string& text, double& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

bool NeedArgs(const std::vector<std::string>& args, size_t n, const char* usage, std::string& error) {
    if (args.size() == n)
        return true;
    error = std::string("usage: ") + usage;
    return false;
}

// Replaces an existing file. Binary mode keeps '\n' from being translated, so the same text gives
// the same bytes on each platform.
bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "cannot write '" + path + "'";
        return false;
    }
    f << text;
    return static_cast<bool>(f);
}

} // namespace

// The engine and the stream are held by reference and must outlive the runner. The built-in
// handlers capture this, so a copied runner's handlers would still act on the original. The step
// must be above zero, because wait divides by it.
ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out, double step) : _engine(engine), _out(out), _step(step) {
    RegisterBuiltins();
}

// A name registered again replaces the earlier handler. Since the built-ins go in during
// construction, a later layer can override one of them.
void ScriptRunner::RegisterCommand(const std::string& name, Command command) {
    _commands[name] = std::move(command);
}

void ScriptRunner::AddDescriber(Describer describer) {
    _describers.push_back(std::move(describer));
}

// The quit test comes before each frame, so a quit requested during a Tick drops the remaining
// frames, and a zero count does nothing.
void ScriptRunner::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !_engine.QuitRequested(); ++i) {
        if (_paused) {
            // A paused app runs no frames; only the clock goes on.
            if (_engine.Manual())
                _engine.Manual()->AdvanceSeconds(_step);
            continue;
        }
        _engine.Tick(_step);
    }
}

void ScriptRunner::RegisterBuiltins() {
    RegisterCommand("frames", [this](const auto& args, std::string& error) {
        int64_t n = 0;
        if (!NeedArgs(args, 1, "frames N", error))
            return false;
        // A number too large for int64_t sets ec, and "10.5" stops parsing at the dot, so both end
        // in the error below.
        auto [p, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), n);
        if (ec != std::errc() || p != args[0].data() + args[0].size() || n < 0) {
            error = "frames takes a whole number, not '" + args[0] + "'";
            return false;
        }
        RunFrames(n);
        return true;
    });
    RegisterCommand("wait", [this](const auto& args, std::string& error) {
        double s = 0;
        if (!NeedArgs(args, 1, "wait SECONDS", error))
            return false;
        if (!ParseSeconds(args[0], s)) {
            error = "wait takes seconds, not '" + args[0] + "'";
            return false;
        }
        // Time becomes the nearest whole number of frames: at a step of 1/60, 0.5 seconds gives 30
        // frames, while 0.001 gives 0.06, which rounds to none.
        RunFrames(static_cast<int64_t>(std::llround(s / _step)));
        return true;
    });
    RegisterCommand("advance", [this](const auto& args, std::string& error) {
        double s = 0;
        if (!NeedArgs(args, 1, "advance SECONDS", error))
            return false;
        if (!ParseSeconds(args[0], s)) {
            error = "advance takes seconds, not '" + args[0] + "'";
            return false;
        }
        if (!_engine.Manual()) {
            error = "advance needs the manual clock of a headless run";
            return false;
        }
        // The limit itself is accepted: 3650 * 24 * 3600 = 315360000 seconds. The cast to int64_t
        // keeps decimals out of the message.
        if (s < 0 || s > MaxAdvanceSeconds) {
            error = "advance takes 0 to " + std::to_string(static_cast<int64_t>(MaxAdvanceSeconds)) +
                    " seconds, not '" + args[0] + "'";
            return false;
        }
        _engine.Manual()->AdvanceSeconds(s);
        // One frame follows the jump. While paused it is only another clock step, so `advance 10`
        // then moves the clock by 10 seconds plus _step.
        RunFrames(1);
        return true;
    });
    RegisterCommand("key", [this](const auto& args, std::string& error) {
        if (!NeedArgs(args, 1, "key NAME", error))
            return false;
        auto key = KeyCodeFromName(args[0]);
        if (!key) {
            error = "unknown key '" + args[0] + "'";
            return false;
        }
        _engine.GetInput().QueueKeyDown(*key);
        RunFrames(1);
        return true;
    });
    RegisterCommand("console", [this](const auto& args, std::string& error) {
        if (args.empty() || args[0].empty()) {
            error = "usage: console COMMAND ARGS...";
            return false;
        }
        std::string reply;
        if (!_engine.Console().Run(args[0], reply)) {
            error = reply;
            return false;
        }
        // Ends the reply with a newline only if it lacks one; an empty reply still prints an empty
        // line.
        _out << reply << (reply.empty() || reply.back() != '\n' ? "\n" : "");
        return true;
    });
    RegisterCommand("dump-tree", [this](const auto& args, std::string& error) {
        if (!NeedArgs(args, 1, "dump-tree FILE.json", error))
            return false;
        // A text that is not valid UTF-8 is written with replacement characters instead of stopping the dump.
        return WriteFile(args[0], DumpTree().dump(2, ' ', false, nlohmann::json::error_handler_t::replace), error);
    });
    RegisterCommand("pause", [this](const auto& args, std::string& error) {
        if (!NeedArgs(args, 0, "pause", error))
            return false;
        _engine.SendPause(true);
        // Set after SendPause, while resume clears it before its own call. The flag is therefore
        // false during both notifications, and RunFrames called from inside one would still tick.
        _paused = true;
        return true;
    });
    RegisterCommand("resume", [this](const auto& args, std::string& error) {
        if (!NeedArgs(args, 0, "resume", error))
            return false;
        _paused = false;
        _engine.SendPause(false);
        return true;
    });
    RegisterCommand("focus", [this](const auto& args, std::string& error) {
        if (!NeedArgs(args, 1, "focus on|off", error))
            return false;
        if (args[0] != "on" && args[0] != "off") {
            error = "focus takes on or off, not '" + args[0] + "'";
            return false;
        }
        _engine.SendFocus(args[0] == "on");
        return true;
    });
    RegisterCommand("quit", [this](const auto& args, std::string& error) {
        if (!NeedArgs(args, 0, "quit", error))
            return false;
        _engine.Quit();
        // Engine::Quit alone does not end the script: RunText stops on this flag, and callers read
        // it through Quitted().
        _quitted = true;
        return true;
    });
}

bool ScriptRunner::RunLine(const std::string& rawLine, std::string& error) {
    std::string line = rawLine;
    // `wait 2 # settle` is cut to `wait 2 `. Lines starting with console are exempt, so their '#'
    // reaches the engine's console.
    if (const size_t hash = line.find('#'); hash != std::string::npos && line.rfind("console", 0) != 0)
        line.resize(hash);
    std::vector<std::string> words = SplitWords(line);
    if (words.empty())
        return true;
    const std::string name = words[0];
    std::vector<std::string> args;
    if (name == "console") {
        // The console gets the rest of the line as it stands.
        const size_t at = line.find("console") + 7;
        std::string rest = line.substr(at);
        const size_t start = rest.find_first_not_of(" \t");
        rest = start == std::string::npos ? "" : rest.substr(start);
        // Unlike the split words, this text still carries the line's trailing blanks and '\r', so
        // they are stripped by hand. An empty rest is passed on as one empty argument, which the
        // console handler refuses.
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
            rest.pop_back();
        args.push_back(rest);
    } else {
        args.assign(words.begin() + 1, words.end());
    }
    auto it = _commands.find(name);
    if (it == _commands.end()) {
        error = "unknown command '" + name + "'";
        return false;
    }
    return it->second(args, error);
}

bool ScriptRunner::RunText(const std::string& text, const std::string& sourceName, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string lineError;
        if (!RunLine(line, lineError)) {
            // Blank and comment lines count too, so the number matches the script as an editor
            // shows it, for example `intro.txt:3: unknown command 'jump'`.
            error = sourceName + ":" + std::to_string(number) + ": " + lineError;
            return false;
        }
        if (_quitted)
            break;
    }
    return true;
}

bool ScriptRunner::RunFile(const std::string& path, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read script '" + path + "'";
        return false;
    }
    std::stringstream text;
    // The whole script is in memory before its first command runs, so a command that writes to the
    // same path does not change the current run.
    text << f.rdbuf();
    return RunText(text.str(), path, error);
}

void ScriptRunner::DescribeObject(const GameObject& go, nlohmann::json& out) const {
    out["name"] = go.Name();
    out["active"] = go.ActiveSelf();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : go.Components())
        if (!c->IsDestroyed())
            components.push_back(c->ShortTypeName());
    out["components"] = std::move(components);
    // A default that a describer may overwrite, so the key exists even with no describer
    // registered. Children are added after the describers have run, so a parent is described
    // before its children.
    out["rect"] = nlohmann::json::array({0, 0, 0, 0});
    for (const auto& d : _describers)
        d(go, out);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < go.ChildCount(); ++i) {
        nlohmann::json child;
        DescribeObject(*go.Child(i), child);
        children.push_back(std::move(child));
    }
    out["children"] = std::move(children);
}

nlohmann::json ScriptRunner::DumpTree() const {
    nlohmann::json doc;
    // nlohmann::json sorts object keys by default, so the order of these assignments does not show
    // in the output. Arrays keep the order in which scenes and objects were visited.
    doc["frame"] = _engine.GetTime().frameCount;
    nlohmann::json scenes = nlohmann::json::array();
    for (Scene* s : _engine.LoadedScenes()) {
        nlohmann::json scene;
        scene["name"] = s->Name();
        nlohmann::json roots = nlohmann::json::array();
        for (const auto& r : s->Roots()) {
            nlohmann::json o;
            DescribeObject(*r, o);
            roots.push_back(std::move(o));
        }
        scene["objects"] = std::move(roots);
        scenes.push_back(std::move(scene));
    }
    doc["scenes"] = std::move(scenes);
    return doc;
}

} // namespace platform
