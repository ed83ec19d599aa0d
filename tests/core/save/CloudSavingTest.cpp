// Saving to the cloud: the cloud loop's write through the logged cloud-save command and the gates in front of
// it (an open conflict, a Disabled account, no connection), a failed write that is reported as failed and
// written again on the next period, the loop going on after a save that threw, the command's own rules, an
// empty board that is still saved, and the developer export commands.

#include "core/save/CloudSaveTestSupport.h"

#include "core/save/SaveFileNames.h"
#include "core/save/SavingDataLogic.h"
#include "core/save/commands/ModifyServerSaveDataCommand.h"

#include "core/commands/CommandExtensions.h"
#include "core/commands/CommandsFeature.h"
#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"

#include "platform/core/GameObject.h"
#include "platform/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using SaveAndLoadData::Commands::ModifyServerSaveDataCommand;
using SaveAndLoadData::Logic::SavingDataLogic;

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CloudSavingTest : public savetest::CloudSaveTest {
protected:
    // A loaded device save whose conflict with the cloud is settled, on an initialised account.
    void StartSettled(int sessions = 4, bool developerMode = false) {
        // The account logs in first, and both stored texts are in place before StartScene, because
        // the load during the scene's start reads them.
        ASSERT_TRUE(InitializeCloud());
        Prefs().SetString("StoredData", SaveText(sessions));
        Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":true}");
        StartScene([developerMode](platform::Scene& scene) {
            // Without this object the developer commands refuse to work, so the default start also
            // serves the test of their refusal.
            if (developerMode)
                scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
        });
    }
    SavingDataLogic& Saver() { return *engine.FindObjectOfType<SavingDataLogic>(true); }
    // Gives 0 for an empty log, but also when the scene has no CommandsFeature or the feature has
    // no list.
    size_t LoggedCommands() {
        auto* commands = engine.FindObjectOfType<Commands::CommandsFeature>(true);
        const Commands::CommandsFeature::CommandsList* list = commands ? commands->GetCommands() : nullptr;
        return list ? list->size() : 0;
    }
};

TEST_F(CloudSavingTest, TheCloudLoopWritesTheSaveOnItsPeriodOnceTheConflictIsSettled) {
    StartSettled();
    EXPECT_FLOAT_EQ(Facade().settings.savingDelayInSecondsPlayFab, 30.0f);

    // At 30.5 s nothing has reached the cloud folder yet, and one second later the save is there.
    // The first write of the 30 s period therefore lands between 30.5 and 31.5 s, which is why the
    // tests below run 31.5 s to get exactly one.
    Run(30.5);
    EXPECT_EQ(CloudSave(), "");
    Run(1.0);

    EXPECT_TRUE(Holds(CloudSave(), "\"sessionsCount\":4"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "SERVER SAVE COMPLETE: seconds passed from last server save = "));
    EXPECT_FALSE(Saver().IsSavingOnServer());
    EXPECT_EQ(LoggedCommands(), 0u) << "a stored write leaves the log";
}

TEST_F(CloudSavingTest, NothingGoesToTheCloudWhileAGateIsClosed) {
    struct Case {
        const char* name;
        bool settled;
        bool disabled;
        bool reachable;
    };
    // Each case closes one gate and leaves the other two open, so a write that slips through
    // points at the gate named in the trace.
    for (const Case& c : {Case{"conflict open", false, false, true}, Case{"no connection", true, false, false},
                          Case{"account disabled", true, true, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(InitializeCloud());
        Prefs().SetString("StoredData", SaveText(4));
        Prefs().SetString("LocalSaveData", c.settled ? "{\"saveConflictResolved\":true}" : "{}");
        StartScene();
        // The status changes only after the scene has started on an initialised account. This case
        // stands last, so no later round has to begin from a disabled account.
        if (c.disabled)
            playFab->OnInitializationComplete(PlayFab::PlayFabStatus::Disabled);
        if (!c.reachable)
            engine.GetDevice().reachability = platform::NetworkReachability::NotReachable;

        // 32 s is past the 31.5 s by which an open loop has stored its first write, so an empty
        // cloud means that the gate held and not that the test looked too early.
        Run(32);

        EXPECT_EQ(CloudSave(), "");
        EXPECT_FALSE(log.Has(platform::LogLevel::Info, "SERVER SAVE COMPLETE"));
        EXPECT_TRUE(Holds(OnDisk("StoredData"), "\"sessionsCount\":4")) << "the device saves go on";
        // The rounds share one engine and one log: the next login needs the network back, and an
        // old log line would blur the next round's checks.
        engine.GetDevice().reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
        log.Clear();
    }
}

TEST_F(CloudSavingTest, AFailedCloudWriteIsReportedAsFailedAndWrittenAgainOnTheNextPeriod) {
    StartSettled();
    // Set after the login and the scene's start, so that the loop's first write uses up the single
    // failure and the write of the next period gets through.
    cloud->FailNextCalls(1, {platform::CloudErrorCode::ServiceUnavailable, "down"});

    Run(31.5);

    EXPECT_EQ(CloudSave(), "");
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "SERVER SAVE FAILED (Failed)"));
    EXPECT_FALSE(log.Has(platform::LogLevel::Info, "SERVER SAVE COMPLETE"));
    EXPECT_FALSE(Saver().IsSavingOnServer());
    EXPECT_EQ(LoggedCommands(), 0u) << "an older text must never be replayed over a newer one";

    // The changed count tells a fresh write from a replay: the text that failed was made before
    // the 6 was set, so only a save made anew can hold it.
    Facade().data->completeLevelsCount = 6;
    // 31.5 s plus 30 s makes 61.5 s, which takes in the second period's write and no third one.
    Run(30);

    EXPECT_TRUE(Holds(CloudSave(), "\"completeLevelsCount\":6"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "SERVER SAVE COMPLETE"));
}

TEST_F(CloudSavingTest, TheCloudLoopGoesOnAfterASaveThatThrew) {
    StartSettled();
    // Only the cloud loop saves in this test.
    Facade().settings.savingDelayInSecondsPlayerPrefs = 1000;
    bool thrown = false;
    // The connection has to stay in a variable, since a subscription ends when its Connection is
    // destroyed.
    framework::Connection onSave = Facade().OnSave.Subscribe([&] {
        // exchange returns the old value and stores true, so the first save throws and the later
        // ones pass.
        if (!std::exchange(thrown, true))
            throw std::runtime_error("a feature failed to copy its state");
    });

    Run(31.5);
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(log.Has(platform::LogLevel::Exception, "a feature failed to copy its state"));
    EXPECT_EQ(CloudSave(), "");
    // The throw costs the first period its write but does not stop the loop: nothing is stored at
    // 31.5 s, and the save is there at 61.5 s.
    Run(30);

    EXPECT_TRUE(Holds(CloudSave(), "\"sessionsCount\":4"));
}

TEST_F(CloudSavingTest, TheCloudWriteCommandKeepsTheOldValueAndWritesItBackWhenUndone) {
    StartSettled();
    // The command takes its old value when it is constructed, so the text it is to restore must be
    // in the cloud before that.
    PutCloudSave(SaveText(2));
    auto command = std::make_shared<ModifyServerSaveDataCommand>("UserData", SaveText(3));
    ASSERT_TRUE(command->OldValue());
    EXPECT_EQ(*command->OldValue(), SaveText(2));

    Commands::CommandExtensions::Execute(command);
    ASSERT_TRUE(RunUntil([&] { return command->IsCompleted(); }));
    EXPECT_EQ(CloudSave(), SaveText(3));

    engine.FindObjectOfType<Commands::CommandsFeature>(true)->UndoCommand(*command);
    // The undo is a write of its own that takes some frames. IsCompleted() is already true from
    // the first write, so the wait watches the stored text instead.
    ASSERT_TRUE(RunUntil([&] { return CloudSave() == SaveText(2); }));
}

TEST_F(CloudSavingTest, TheCloudWriteSharesItsTextAndStoresItExactlyAndAFailedWritesUndoPutsTheOldOneBack) {
    StartSettled();
    const std::string key = SaveAndLoadData::SaveAndLoadDataFeature::UserDataKey;
    // Gives the account's cached entry itself rather than a copy, because the checks below compare
    // addresses; null when there is no cache or the key is absent.
    auto cached = [&]() -> const platform::CloudText* {
        const PlayFab::UserDataMap* cache = playFab->UserData->GetUserDataFromServer();
        // Without a cache the iterator is only a placeholder. The return tests the cache first, so
        // the placeholder is not compared with anything.
        const auto found = cache ? cache->find(key) : PlayFab::UserDataMap::const_iterator();
        return cache && found != cache->end() ? &found->second : nullptr;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case's old value is the text of the case before it (the first has none: the key is absent).
    const Case cases[] = {
        {"a save", SaveText(5)},
        {"a large save", "{\"filler\":\"" + std::string(300 * 1024, 'x') + "\",\"sessionsCount\":6}"},
        {"quotes, escapes and letters beyond ASCII", "{\"name\":\"G\u00e9rard \\\"\u2605\\\" \u00fc\\n\"}"},
        {"an empty text", ""},
        {"a save after the empty one", SaveText(7)},
    };
    std::string old;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto write = std::make_shared<ModifyServerSaveDataCommand>(key, platform::CloudText(c.text));
        // Found by address, which works because c is a reference into the array and not a copy.
        const bool first = &c == &cases[0];
        ASSERT_EQ(write->OldValue() != nullptr, !first) << "only the first write finds the key absent";
        if (!first)
            EXPECT_EQ(*write->OldValue(), old);
        Commands::CommandExtensions::Execute(write);
        ASSERT_TRUE(RunUntil([&] { return write->IsCompleted(); }));
        EXPECT_EQ(CloudSave(), c.text);
        ASSERT_NE(cached(), nullptr);
        EXPECT_EQ(cached()->str(), c.text);
        // Equal addresses mean one string object, so even the text of more than 300 KB is held
        // once by command and cache.
        EXPECT_EQ(&cached()->str(), &write->Value()) << "the cache shares the command's text";

        // A write the cloud refuses leaves the log; undone, it writes back exactly what it replaced.
        cloud->FailNextCalls(1, {platform::CloudErrorCode::ServiceUnavailable, "down"});
        // The suffix makes the refused text differ from the stored one in every case; for the
        // empty text it is " later".
        auto failed = std::make_shared<ModifyServerSaveDataCommand>(key, platform::CloudText(c.text + " later"));
        ASSERT_TRUE(failed->OldValue());
        EXPECT_EQ(&*failed->OldValue(), &write->Value()) << "the old value is shared, not copied";
        Commands::CommandExtensions::Execute(failed);
        // A refused write does not complete, so waiting for IsCompleted() would only run into the
        // frame limit. Its leaving the log is the sign that the answer came.
        ASSERT_TRUE(RunUntil([&] { return LoggedCommands() == 0; }));
        EXPECT_FALSE(failed->IsCompleted());
        EXPECT_EQ(CloudSave(), c.text);
        engine.FindObjectOfType<Commands::CommandsFeature>(true)->UndoCommand(*failed);
        // Checked before another frame runs: the undo puts the old text into the cache at once,
        // and the cloud follows later.
        ASSERT_NE(cached(), nullptr);
        EXPECT_EQ(cached()->str(), c.text);
        // The failed text waits in the cache to be sent again; the undo's write goes out in its place.
        Run(0.5);
        // Waiting for the service's calls and then running a little more gives a resend of the
        // refused text the chance to land, so the check below would catch it.
        cloud->WaitForCalls();
        Run(0.1);
        EXPECT_EQ(CloudSave(), c.text) << "the refused text never goes over the restored one";
        EXPECT_EQ(cached()->str(), c.text);
        old = c.text;
    }
}

TEST_F(CloudSavingTest, TheCloudWriteCommandSucceedsWithoutWritingWhileTheConflictIsOpen) {
    ASSERT_TRUE(InitializeCloud());
    StartScene();
    // No LocalSaveData was stored, so the conflict counts as open; the rest of the test depends on
    // that.
    ASSERT_FALSE(Facade().localData.saveConflictResolved);
    auto command = std::make_shared<ModifyServerSaveDataCommand>("UserData", SaveText(3));
    EXPECT_FALSE(command->OldValue()) << "the key was absent";

    Commands::CommandExtensions::Execute(command);

    // No frame has run since Execute, so the command completed on the spot without waiting for the
    // cloud. The frames that follow give a stray write time to show itself.
    EXPECT_TRUE(command->IsCompleted());
    Frames(3);
    EXPECT_EQ(CloudSave(), "");
}

TEST_F(CloudSavingTest, ABoardIsSavedOnceItHasBeenPlacedEvenWhenItHoldsNoItem) {
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed" : "not placed yet");
        // Removes the save from the store and from the disk, so that a text from an earlier round
        // cannot pass for one written in this round.
        Prefs().DeleteKey("StoredData");
        Prefs().Save();
        StartScene([placed](platform::Scene& scene) {
            scene.CreateRoot("Board")->AddComponent<Items::Logic::ItemsFeature>()->isItemsSpawnedAtGameStart = placed;
        });
        // The item record is there but empty in both rounds, so the placed flag alone decides
        // whether the save is written.
        Facade().data->items = std::make_shared<Items::Data::ItemsStoredData>();
        Facade().data->completeLevelsCount = 5;

        // Pausing the app saves at once, which spares the test the wait for a saving period.
        engine.SendPause(true);

        EXPECT_EQ(Holds(OnDisk("StoredData"), "\"completeLevelsCount\":5"), placed);
    }
}

TEST_F(CloudSavingTest, ExportAndReleaseWriteDatedFilesWithTheirTexts) {
    StartSettled(7, true);
    std::string reply;
    // Taken before the commands. The clock is manual and no frame runs in between, so the file
    // names built from these ticks match those the commands use.
    const int64_t now = engine.Clock().LocalNowTicks();

    ASSERT_TRUE(engine.Console().Run("export", reply));
    EXPECT_EQ(reply, "Save were exported");
    std::string exported;
    ASSERT_TRUE(engine.Files().ReadAllText(
        SaveAndLoadData::SaveFileNames::ExportFileName(now, SaveAndLoadData::SaveFileNames::DevSaveExtension),
        exported));
    EXPECT_TRUE(Holds(exported, "\"sessionsCount\":7"));
    EXPECT_FALSE(Prefs().HasKey("ExternalON")) << "the mode is left as it was";

    ASSERT_TRUE(engine.Console().Run("release", reply));
    EXPECT_EQ(reply, "Save were exported");
    std::string released;
    ASSERT_TRUE(engine.Files().ReadAllText(
        SaveAndLoadData::SaveFileNames::ExportFileName(now, SaveAndLoadData::SaveFileNames::ReleaseExtension),
        released));
    // The release file and the clipboard hold the device save character for character, while the
    // export is only checked for containing the session count.
    EXPECT_EQ(released, SaveText(7));
    EXPECT_EQ(engine.GetDevice().GetClipboard(), SaveText(7));
}

TEST_F(CloudSavingTest, ExportAndReleaseWorkOnlyInDeveloperMode) {
    StartSettled(7);
    for (const char* command : {"export", "release"}) {
        SCOPED_TRACE(command);
        std::string reply;
        // Run answers true even for a refused command: the console knew it, and the refusal is in
        // the reply.
        ASSERT_TRUE(engine.Console().Run(command, reply));
        EXPECT_EQ(reply, "This command works only in developer mode");
    }
    // The file names carry a date, so the test looks for the extensions in the whole listing and
    // not for one exact name.
    for (const std::string& name : engine.Files().ListFiles())
        EXPECT_FALSE(Holds(name, ".devsave") || Holds(name, ".release")) << name;
    EXPECT_EQ(engine.GetDevice().GetClipboard(), "");
}

TEST_F(CloudSavingTest, ReleaseWithoutADeviceSaveWritesNothing) {
    // Developer mode is on and nothing was put in the store, so the refusal can only come from the
    // missing save.
    StartScene([](platform::Scene& scene) {
        scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
    });
    std::string reply;
    ASSERT_TRUE(engine.Console().Run("release", reply));
    EXPECT_EQ(reply, "The device store holds no save");
    for (const std::string& name : engine.Files().ListFiles())
        EXPECT_EQ(name.find(".release"), std::string::npos) << name;
}

} // namespace
