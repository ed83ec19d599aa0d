// The game killed at random moments while it saves, over and over on one data folder and its cloud folder:
// the device save is forced every frame and both save loops run on short periods, so a kill lands in a
// device write, in a cloud write or between the two. Every start must find whole saves on the device and in
// the cloud (the one before or the one being written), never a torn one; the count of sessions the device
// save carries only moves forward; the cloud never holds a newer session than the device; and once the
// cloud holds a save, the device's record of the settled conflict is on disk too, so no start shows a
// conflict between a device and its own cloud copy.
#include "GameBoot.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SavingDataLogic.h"
#include "game/save/StoredDataRecords.h"

#include "platform/app/LaunchOptions.h"
#include "platform/cloud/CloudBackOffice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/KilledChild.h"

#include <unistd.h>

namespace {

void Report(int reportFd) {
    const char byte = 1;
    if (write(reportFd, &byte, 1) != 1)
        _exit(4);
}

// Runs the game on the folders with both save loops on short periods and a forced device save every fourth
// frame;
// reports one byte per save that reached the device store and per cloud write the cloud confirmed. Never
// returns.
// With afterCloud, nothing is reported before the first cloud write of the run was confirmed.
[[noreturn]] void PlayAndSave(const std::string& dataDir, const std::string& cloudDir, bool afterCloud, int reportFd) {
    platform::Log::SetEnabled(false);
    platform::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.cloudDir = cloudDir;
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
    int64_t lastCloudSave = 0;
    int cloudSaves = 0;
    for (int frame = 0; frame < 100000; ++frame) {
        engine.Tick(1.0 / 60.0);
        auto* save = engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>();
        if (save && save->dataLoaded) {
            save->settings.savingDelayInSecondsPlayerPrefs = 0.05f;
            save->settings.savingDelayInSecondsPlayFab = 0.05f;
            if (frame % 4 == 0)
                save->SaveData(true);
        }
        const std::string now = engine.Prefs().GetString("StoredData");
        const bool reporting = !afterCloud || cloudSaves > 0;
        if (now != lastSaved) {
            lastSaved = now;
            if (reporting)
                Report(reportFd);
        }
        auto* saver = engine.FindObjectOfType<SaveAndLoadData::Logic::SavingDataLogic>();
        if (saver && saver->LastServerSaveTime() != lastCloudSave) {
            // The first value is the time the saver woke, not a write.
            if (lastCloudSave != 0) {
                ++cloudSaves;
                Report(reportFd);
            }
            lastCloudSave = saver->LastServerSaveTime();
        }
    }
    _exit(3);
}

SaveAndLoadData::Data::StoredData ReadWhole(const std::string& text, const std::string& where, int round) {
    SaveAndLoadData::Data::StoredData root;
    std::string error;
    EXPECT_TRUE(platform::json::FromJson(text, root, &error)) << where << ": " << error << " in round " << round;
    return root;
}

} // namespace

TEST(SaveCrash, EveryRestartAfterAKillMidSaveFindsWholeSavesOnTheDeviceAndInTheCloud) {
    TempFolder folder;
    const std::string dataDir = folder.File("data");
    const std::string cloudDir = folder.File("cloud");
    std::filesystem::create_directories(cloudDir);
    platform::Random schedule(77);
    int lastSessions = 0;
    int cloudSessions = 0;
    for (int round = 0; round < 200; ++round) {
        // Every other round is killed only once the cloud has taken a save, so kills land around cloud writes
        // as often as around the start.
        const bool afterCloud = round % 2 == 1;
        const int savesBeforeKill = schedule.Range(1, 8);
        const auto run = testsupport::RunChildUntilReportsThenKill(
            savesBeforeKill, [&](int reportFd) { PlayAndSave(dataDir, cloudDir, afterCloud, reportFd); });
        ASSERT_TRUE(run.killed) << run.problem << " in round " << round;

        platform::KeyValueStore store(dataDir + "/prefs.sqlite");
        ASSERT_FALSE(store.HasKey("StoredData_corrupt")) << "round " << round;
        ASSERT_FALSE(store.HasKey("UserData_corrupt")) << "round " << round;
        const std::string text = store.GetString("StoredData");
        ASSERT_FALSE(text.empty()) << "round " << round;
        const SaveAndLoadData::Data::StoredData device = ReadWhole(text, "device", round);
        // Each run was killed only after a save of its own reached the store: the device holds exactly that
        // run's session, never an older one.
        EXPECT_EQ(device.sessionsCount, lastSessions + 1) << "round " << round;
        lastSessions = device.sessionsCount;

        platform::ManualClock clock(0);
        platform::CloudBackOffice office(cloudDir, clock);
        if (const auto cloud = office.ReadKey(store.GetString("PlayFabUserId"), "UserData")) {
            // Settled before the cloud took anything, so the next start does not ask the player to choose.
            EXPECT_NE(store.GetString("LocalSaveData").find("\"saveConflictResolved\":true"), std::string::npos)
                << "round " << round;
            const SaveAndLoadData::Data::StoredData root = ReadWhole(cloud->value, "cloud", round);
            EXPECT_GE(root.sessionsCount, cloudSessions) << "round " << round;
            EXPECT_LE(root.sessionsCount, device.sessionsCount) << "round " << round;
            cloudSessions = root.sessionsCount;
        }
    }
    EXPECT_GT(cloudSessions, 80) << "the runs that waited for it reached the cloud";
}
