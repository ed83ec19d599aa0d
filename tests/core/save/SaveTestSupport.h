// Shared by the save and clock tests: a headless engine on a manual clock with a fresh data folder and the
// framework started, a game scene built from the save system's builder (plus what a test adds), frame
// helpers that wait for the injection pass a frame queued, and reads of the key-value store as the next run
// would see it on disk.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/StoredDataRecords.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace savetest {

// 2026-12-26 08:00:00 UTC.
int64_t StartTicks();

class SaveSceneTest : public ::testing::Test {
protected:
    SaveSceneTest();
    ~SaveSceneTest() override;

    // Builds the game scene from the save system's builder and then `extra`, loads it and runs the two frames
    // after which its first batch has woken and started (the save is loaded then).
    void StartScene(const std::function<void(platform::Scene&)>& extra = {});
    // Only builds and loads the scene; no frame runs.
    void LoadScene(const std::function<void(platform::Scene&)>& extra = {});
    void Frame(double seconds = 1.0 / 60.0);
    void Frames(int count);
    // Runs frames of 1/60 s for that long.
    void Run(double seconds);

    platform::KeyValueStore& Prefs() { return engine.Prefs(); }
    SaveAndLoadData::SaveAndLoadDataFeature& Facade();
    // The key's string as a new store opened on the same file reads it (only what was saved to disk).
    std::string OnDisk(const std::string& key) const;
    // A save text of a root whose only values are these.
    static std::string SaveText(int sessionsCount, int playerLevel = 0);

    TempFolder folder;
    platform::Engine engine;
    platform::LogCapture log;
};

} // namespace savetest
