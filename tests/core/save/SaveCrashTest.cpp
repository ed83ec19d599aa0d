// The game killed at random moments while it saves, over and over on one data folder: every start must
// find a whole save (the one before or the one being written), never a torn one, and the count of sessions
// it carries only moves forward.
#include "GameBoot.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/KilledChild.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the game on the folder, forcing a save every frame and reporting one byte per save that reached the
// store; never returns.
[[noreturn]] void PlayAndSave(const std::string& dataDir, int reportFd) {
    platform::Log::SetEnabled(false);
    platform::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.cloudDir = dataDir + "/cloud";
    options.offline = true;
    platform::EngineOptions engineOptions;
    engineOptions.headless = true;
    platform::Engine engine(engineOptions);
    engine.MountDataFolder(dataDir);
    // The player answered the consent window in an earlier run, so the game scene follows the loading scene.
    engine.Prefs().SetInt("cons", 1);
    game::Boot(engine, options);
    engine.RunStartupPhase(platform::StartupPhase::BeforeSplash);
    engine.RunStartupPhase(platform::StartupPhase::BeforeSceneLoad);
    engine.LoadScene(game::FirstScene());
    engine.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    std::string lastSaved = engine.Prefs().GetString("StoredData");
    for (int frame = 0; frame < 100000; ++frame) {
        engine.Tick(1.0 / 60.0);
        auto* save = engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>();
        if (save && save->dataLoaded)
            save->SaveData(true);
        const std::string now = engine.Prefs().GetString("StoredData");
        if (now != lastSaved) {
            lastSaved = now;
            const char byte = 1;
            if (write(reportFd, &byte, 1) != 1)
                _exit(4);
        }
    }
    _exit(3);
}

} // namespace

TEST(SaveCrash, EveryRestartAfterAKillMidSaveLoadsAWholeSave) {
    TempFolder folder;
    const std::string dataDir = folder.File("data");
    platform::Random schedule(77);
    int lastSessions = 0;
    for (int round = 0; round < 200; ++round) {
        const int savesBeforeKill = schedule.Range(1, 4);
        const auto run = testsupport::RunChildUntilReportsThenKill(
            savesBeforeKill, [&](int reportFd) { PlayAndSave(dataDir, reportFd); });
        ASSERT_TRUE(run.killed) << run.problem << " in round " << round;

        platform::KeyValueStore store(dataDir + "/prefs.sqlite");
        ASSERT_FALSE(store.HasKey("StoredData_corrupt")) << "round " << round;
        const std::string text = store.GetString("StoredData");
        ASSERT_FALSE(text.empty()) << "round " << round;
        SaveAndLoadData::Data::StoredData root;
        std::string error;
        ASSERT_TRUE(platform::json::FromJson(text, root, &error)) << error << " in round " << round;
        EXPECT_GE(root.sessionsCount, lastSessions) << "round " << round;
        EXPECT_LE(root.sessionsCount, round + 1) << "round " << round;
        lastSessions = root.sessionsCount;
    }
    EXPECT_GT(lastSessions, 150) << "most runs got their own session saved";
}
