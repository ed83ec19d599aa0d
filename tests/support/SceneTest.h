// The base of fixtures that build (part of) the game's scene on a headless engine with a manual clock and a
// data folder that survives a restart: the engine's making and ending (saved as the quit path saves), frame
// helpers that wait for the background work, and the lookup of a feature on the scene. A fixture that
// derives ends its run in its own destructor, while its own members still live.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/GameFrameworkHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"

#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace testsupport {

class SceneTest : public ::testing::Test {
protected:
    ~SceneTest() override { Stop(); }

    // Saves the game as the quit path does and ends the run.
    void Stop() {
        if (!engine)
            return;
        if (auto* save = engine->FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true)) {
            save->SaveData(true);
            // The save text is prepared off the main thread and written in a later frame.
            Frames(3);
        }
        engine.reset();
    }

    void Frame(double seconds = 1.0 / 60.0) {
        engine->Tick(seconds);
        engine->Pool().WaitIdle();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    template <class T> T& Get() const {
        auto* found = engine->FindObjectOfType<T>(true);
        if (!found)
            throw std::runtime_error("a feature is missing from the scene");
        return *found;
    }
    SaveAndLoadData::SaveAndLoadDataFeature& Save() const { return Get<SaveAndLoadData::SaveAndLoadDataFeature>(); }

    void MakeEngine(int64_t startUtcTicks) {
        engine = std::make_unique<platform::Engine>(HeadlessEngineOptions(startUtcTicks));
        engine->MountDataFolder(folder.Path() / "data");
        framework::GameFrameworkHandler::Initialize(*engine);
    }

    TempFolder folder;
    platform::LogCapture log;
    std::unique_ptr<platform::Engine> engine;
};

} // namespace testsupport
