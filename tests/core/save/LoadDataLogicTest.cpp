// Loading the save: the choice between the device and the cloud copy, a pending conflict copy, the order
// and guard of the load events, the settings switch, unreadable copies and developer export files; the save
// facade's reads of the copies with and without the loader.

#include "core/save/LoadDataLogic.h"
#include "core/save/SaveTestSupport.h"
#include "game/save/StoredDataForm.h"

#include "core/commands/CommandsActivatorLogic.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/dev/DevFeature.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::LogLevel;
using SaveAndLoadData::SaveAndLoadDataFeature;
using SaveAndLoadData::Data::EnumDataLoadedFrom;
using SaveAndLoadData::Data::StoredData;
using SaveAndLoadData::Logic::LoadDataLogic;

namespace {

// The other fields keep their defaults, so two roots made from the same arguments hold equal
// content in separate objects. The choice tests rely on this: the pointer tells which copy was
// returned, while the content decides whether two copies differ.
std::shared_ptr<StoredData> Root(int sessions, bool overrideData = false) {
    auto root = std::make_shared<StoredData>();
    root->sessionsCount = sessions;
    root->overrideData = overrideData;
    return root;
}

// --- the choice ------------------------------------------------------------------------------------------

TEST(LoadDataChoice, FollowsTheRowsOfTheDeviceAndCloudTable) {
    // The counters 3 and 5 make the cloud roots below differ from the device root in content, not
    // only in the override flag.
    const auto device = Root(3);
    const auto cloud = Root(5);
    const auto cloudOverride = Root(5, true);
    // Equal to the device copy but for the override flag, which takes part in the comparison.
    const auto cloudOverrideSame = Root(3, true);
    // A null expected root means that no copy was chosen; the source is still reported in that
    // case, as Local or Server.
    struct Case {
        const char* name;
        std::shared_ptr<StoredData> local, server;
        bool external, cloudInitialized;
        std::shared_ptr<StoredData> expected;
        EnumDataLoadedFrom from;
        const char* message;
    };
    // The external row passes the overriding cloud copy, so it also shows that external mode is
    // decided before the override flag. In the row with message 2 a cloud copy is present but
    // ignored, because the cloud is not initialised.
    const std::vector<Case> cases = {
        {"external mode takes the device copy", device, cloudOverride, true, true, device, EnumDataLoadedFrom::Local,
         " GetActualData() 1"},
        {"external mode without a device copy", nullptr, cloud, true, true, nullptr, EnumDataLoadedFrom::Local,
         " GetActualData() 1"},
        {"no device copy, cloud initialised", nullptr, cloud, false, true, cloud, EnumDataLoadedFrom::Server,
         "GetActualData() 3"},
        {"no copy at all, cloud initialised", nullptr, nullptr, false, true, nullptr, EnumDataLoadedFrom::Server,
         "GetActualData() 3"},
        {"no device copy, cloud not initialised", nullptr, cloud, false, false, nullptr, EnumDataLoadedFrom::Local,
         "GetActualData() 2"},
        {"device copy, no cloud copy", device, nullptr, false, true, device, EnumDataLoadedFrom::Local,
         "GetActualData() 4"},
        {"cloud copy overrides and differs", device, cloudOverride, false, true, cloudOverride,
         EnumDataLoadedFrom::Server, "GetActualData() 7"},
        {"cloud copy does not override", device, cloud, false, true, device, EnumDataLoadedFrom::Local,
         "GetActualData() 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = LoadDataLogic::ChooseActualData(c.local, c.server, c.external, c.cloudInitialized, &SaveAndLoadData::StoredDataForm());
        // Comparing shared pointers compares addresses, so the choice must return the very object
        // passed in; an equal copy would fail.
        EXPECT_EQ(choice.root, c.expected);
        EXPECT_EQ(choice.loadedFrom, c.from);
        EXPECT_EQ(choice.message, c.message);
    }
    // An overriding cloud copy that differs from the device copy only in its flag still differs.
    EXPECT_EQ(
        LoadDataLogic::ChooseActualData(device, cloudOverrideSame, false, true, &SaveAndLoadData::StoredDataForm())
            .message,
        "GetActualData() 7");
}

// Both copies carry the override flag, so only their content decides. Here 3/true meets 3/true,
// nothing differs and the device copy stays with message 6; in the table test 3/false against
// 3/true differs and gives message 7.
TEST(LoadDataChoice, KeepsTheDeviceCopyWhenAnOverridingCloudCopyHasTheSameText) {
    const auto device = Root(3, true);
    const auto cloud = Root(3, true);

    const auto choice = LoadDataLogic::ChooseActualData(device, cloud, false, true, &SaveAndLoadData::StoredDataForm());

    EXPECT_EQ(choice.root, device);
    EXPECT_EQ(choice.loadedFrom, EnumDataLoadedFrom::Local);
    EXPECT_EQ(choice.message, "GetActualData() 6");
}

// --- loading in the scene ---------------------------------------------------------------------------------

class LoadDataLogicTest : public savetest::SaveSceneTest {
protected:
    // Subscribes a recorder to the load events once the scene's objects exist and before they wake.
    void StartRecording() {
        // The callback adds nothing to the scene. The subscriptions have to follow this call,
        // which creates the facade, and come before the frames below, in which the load runs; a
        // later subscriber would miss the events.
        LoadScene([this](platform::Scene&) {});
        SaveAndLoadDataFeature& facade = Facade();
        // The captured reference names the scene's own facade, so it stays valid after this method
        // returns and the local name is gone.
        connections.push_back(facade.OnLoad.Subscribe([this, &facade](bool complete) {
            events.push_back(std::string("OnLoad ") + (complete ? "true" : "false"));
            // Read inside the handler, so it shows what subscribers find at that moment and proves
            // that the root is already in place when OnLoad is raised.
            sessionsAtLoad = facade.data->sessionsCount;
        }));
        connections.push_back(facade.OnAllDataLoaded.Subscribe([this](bool complete) {
            events.push_back(std::string("OnAllDataLoaded ") + (complete ? "true" : "false"));
        }));
        connections.push_back(facade.OnLoadingComplete.Subscribe([this, &facade] {
            // The flag goes into the event text because its value during the event differs from
            // its value afterwards: a new game records 0 here, yet the flag is set once the frames
            // have run.
            events.push_back(std::string("OnLoadingComplete dataLoaded=") + (facade.dataLoaded ? "1" : "0"));
        }));
        Frames(2);
    }

    // Holds the subscriptions in the fixture, so they last beyond the method that makes them.
    std::vector<framework::Connection> connections;
    // The events in the order they were raised, with their argument in the text, so one comparison
    // checks order, number and values.
    std::vector<std::string> events;
    // Starts at -1 because 0 is a real result, the counter of a new game; -1 left at the end means
    // that OnLoad was never raised.
    int sessionsAtLoad = -1;
};

TEST_F(LoadDataLogicTest, ANewGameRaisesTheLoadEventsIncompleteAndStartsFromANewRoot) {
    StartRecording();

    // Comparing the whole list also rules out an event raised twice or out of turn.
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnLoad false", "OnAllDataLoaded false", "OnLoadingComplete dataLoaded=0"}));
    EXPECT_TRUE(Facade().dataLoaded);
    EXPECT_EQ(Facade().loadedFrom, EnumDataLoadedFrom::Local);
    // The value is 0 and not -1: the handler ran and found a root, although the event reported an
    // incomplete load.
    EXPECT_EQ(sessionsAtLoad, 0);
    EXPECT_TRUE(log.Has(LogLevel::Info, "GetActualData() 2"));
}

TEST_F(LoadDataLogicTest, TheDeviceCopyBecomesTheLiveRoot) {
    // The copy has to be stored before the scene runs, since the load reads it during the first
    // frames.
    Prefs().SetString("StoredData", SaveText(4, 12));

    StartRecording();

    EXPECT_EQ(events.front(), "OnLoad true");
    EXPECT_EQ(sessionsAtLoad, 4);
    ASSERT_TRUE(Facade().data->experience);
    EXPECT_EQ(Facade().data->experience->playerLevel, 12);
    // The loaded text is remembered exactly as it was stored, not as a fresh dump of the root.
    EXPECT_EQ(Facade().prevJson, SaveText(4, 12));
    EXPECT_TRUE(log.Has(LogLevel::Info, "GetActualData() 4"));
}

// The counters tell the copies apart: 4 is the device copy and 9 the pending one. A 9 in the live
// root and under StoredData therefore shows that the pending copy was both loaded and written over
// the device copy.
TEST_F(LoadDataLogicTest, APendingConflictCopyWinsAndReplacesTheDeviceCopy) {
    Prefs().SetString("StoredData", SaveText(4));
    Prefs().SetString("ConflictData", SaveText(9));
    engine.Files().WriteAllText("cmd.bin", "left by the last run");
    Commands::CommandsActivatorLogic::Initialize(engine);
    std::shared_ptr<StoredData> extracted;
    // The scene is loaded directly, not through StartRecording, so that the extraction event can
    // be subscribed to before the first frame as well.
    LoadScene();
    framework::Connection onExtracted =
        Facade().OnConflictDataExtracted.Subscribe([&](const std::shared_ptr<StoredData>& root) { extracted = root; });
    framework::Connection onLoad =
        Facade().OnLoad.Subscribe([&](bool complete) { events.push_back(complete ? "1" : "0"); });
    Frames(2);

    EXPECT_TRUE(log.Has(LogLevel::Info, "PopConflictLocalData"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "taking the chosen copy is the normal path";
    ASSERT_TRUE(extracted);
    EXPECT_EQ(extracted->sessionsCount, 9);
    // The same object, not an equal one: a subscriber that changes the extracted root changes the
    // live data.
    EXPECT_EQ(Facade().data, extracted);
    EXPECT_EQ(events, std::vector<std::string>{"1"});
    // A pending copy is taken without the choice between device and cloud, so neither of them is
    // reported as the source.
    EXPECT_EQ(Facade().loadedFrom, EnumDataLoadedFrom::None);
    EXPECT_EQ(OnDisk("ConflictData"), "");
    EXPECT_EQ(OnDisk("StoredData"), SaveText(9));
    EXPECT_FALSE(engine.Files().Exists("cmd.bin"));
}

TEST_F(LoadDataLogicTest, LoadingSwitchedOffRaisesNothingAndNeverCompletes) {
    Prefs().SetString("StoredData", SaveText(4));
    LoadScene();
    // Changed after the facade exists and before the first frame; once the frames have run, the
    // load would already have happened.
    Facade().settings.loadingEnabled = false;
    int raised = 0;
    // One counter serves both events, so a zero at the end proves that neither was raised.
    framework::Connection onLoad = Facade().OnLoad.Subscribe([&](bool) { ++raised; });
    framework::Connection onDone = Facade().OnLoadingComplete.Subscribe([&] { ++raised; });
    Frames(3);

    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Facade().dataLoaded);
    // The root exists even without a load and holds the default 0, not the stored 4.
    EXPECT_EQ(Facade().data->sessionsCount, 0);
}

// The first OnLoad handler throws, which skips the second one and the whole of OnAllDataLoaded.
// Loading must still complete, or whatever waits for OnLoadingComplete would wait for good because
// of one broken record.
TEST_F(LoadDataLogicTest, AFailingLoadHandlerSkipsTheRestOfBothEventsButLoadingCompletes) {
    LoadScene();
    SaveAndLoadDataFeature& facade = Facade();
    connections.push_back(facade.OnLoad.Subscribe([](bool) { throw std::runtime_error("record broken"); }));
    connections.push_back(facade.OnLoad.Subscribe([this](bool) { events.push_back("OnLoad behind"); }));
    connections.push_back(facade.OnAllDataLoaded.Subscribe([this](bool) { events.push_back("OnAllDataLoaded"); }));
    connections.push_back(facade.OnLoadingComplete.Subscribe([this] { events.push_back("OnLoadingComplete"); }));
    Frames(2);

    EXPECT_EQ(events, std::vector<std::string>{"OnLoadingComplete"});
    EXPECT_TRUE(facade.dataLoaded);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "record broken"));
}

// --- unreadable copies ------------------------------------------------------------------------------------

class UnreadableDeviceCopy : public LoadDataLogicTest, public ::testing::WithParamInterface<const char*> {};

// Unreadable here means that no root can be built from the text at all, unlike a copy with single
// damaged records, which still loads with OnLoad true.
TEST_P(UnreadableDeviceCopy, IsKeptAsideAndANewGameStarts) {
    Prefs().SetString("StoredData", GetParam());

    StartRecording();

    EXPECT_EQ(events.front(), "OnLoad false");
    EXPECT_TRUE(Facade().dataLoaded);
    EXPECT_TRUE(log.Has(LogLevel::Error, "StoredData_corrupt"));
    // The text kept aside must equal the original exactly, so that nothing of the player's save is
    // lost when the new game is saved.
    EXPECT_EQ(OnDisk("StoredData_corrupt"), GetParam());
    EXPECT_EQ(OnDisk("StoredData"), "");
    EXPECT_FALSE(Facade().IsLocalSaveExists(Prefs(), SaveAndLoadData::StoredDataForm()));
}

// A device that had settled its conflict and then loses its save (cut short, emptied, removed) must not send
// the new game to the cloud over the player's game there before the conflict check has compared the two.
class NoDeviceCopyOnASettledDevice : public LoadDataLogicTest,
                                     public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(NoDeviceCopyOnASettledDevice, OpensTheConflictAgain) {
    Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":true}");
    // Without a value the key is never written, which keeps the removed save and the emptied save
    // as separate cases.
    if (GetParam())
        Prefs().SetString("StoredData", *GetParam());

    StartRecording();

    EXPECT_EQ(events.front(), "OnLoad false");
    EXPECT_FALSE(Facade().localData.saveConflictResolved);
    // The stored flag is checked besides the live one: if it were cleared only in memory, the next
    // start would read it as settled again.
    EXPECT_NE(OnDisk("LocalSaveData").find("\"saveConflictResolved\":false"), std::string::npos);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "waits for the save conflict check"));
}

// The last text breaks off inside a key name. Its counter of 3 comes before the break, but the
// text as a whole does not parse, so it counts as no copy.
INSTANTIATE_TEST_SUITE_P(DeviceCopies, NoDeviceCopyOnASettledDevice,
                         ::testing::Values(std::nullopt, std::optional<std::string>(""),
                                           std::optional<std::string>("{\"sessionsCount\":3,\"shop\":{\"mon")));

// A device copy that loads only in part has records that start over: that state must not replace the cloud's
// copy before the player has seen the two side by side.
class PartialDeviceCopyOnASettledDevice : public LoadDataLogicTest,
                                          public ::testing::WithParamInterface<const char*> {};

// In the texts the counter stands behind the damaged record, so reading 3 shows that the load goes
// on past the damage instead of stopping there.
TEST_P(PartialDeviceCopyOnASettledDevice, LoadsWhatItCanAndOpensTheConflictAgain) {
    Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":true}");
    Prefs().SetString("StoredData", GetParam());

    StartRecording();

    EXPECT_EQ(events.front(), "OnLoad true");
    EXPECT_EQ(sessionsAtLoad, 3) << "the rest of the copy loads";
    EXPECT_EQ(OnDisk("StoredData_corrupt"), GetParam());
    EXPECT_FALSE(Facade().localData.saveConflictResolved);
    EXPECT_NE(OnDisk("LocalSaveData").find("\"saveConflictResolved\":false"), std::string::npos);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "loaded only in part"));
}

// The damage is a number in place of a record, a number too large for any 64-bit integer (1e20
// against about 1.8e19), and an array in place of a record.
INSTANTIATE_TEST_SUITE_P(Texts, PartialDeviceCopyOnASettledDevice,
                         ::testing::Values("{\"items\":5,\"sessionsCount\":3}",
                                           "{\"shop\":{\"emeralds\":1e20},\"sessionsCount\":3}",
                                           "{\"experience\":[1,2],\"sessionsCount\":3}"));

// The presence of the items record decides, not the counter: a counter of 5 without items is a new
// game, while a counter of 0, null or -1 with an empty items record is not.
TEST_F(LoadDataLogicTest, ASavedBoardMakesTheLoadNoNewGameWhateverTheSessionCounter) {
    const struct {
        const char* text;
        bool newGame;
    } cases[] = {
        {nullptr, true},
        {"{\"sessionsCount\":5}", true},
        {"{\"items\":{},\"sessionsCount\":0}", false},
        {"{\"items\":{\"items\":[]},\"sessionsCount\":1}", false},
        {"{\"items\":{},\"sessionsCount\":null}", false},
        {"{\"items\":{},\"sessionsCount\":-1}", false},
    };
    // The cases share one engine and its stored values, so each sets or deletes the device copy
    // itself and clears the recorded events before it loads a scene again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no save");
        if (c.text)
            Prefs().SetString("StoredData", c.text);
        else
            Prefs().DeleteKey("StoredData");
        Prefs().Save();
        events.clear();
        StartRecording();
        EXPECT_EQ(Facade().isNewGame, c.newGame);
    }
}

// The counterpart of the two settled-device suites: a copy that loads whole leaves the flag alone,
// so the conflict check does not come back at an ordinary start.
TEST_F(LoadDataLogicTest, ASettledDeviceThatLoadsItsCopyStaysSettled) {
    Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":true}");
    Prefs().SetString("StoredData", SaveText(4));

    StartRecording();

    EXPECT_TRUE(Facade().localData.saveConflictResolved);
}

// The first and last texts are not valid JSON. The two between them parse, but their root is an
// array or a string instead of an object, and that is treated the same way.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableDeviceCopy,
                         ::testing::Values("{\"sessionsCount\":3", "[1,2,3]", "\"StoredData\"", "not json at all"));

// The pending copy is tried first; when it cannot be read, the load falls back to the usual
// choice, so the source is Local and not None as after a pending copy that was taken.
TEST_F(LoadDataLogicTest, AnUnreadableConflictCopyIsKeptAsideAndTheDeviceCopyLoads) {
    Prefs().SetString("StoredData", SaveText(4));
    Prefs().SetString("ConflictData", "{broken");

    StartRecording();

    EXPECT_EQ(sessionsAtLoad, 4);
    EXPECT_EQ(OnDisk("ConflictData_corrupt"), "{broken");
    EXPECT_EQ(OnDisk("ConflictData"), "");
    EXPECT_EQ(Facade().loadedFrom, EnumDataLoadedFrom::Local);
}

TEST_F(LoadDataLogicTest, ValuesOfTheWrongTypeAreLoggedAndTheRestOfTheCopyLoads) {
    Prefs().SetString("StoredData", "{\"sessionsCount\":\"many\",\"buildVersion\":\"1.2\"}");

    StartRecording();

    // A copy with a damaged value still counts as loaded, so subscribers get true and must not
    // take it as proof that every field was read.
    EXPECT_EQ(events.front(), "OnLoad true");
    EXPECT_EQ(Facade().data->buildVersion, "1.2");
    EXPECT_TRUE(log.Has(LogLevel::Error, "sessionsCount"));
    // The record that started over is in the original text, kept aside before any save overwrites it.
    EXPECT_EQ(OnDisk("StoredData_corrupt"), "{\"sessionsCount\":\"many\",\"buildVersion\":\"1.2\"}");
    // A readable copy stays in its place as well; only a copy that cannot be read at all is moved
    // away.
    EXPECT_EQ(OnDisk("StoredData"), "{\"sessionsCount\":\"many\",\"buildVersion\":\"1.2\"}");
}

TEST_F(LoadDataLogicTest, ABrokenUtf8ByteCostsOnlyItsCharacterAndTheRestLoads) {
    // The literal is split after the escape because a hex escape takes in all hex digits that
    // follow: without the split, the 2 would become part of it.
    const std::string text = "{\"sessionsCount\":6,\"buildVersion\":\"1.\xff"
                             "2\",\"experience\":{\"playerLevel\":9}}";
    Prefs().SetString("StoredData", text);

    StartRecording();

    EXPECT_EQ(events.front(), "OnLoad true");
    EXPECT_EQ(sessionsAtLoad, 6);
    ASSERT_TRUE(Facade().data->experience);
    EXPECT_EQ(Facade().data->experience->playerLevel, 9);
    // The one bad byte becomes U+FFFD, which is three bytes in UTF-8, and the characters on both
    // sides of it survive.
    EXPECT_EQ(Facade().data->buildVersion, "1.\xEF\xBF\xBD"
                                           "2");
    EXPECT_TRUE(log.Has(LogLevel::Error, "not UTF-8"));
    EXPECT_EQ(OnDisk("StoredData_corrupt"), text) << "the original bytes are kept aside";
}

// --- developer export files -------------------------------------------------------------------------------

class ExternalModeLoadTest : public LoadDataLogicTest {
protected:
    // External mode is set up from two sides, the stored switch and a dev feature that is not
    // disabled, both in place before the first frame. No events are recorded here; the tests read
    // the facade afterwards.
    void StartExternal() {
        Prefs().SetInt("ExternalON", 1);
        LoadScene([](platform::Scene& scene) {
            scene.CreateRoot("Dev")->AddComponent<framework::DevFeature>()->settings.disabled = false;
        });
        Frames(2);
    }
};

// The dates are read day first: 01-02-2023 is 1 February and beats 31-01-2023, although the latter
// sorts higher as text and is written later. The file dated 2030 has another extension, and the
// last one has no date in its name, so it is only logged. Every copy has its own counter, so 20
// names the file taken.
TEST_F(ExternalModeLoadTest, TakesTheNewestExportFileByTheDateInItsName) {
    Prefs().SetString("StoredData", SaveText(1));
    engine.Files().WriteAllText("save_01-02-2023_10-00-00.devsave", SaveText(20));
    engine.Files().WriteAllText("save_31-01-2023_23-59-59.devsave", SaveText(10));
    engine.Files().WriteAllText("save_31-12-2030_23-59-59.release", SaveText(30));
    engine.Files().WriteAllText("my-old-save.devsave", SaveText(40));

    StartExternal();

    EXPECT_TRUE(Facade().IsExternal());
    EXPECT_EQ(Facade().data->sessionsCount, 20);
    EXPECT_TRUE(log.Has(LogLevel::Info, " GetActualData() 1"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "my-old-save.devsave"));
}

TEST_F(ExternalModeLoadTest, AnUnreadableExportFileIsRenamedAndANewGameStarts) {
    engine.Files().WriteAllText("save_01-02-2023_10-00-00.devsave", "{oops");

    StartExternal();

    EXPECT_EQ(Facade().data->sessionsCount, 0);
    EXPECT_TRUE(Facade().dataLoaded);
    // The suffix is added behind the full name, so the text survives under a name that no longer
    // ends in the export extension.
    EXPECT_TRUE(engine.Files().Exists("save_01-02-2023_10-00-00.devsave.corrupt"));
    EXPECT_FALSE(engine.Files().Exists("save_01-02-2023_10-00-00.devsave"));
}

} // namespace

// With the loader on the scene, the facade passes the read on to it; no error naming ISavedCopies
// shows that an implementation was found.
TEST_F(LoadDataLogicTest, TheFacadeReadsTheDeviceCopyThroughTheLoader) {
    Prefs().SetString("StoredData", SaveText(4, 12));
    StartRecording();
    const std::shared_ptr<StoredData> device = Facade().ActualLocalData();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->sessionsCount, 4);
    EXPECT_EQ(log.Count(LogLevel::Error, "ISavedCopies"), 0);
}

// Builds its own engine with nothing but the facade on it, since the fixture's scene brings a
// loader along.
TEST(SaveFacadeWithoutLoader, AnswersNoCopyAndLogsEachReadOnce) {
    // Declared before the engine, so it is destroyed after it and also catches what the engine
    // logs on its way down.
    platform::LogCapture log;
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    auto* facade = engine.CreateGameObject("Save")->AddComponent<SaveAndLoadDataFeature>();
    engine.Tick(1.0 / 60);
    engine.Pool().WaitIdle();
    // Asked twice on purpose: both rounds must answer null, yet the counts below must stay at one.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_FALSE(facade->ActualLocalData());
        EXPECT_FALSE(facade->ServerData());
    }
    // The error is held back per operation, not per facade: the first failed read of one copy must
    // not silence the error for the other.
    for (const char* operation : {"ActualLocalData", "ServerData"})
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("SaveAndLoadDataFeature.") + operation +
                                                 ": nothing on the scene implements ISavedCopies"),
                  1)
            << operation;
}
