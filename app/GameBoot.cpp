#include "GameBoot.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/runner/ScriptRunner.h"

namespace game {

void Boot(platform::Engine& engine, const platform::LaunchOptions&) {
    engine.RegisterScene("Game", [](platform::Scene& scene) { scene.CreateRoot("Canvas"); });
}

void RegisterScriptCommands(platform::Engine&, platform::ScriptRunner&) {}

std::string FirstScene() { return "Game"; }

} // namespace game
