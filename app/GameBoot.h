// The game's start: registers the game's scenes and start-up hooks with the engine before the first frame,
// and names the scene the app opens first.
#pragma once

#include <string>

namespace platform {
class Engine;
class ScriptRunner;
struct LaunchOptions;
} // namespace platform

namespace game {
void Boot(platform::Engine& engine, const platform::LaunchOptions& options);
// Script commands that need the game (dump-save, ...), for headless runs.
void RegisterScriptCommands(platform::Engine& engine, platform::ScriptRunner& runner);
std::string FirstScene();
} // namespace game
