// The game scene's entry point: the engine options it sets, the session count and build version it stamps
// at every load, the command log it starts, and the external log files it can clear.

#include "core/EntryPoint.h"
#include "core/save/SaveTestSupport.h"

#include "core/commands/CommandsActivatorLogic.h"
#include "core/commands/CommandsLogic.h"
#include "platform/storage/FileSystem.h"

#include <gtest/gtest.h>

namespace {

class EntryPointTest : public savetest::SaveSceneTest {
protected:
    void StartWithEntryPoint() {
        // Comes before the scene is built, so that the command system is up when the entry point
        // starts the command log.
        Commands::CommandsActivatorLogic::Initialize(engine);
        StartScene([](platform::Scene& scene) { Core::BuildEntryPointObjects(scene); });
    }
};

TEST_F(EntryPointTest, SetsTheEngineOptionsOfARunningGame) {
    StartWithEntryPoint();

    const platform::AppSettings& settings = engine.Settings();
    EXPECT_EQ(settings.targetFrameRate, 60);
    EXPECT_EQ(settings.vSyncCount, 0);
    EXPECT_TRUE(settings.screenNeverSleeps);
    EXPECT_FALSE(settings.physicsAutoSimulation);
    EXPECT_FALSE(settings.multiTouchEnabled);
}

TEST_F(EntryPointTest, ANewGameCountsItsFirstSessionAndStampsTheVersion) {
    // Set before the start, because the version is stamped while the save loads; a later change
    // would miss this load.
    engine.GetDevice().appVersion = "1.4.2";

    StartWithEntryPoint();

    EXPECT_EQ(Facade().data->sessionsCount, 1);
    EXPECT_EQ(Facade().data->buildVersion, "1.4.2");
}

TEST_F(EntryPointTest, ALoadedSaveCountsOneMoreSessionAndTheCommandLogStarts) {
    // The stored 4 becomes 5: the load brings the old count in and the entry point then adds this
    // session.
    Prefs().SetString("StoredData", SaveText(4));

    StartWithEntryPoint();

    EXPECT_EQ(Facade().data->sessionsCount, 5);
    auto* commands = engine.FindObjectOfType<Commands::CommandsLogic>(true);
    ASSERT_TRUE(commands);
    EXPECT_TRUE(commands->IsInitialized());
}

TEST(EntryPoint, ClearLogsDeletesTheExternalLogFilesOnly) {
    TempFolder folder;
    platform::FileSystem files(folder.Path());
    // Names containing "_ExternalLog" go, with or without an extension. "ExternalLog.txt" lacks
    // the underscore and stays, as does "cmd.bin".
    for (const char* name : {"game_ExternalLog.txt", "_ExternalLog", "cmd.bin", "ExternalLog.txt"})
        files.WriteAllText(name, "x");

    Core::EntryPoint::ClearLogs(files);

    // The listing is sorted by character code, so the capital E comes before the small c whatever
    // the order of creation.
    EXPECT_EQ(files.ListFiles(), (std::vector<std::string>{"ExternalLog.txt", "cmd.bin"}));
}

} // namespace
