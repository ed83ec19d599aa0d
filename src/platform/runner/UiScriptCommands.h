// The headless runner's interface commands, acting through the real pointer router the way a player
// does: `click PATH` (down and up at the centre of the object's rectangle, a frame each), `drag PATH PATH`
// (down at the first, moves over frames to the second, up there), `down X Y`, `move X Y`, `up X Y` (one
// frame each, reference pixels) and `screenshot FILE.png` (the headless renderer). A path that finds
// nothing, or an inactive object, fails the line. Also adds "text", "sprite" and "rect" (x, y, width,
// height on screen, in reference pixels) to the dump-tree entries.
#pragma once

#include <memory>

namespace platform {

class Engine;
class ScriptRunner;

namespace render {
class HeadlessRenderer;
}

class UiScriptCommands {
public:
    // Registers the commands and the describer on the runner; the object must outlive its runs.
    UiScriptCommands(Engine& engine, ScriptRunner& runner);
    ~UiScriptCommands();
    UiScriptCommands(const UiScriptCommands&) = delete;
    UiScriptCommands& operator=(const UiScriptCommands&) = delete;

    static constexpr int DragSteps = 8;

private:
    Engine& _engine;
    ScriptRunner& _runner;
    std::unique_ptr<render::HeadlessRenderer> _renderer;
};

} // namespace platform
