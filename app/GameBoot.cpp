#include "GameBoot.h"

#include "core/cloud/CloudServiceLocator.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/runner/ScriptRunner.h"

namespace game {

void Boot(platform::Engine& engine, const platform::LaunchOptions& options) {
    engine.RegisterScene("Game", [](platform::Scene& scene) { scene.CreateRoot("Canvas"); });
    PlayFab::CloudServiceLocator::Install(engine, options);
}

void RegisterScriptCommands(platform::Engine&, platform::ScriptRunner&) {}

std::string FirstScene() { return "Game"; }

} // namespace game
