// One run of the whole game on a data folder and a cloud folder, started as main() starts it, for tests that
// stop the game and start it again on the same files (crash tests, restarts). The player answered the
// consent window in an earlier run, so the game scene follows the loading scene.
#pragma once

#include "GameBoot.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"

#include "support/HeadlessEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

class GameRun {
public:
    // With `endsWithProcess`, the engine's end is as at the end of the game's process (nothing freed that
    // the process's exit frees).
    GameRun(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks, bool endsWithProcess = false) {
        platform::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.cloudDir = cloudDir;
        platform::EngineOptions engineOptions = HeadlessEngineOptions(startTicks);
        engineOptions.endsWithProcess = endsWithProcess;
        engine = std::make_unique<platform::Engine>(engineOptions);
        engine->MountDataFolder(dataDir);
        engine->Prefs().SetInt("cons", 1);
        game::Boot(*engine, options);
        engine->RunStartupPhase(platform::StartupPhase::BeforeSplash);
        engine->RunStartupPhase(platform::StartupPhase::BeforeSceneLoad);
        engine->LoadScene(game::FirstScene());
        engine->RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    }
    ~GameRun() {
        if (engine)
            engine->Quit();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // One frame, its background work finished, then `afterFrame` when set.
    void Frame() {
        engine->Tick(1.0 / 60.0);
        engine->Pool().WaitIdle();
        if (afterFrame)
            afterFrame();
    }
    bool RunUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
    template <class T> T* Find() const { return engine->FindObjectOfType<T>(true); }

    std::unique_ptr<platform::Engine> engine;
    std::function<void()> afterFrame;
};

} // namespace testsupport
