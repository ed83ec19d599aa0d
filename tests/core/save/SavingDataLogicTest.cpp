// Device saving: the periodic save once loaded, the stamps of a save, the gate that keeps a new game's root
// from replacing the player's save, the forced saves of the app's pause, focus and quit written at once,
// the settings switch, external mode and the console commands of the device save; a periodic save's text
// made and written on the store's worker from a copy of the root's values.

#include "core/save/SaveFileNames.h"
#include "core/save/SaveTestSupport.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class SavingDataLogicTest : public savetest::SaveSceneTest {
protected:
    // A command that fails is reported with its reply but does not end the test, and the caller
    // still gets the reply.
    std::string Console(const std::string& line) {
        std::string reply;
        EXPECT_TRUE(engine.Console().Run(line, reply)) << reply;
        return reply;
    }
};

// The match is on exact text, so the parts passed in must be spelled as the save text spells them:
// quoted key, colon, no spaces.
bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(SavingDataLogicTest, SavesTheRootToTheDeviceOnItsPeriodOnceLoaded) {
    // Set in memory only and not saved, so the disk stays empty until the periodic save writes it.
    Prefs().SetString("StoredData", SaveText(4));
    StartScene();
    EXPECT_FLOAT_EQ(Facade().settings.savingDelayInSecondsPlayerPrefs, 5.0f);

    // The loop looks for the load once a second, then waits its period.
    Run(5.5);
    // The load is noticed after about 1 s and the 5 s period follows, so the first save is due at
    // about 6 s: not yet at 5.5 s, done by 6.5 s.
    EXPECT_EQ(OnDisk("StoredData"), "");
    Run(1.0);

    EXPECT_TRUE(Holds(OnDisk("StoredData"), "\"sessionsCount\":4"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "LOCAL SAVE COMPLETE"));
    EXPECT_EQ(Facade().json, OnDisk("StoredData"));
}

TEST_F(SavingDataLogicTest, ASaveCarriesItsFormatVersionAndASaveOfANewerVersionIsNeverSavedOver) {
    Prefs().SetString("StoredData", SaveText(4));
    StartScene();
    Run(6.5);
    EXPECT_TRUE(Holds(OnDisk("StoredData"), "\"saveFormatVersion\":1"));
    // The version written here is 1, which leaves the flag off; the next test loads a save with
    // version 7 to turn it on.
    EXPECT_FALSE(Facade().saveFromNewerVersion);
}

TEST_F(SavingDataLogicTest, ASaveOfANewerVersionIsKeptWithTheMembersThisBuildDoesNotKnow) {
    const std::string newer = "{\"sessionsCount\":4,\"laterRecord\":{\"a\":1},\"saveFormatVersion\":7}";
    Prefs().SetString("StoredData", newer);
    // The text has to be on disk before the scene starts, because the check at the end compares
    // the file with it character by character. A rewrite from the root would show there as a
    // changed text.
    ASSERT_TRUE(Prefs().Save());
    StartScene();
    // Long enough for the first periodic save, due at about 6 s, to have come and gone before the
    // forced one is tried.
    Run(12);
    Facade().SaveData(true);
    Frames(2);

    EXPECT_TRUE(Facade().saveFromNewerVersion);
    EXPECT_EQ(OnDisk("StoredData"), newer) << "neither the periodic nor a forced save wrote over it";
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "newer version of the game"));
}

TEST_F(SavingDataLogicTest, APeriodicSaveIsWrittenOnTheWorkerFromTheValuesTheRootHadAtTheSave) {
    Prefs().SetString("StoredData", SaveText(4, 5));
    StartScene();
    // The store's worker runs when the test says so.
    std::vector<std::function<void()>> work;
    // Queued jobs are held in the vector instead of running, which opens a gap between the moment
    // a save is taken and the moment it is written. The test changes the root inside that gap.
    Prefs().SetBackgroundRunner([&work](std::function<void()> w) { work.push_back(std::move(w)); });
    ASSERT_TRUE(Facade().data->experience);
    Run(6.5);
    ASSERT_FALSE(work.empty()) << "the periodic save was handed to the worker";
    EXPECT_EQ(OnDisk("StoredData"), "");

    // The game goes on changing the root, a record deep inside it too, before the worker runs.
    Facade().data->experience->playerLevel = 9;
    Facade().data->sessionsCount = 40;
    // The exchange empties the list before the loop, so a job that queues another one cannot
    // disturb the vector being walked.
    for (auto& w : std::exchange(work, {}))
        w();
    const std::string stored = OnDisk("StoredData");
    EXPECT_TRUE(Holds(stored, "\"playerLevel\":5")) << stored;
    EXPECT_TRUE(Holds(stored, "\"sessionsCount\":4")) << stored;
    // One frame runs between the worker's write and the checks that the facade's text and the
    // store's value in memory match the disk.
    Frame();
    EXPECT_EQ(Facade().json, stored) << "the text made on the worker is the last save text";
    EXPECT_EQ(Prefs().GetString("StoredData"), stored);
}

TEST_F(SavingDataLogicTest, AForcedSaveAfterAPeriodicOneStillBeingWrittenIsTheOneThatStays) {
    StartScene();
    std::vector<std::function<void()>> work;
    Prefs().SetBackgroundRunner([&work](std::function<void()> w) { work.push_back(std::move(w)); });
    // Set before the period ends, so the held job belongs to a save taken with 6, while the pause
    // below saves 7. If the late job still wrote its own text, the disk would go back to 6.
    Facade().data->completeLevelsCount = 6;
    Run(6.5);
    ASSERT_FALSE(work.empty()) << "the periodic save was handed to the worker";

    Facade().data->completeLevelsCount = 7;
    engine.SendPause(true);
    EXPECT_TRUE(Holds(OnDisk("StoredData"), "\"completeLevelsCount\":7"));
    for (auto& w : std::exchange(work, {}))
        w(); // late: it finds its write done
    Frames(2);
    EXPECT_TRUE(Holds(OnDisk("StoredData"), "\"completeLevelsCount\":7"));
    EXPECT_EQ(Facade().json, OnDisk("StoredData"));
    EXPECT_EQ(Prefs().GetString("StoredData"), OnDisk("StoredData"));
}

TEST_F(SavingDataLogicTest, ASaveLetsFeaturesCopyInAndStampsTheRoot) {
    StartScene();
    SaveAndLoadData::SaveAndLoadDataFeature& facade = Facade();
    facade.data->overrideData = true;
    int copies = 0;
    // The subscriber changes the root while the save is being made, and the 8 must appear in the
    // stored text, so OnSave has to be raised before the root is turned into text.
    framework::Connection onSave = facade.OnSave.Subscribe([&] {
        ++copies;
        facade.data->completeLevelsCount = 8;
    });

    const int64_t savedAt = engine.Clock().LocalNowTicks();
    facade.SaveData(true);
    // A forced save asked for through SaveData is not on disk when the call returns; it is there
    // after the next frame. The pause, focus and quit saves are checked without a frame in
    // between.
    EXPECT_EQ(OnDisk("StoredData"), "");
    Frame();

    const std::string stored = OnDisk("StoredData");
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(facade.data->overrideData);
    // The stamp must equal the clock as read just before the request, and the same number must be
    // in the stored text.
    EXPECT_EQ(facade.data->saveTime, savedAt);
    EXPECT_TRUE(Holds(stored, "\"completeLevelsCount\":8"));
    EXPECT_TRUE(Holds(stored, "\"saveTime\":" + std::to_string(facade.data->saveTime)));
    EXPECT_FALSE(Holds(stored, "overrideData"));
}

TEST_F(SavingDataLogicTest, NothingIsWrittenBeforeTheSaveHasBeenLoaded) {
    Prefs().SetString("StoredData", SaveText(4));
    Prefs().Save();
    LoadScene();
    // Loading has to be switched off before the first frame, which is why this test uses LoadScene
    // and runs its frames itself.
    Facade().settings.loadingEnabled = false;
    Frames(2);
    int copies = 0;
    framework::Connection onSave = Facade().OnSave.Subscribe([&] { ++copies; });

    Facade().SaveData(true);
    engine.SendPause(true);
    Run(8);

    // The forced save and the pause each raise OnSave once even though nothing may be written, and
    // the 8 s of frames add no third call. The disk keeps the text seeded at the start.
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(OnDisk("StoredData"), SaveText(4));
}

TEST_F(SavingDataLogicTest, EveryPauseFocusChangeAndQuitWritesASaveAtOnce) {
    // Quit stands last so that the other events reach a game that is still running.
    const std::vector<std::pair<const char*, std::function<void(platform::Engine&)>>> events = {
        {"pause", [](platform::Engine& e) { e.SendPause(true); }},
        {"resume", [](platform::Engine& e) { e.SendPause(false); }},
        {"focus lost", [](platform::Engine& e) { e.SendFocus(false); }},
        {"focus gained", [](platform::Engine& e) { e.SendFocus(true); }},
        {"quit", [](platform::Engine& e) { e.Quit(); }},
    };
    StartScene();
    for (const auto& [name, send] : events) {
        SCOPED_TRACE(name);
        // The count goes up before every event, so the text left by the previous event cannot
        // satisfy the check. No frame runs between the event and the read, so the write must
        // happen inside the call.
        Facade().data->completeLevelsCount += 1;
        const std::string expected = "\"completeLevelsCount\":" + std::to_string(Facade().data->completeLevelsCount);

        send(engine);

        EXPECT_TRUE(Holds(OnDisk("StoredData"), expected));
    }
}

TEST_F(SavingDataLogicTest, SavingSwitchedOffSkipsThePeriodicSavesButNotForcedOnes) {
    StartScene();
    Facade().settings.savingEnabled = false;
    Facade().data->completeLevelsCount = 3;

    // Twelve seconds is well past the first periodic save at about 6 s, so an empty disk shows
    // that the switch held it back.
    Run(12);
    EXPECT_EQ(OnDisk("StoredData"), "");
    engine.SendFocus(false);

    EXPECT_TRUE(Holds(OnDisk("StoredData"), "\"completeLevelsCount\":3"));
}

TEST_F(SavingDataLogicTest, ExternalModeWritesADatedExportFileInsteadOfTheStore) {
    Prefs().SetInt("ExternalON", 1);
    StartScene([](platform::Scene& scene) {
        scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
    });
    // The name is made from the clock before the pause and no frame runs in between, so both use
    // the same second and the file can be found by that name.
    const std::string name = SaveAndLoadData::SaveFileNames::ExportFileName(
        engine.Clock().LocalNowTicks(), SaveAndLoadData::SaveFileNames::DevSaveExtension);

    engine.SendPause(true);

    std::string text;
    EXPECT_TRUE(engine.Files().ReadAllText(name, text));
    EXPECT_EQ(text, Facade().json);
    EXPECT_EQ(OnDisk("StoredData"), "");
}

TEST_F(SavingDataLogicTest, ConsoleCommandsSwitchExternalModeAndCopyTheLastSave) {
    StartScene([](platform::Scene& scene) {
        scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
    });

    EXPECT_EQ(Console("out"), "OUTER savings are ON");
    // The default of -1 tells a missing key from a stored 0. This read opens the file anew, so the
    // switch must already be on disk when the command returns.
    EXPECT_EQ(platform::KeyValueStore((folder.Path() / "data" / "prefs.sqlite").string()).GetInt("ExternalON", -1), 1);
    EXPECT_EQ(Console("in"), "INNER savings are ON");
    EXPECT_EQ(Prefs().GetInt("ExternalON", -1), 0);

    // External mode is off again by now, so the focus loss saves to the store and gives copy_save
    // a text to copy.
    engine.SendFocus(false);
    EXPECT_EQ(Console("copy_save"), "Local save were copied to clipboard");
    EXPECT_EQ(engine.GetDevice().GetClipboard(), OnDisk("StoredData"));
}

// --- the device-only record -------------------------------------------------------------------------------

TEST_F(SavingDataLogicTest, TheLocalRecordIsReadAtWakeAndWrittenEveryTwoSecondsWithoutADiskSave) {
    // A device that settled its conflict in an earlier run, and kept that run's save.
    Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":true}");
    Prefs().SetString("StoredData", SaveText(2));
    StartScene();
    EXPECT_TRUE(Facade().localData.saveConflictResolved);

    // With the loaded value removed from memory, finding the key again proves that the running
    // game wrote it; 2.1 s just covers one two-second period.
    Prefs().DeleteKey("LocalSaveData");
    Run(2.1);

    EXPECT_NE(Prefs().GetString("LocalSaveData").find("\"saveConflictResolved\":true"), std::string::npos);
    EXPECT_EQ(OnDisk("LocalSaveData"), "");
}

TEST_F(SavingDataLogicTest, AnUnreadableLocalRecordIsLoggedAndANewOneUsed) {
    // The text is cut off after the colon, so it cannot be parsed. The scene must still start,
    // with a record whose conflict is unsettled.
    Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":");
    StartScene();

    EXPECT_FALSE(Facade().localData.saveConflictResolved);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "LocalSaveData"));
}

} // namespace
