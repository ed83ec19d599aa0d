// merge-game: the game in a window, or headless (`--headless`) for tests and scripted runs.
#include "GameBoot.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/runner/UiScriptCommands.h"
#include "platform/storage/FileSystem.h"
#include "platform/window/WindowFrontEnd.h"

#include <filesystem>
#include <iostream>

namespace {

// Runs on an engine that is already booted with its first scene loaded. When both options are
// given, the frames run first and the script continues from the state they leave.
int RunHeadless(platform::Engine& engine, const platform::LaunchOptions& options) {
    platform::ScriptRunner runner(engine, std::cout);
    platform::UiScriptCommands ui(engine, runner);
    // The game's own commands must be on the runner before a script that uses them is run.
    game::RegisterScriptCommands(engine, runner);
    if (options.frames)
        runner.RunFrames(*options.frames);
    if (!options.script.empty()) {
        std::string error;
        if (!runner.RunFile(options.script, error)) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::LaunchOptions options;
    std::string error;
    if (!platform::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "merge-game: " << error << "\n" << platform::LaunchOptionsUsage();
        return 2;
    }
    if (options.help) {
        std::cout << platform::LaunchOptionsUsage();
        return 0;
    }
    // Checked before the cloud folder is made or the engine is built, so a refused run leaves
    // nothing behind.
    if (options.headless && !options.frames && options.script.empty()) {
        std::cerr << "merge-game: a headless run needs --frames N or --script FILE\n";
        return 2;
    }
    if (options.dataDir.empty())
        options.dataDir = platform::FileSystem::DefaultDataFolder().string();
    // Derived after the data folder has its default: a data folder of /tmp/a gives /tmp/a-cloud, a
    // sibling and not a subfolder.
    if (options.cloudDir.empty())
        options.cloudDir = options.dataDir + "-cloud";
    platform::FileSystem::CreatePrivateFolder(options.cloudDir, "Cloud folder");

    platform::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.seed = options.seed;
    engineOptions.endsWithProcess = true;
    if (options.startUtcTicks)
        engineOptions.startUtcTicks = *options.startUtcTicks;
    platform::Engine engine(engineOptions);
    engine.MountDataFolder(options.dataDir);
    if (options.offline)
        engine.GetDevice().reachability = platform::NetworkReachability::NotReachable;

    // Declared after the engine it refers to, so it is destroyed first on every return path. It
    // stays null in a headless run, which returns before the window is used.
    std::unique_ptr<platform::WindowFrontEnd> window;
    if (!options.headless) {
        window = std::make_unique<platform::WindowFrontEnd>(engine);
        if (!window->Open("Merge Game", error)) {
            std::cerr << "merge-game: " << error << " (try --headless)\n";
            return 1;
        }
    }

    game::Boot(engine, options);
    const std::string firstScene = options.scene.empty() ? game::FirstScene() : options.scene;
    // Boot registers the scenes, so a name can only be looked up after it; "EventSample" passes
    // here as well as "Game".
    if (!engine.HasScene(firstScene)) {
        std::cerr << "merge-game: there is no scene named '" << firstScene << "'\n";
        return 2;
    }
    // The phases run the hooks Boot added, and their order matters: the framework handler is
    // initialized before the scene loads, the object pools after it.
    engine.RunStartupPhase(platform::StartupPhase::BeforeSplash);
    engine.RunStartupPhase(platform::StartupPhase::BeforeSceneLoad);
    engine.LoadScene(firstScene);
    engine.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);

    if (options.headless)
        return RunHeadless(engine, options);
    // Without a frame count, -1 is passed in its place.
    window->Run(options.frames ? *options.frames : -1);
    engine.Quit();
    return 0;
}
