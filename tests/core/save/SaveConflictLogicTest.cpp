// Save conflicts between the device and the cloud: the decision once both copies are known (settled without
// the player, the two-box screen, or left open), the filling of the two boxes, a pick with its confirmation
// and its cancel, the resolution command with its cloud write and its retry at the next replay of the
// command log, and the age text of the cloud box.

#include "core/save/CloudSaveTestSupport.h"

#include "core/save/commands/ResolveSaveConflictCommand.h"
#include "game/save/StoredDataRecords.h"
#include "game/save/conflict/SaveConflictLogic.h"
#include "game/save/conflict/SaveConflictResolveViewRefs.h"
#include "game/save/conflict/SaveDataConflictViewRefs.h"

#include "core/commands/CommandsFeature.h"
#include "core/loading/LoaderFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"
#include "views/components/MyButton.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/json/Fields.h"
#include "platform/json/JsonText.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using SaveAndLoadData::Data::ConflictResolveResult;
using SaveAndLoadData::Logic::SaveConflictLogic;
using Views::Data::EnumView;

// Builds the save text of one side. A level, coins or purchases of 0 leaves that whole section out
// of the save, which is not the same as a section holding 0. Equal arguments give equal text, so
// tests compare the result with the stored cloud or device text directly.
std::string Root(int sessions, int level = 0, int coins = 0, int purchases = 0, const std::string& writer = "",
                 int64_t saveCount = 0) {
    SaveAndLoadData::Data::StoredData root;
    root.saveInstallId = writer;
    root.saveCount = saveCount;
    root.sessionsCount = sessions;
    // Fixed, so that two calls for the same state match character for character. The box test sets
    // its clock to 9:00 on the next day, 27 h 20 min later.
    root.saveTime = platform::DateToTicks(2026, 12, 25, 5, 40, 0);
    if (level) {
        root.experience = std::make_shared<Experience::Data::ExperienceStoredData>();
        root.experience->playerLevel = level;
        // The box test reads this 12 back as the "xp" of the cloud box.
        root.experience->experience = 12;
    }
    if (coins) {
        root.shop = std::make_shared<Shop::Data::ShopStoredData>();
        root.shop->money = coins;
        root.shop->emeralds = 3;
    }
    if (purchases) {
        root.purchases = std::make_shared<Purchases::Data::PurchasesStoredData>();
        root.purchases->purchasesCount = purchases;
    }
    // The resolution writes its copy with ToPlainJson instead, so tests of a resolved save parse
    // this text and print it again before they compare.
    return platform::json::ToSaveJson(root);
}

// Sets up both copies, starts the scene and records what the conflict logic reports: reloads are
// counted in `reloads`, outcomes collected in `resolved`. StartWith may run several times in one
// test; it resets neither of them.
class SaveConflictLogicTest : public savetest::CloudSaveTest {
protected:
    // The device and cloud copies (none for ""), then the game scene with the conflict objects and a
    // loading screen whose reloads are counted.
    void StartWith(const std::string& device, const std::string& cloudSave, bool settledBefore = false,
                   bool disabled = false, std::optional<int> walletCoins = std::nullopt, bool replayAtLoad = false) {
        ASSERT_TRUE(InitializeCloud());
        if (!cloudSave.empty())
            PutCloudSave(cloudSave);
        if (!device.empty())
            Prefs().SetString("StoredData", device);
        // Replaces the whole local record. A test that writes its own LocalSaveData, for example
        // with a known cloud save, must leave settledBefore false or its record is lost here.
        if (settledBefore)
            Prefs().SetString("LocalSaveData", "{\"saveConflictResolved\":true}");
        // Reported before the scene starts, so the conflict check meets a disabled account from
        // its first frame.
        if (disabled)
            playFab->OnInitializationComplete(PlayFab::PlayFabStatus::Disabled);
        StartScene([this, walletCoins, replayAtLoad](platform::Scene& scene) {
            BuildConflictScene(scene);
            purchases = scene.CreateRoot("Purchases")->AddComponent<Purchases::PurchasesFeature>();
            loader = scene.CreateRoot("Loader")->AddComponent<Loader::LoaderFeature>();
            loader->isLoaded = true;
            if (walletCoins)
                scene.CreateRoot("Shop")->AddComponent<Shop::Logic::ShopFeature>()->money = *walletCoins;
            // The subscriptions are made while the scene is being built, so a reload or an outcome
            // in the first frames is recorded too.
            onReload = loader->OnReloadCallback.Subscribe([this] { ++reloads; });
            auto* facade = scene.Find("SaveAndLoadData")->GetComponent<SaveAndLoadData::SaveAndLoadDataFeature>();
            onResolved =
                facade->OnConflictResolved.Subscribe([this](ConflictResolveResult r) { resolved.push_back(r); });
            // The command log is replayed either here, from inside the load, or after StartScene
            // returns, never both. A second Initialize would replay the log again, which is what
            // the retry test does on purpose.
            if (replayAtLoad)
                onLoad = facade->OnLoad.Subscribe(
                    [this](bool) { engine.FindObjectOfType<Commands::CommandsFeature>(true)->Initialize(); });
        });
        // What the entry point's load does in the game: the run's first replay of the command log.
        if (!replayAtLoad)
            engine.FindObjectOfType<Commands::CommandsFeature>(true)->Initialize();
    }
    // This device's own save, number 10 of "install-a". The pending-write tests use it both as the
    // device copy and as the queued text, so a cloud equal to it means that the replayed write
    // went out.
    static std::string Mine() { return Root(4, 2, 0, 0, "install-a", 10); }
    // This device settled before and last saw the cloud save "install-b" #8; its last run quit while its
    // cloud write of the device's save waited for an answer, so the command log holds it.
    void StartWithPendingCloudWrite(const std::string& device, const std::string& cloudSave) {
        // One unfinished cloud write as the command log stores it; its value is the complete
        // device save as text, not a nested object.
        platform::json::Tree write = {{"kind", "ModifyServerSaveData"},
                                      {"IsCompleted", false},
                                      {"IsCancelable", true},
                                      {"_callbacks", platform::json::Tree::array()},
                                      {"data", {{"_key", "UserData"}, {"_value", device}}}};
        // The build version comes from the running engine, so the log names the same build as the
        // one that replays it.
        platform::json::Tree file = {{"format", "MergeGame.CommandLog"},
                                     {"formatVersion", 1},
                                     {"buildVersion", engine.GetDevice().appVersion},
                                     {"CommandsExecuted", platform::json::Tree::array({write})}};
        // The log and the local record must both be in place before StartWith, because the replay
        // happens during the load.
        ASSERT_TRUE(engine.Files().WriteAllText("cmd.bin", platform::json::Dump(file)));
        Prefs().SetString("LocalSaveData",
                          R"({"saveConflictResolved":true,"knownCloudInstallId":"install-b","knownCloudSaveCount":8})");
        // Replayed where the entry point replays it: in the load, before the conflict check has run.
        StartWith(device, cloudSave, false, false, std::nullopt, true);
    }
    Views::ViewsFeature& Screens() { return *engine.FindObjectOfType<Views::ViewsFeature>(true); }
    SaveConflictLogic& Logic() { return *engine.FindObjectOfType<SaveConflictLogic>(true); }
    // Also true while the screen is still waiting for its turn. Tests that need it really on
    // display, or really gone, ask IsActive instead.
    bool ConflictShown() { return Screens().IsActiveOrWaiting(EnumView::SaveConflict); }
    // Box 0 is the device, box 1 the cloud. The part is turned into a std::string for each
    // comparison because == on two char pointers would compare addresses.
    std::string BoxText(int box, const char* part) {
        const SaveAndLoadData::Views::SaveConflictBoxRefs& refs = *Facade().saveConflictView->conflictBoxes[box];
        if (std::string(part) == "level")
            return refs.saveLevel->text;
        if (std::string(part) == "time")
            return refs.saveTime->text;
        // Index 1 holds the coins, index 0 the experience. A part that is not "level", "time" or
        // "coins" falls through to index 0, so a misspelt name reads the experience.
        return refs.compareItems[std::string(part) == "coins" ? 1 : 0]->itemAmountLabel->text;
    }

    // Both pointers are set by StartWith and point into the scene of its latest call.
    Loader::LoaderFeature* loader = nullptr;
    Purchases::PurchasesFeature* purchases = nullptr;
    int reloads = 0;
    std::vector<ConflictResolveResult> resolved;
    framework::Connection onReload;
    framework::Connection onResolved;
    framework::Connection onLoad;
};

TEST_F(SaveConflictLogicTest, DecidesBetweenSettlingShowingTheScreenAndWaiting) {
    // Settled sets the resolved flag and reports one None; Screen shows the two boxes with nothing
    // resolved yet; Open does neither, so the question stays for a later check.
    enum class Outcome { Settled, Screen, Open };
    struct Case {
        const char* name;
        std::string device;
        std::string cloud;
        bool settledBefore;
        bool disabled;
        Outcome outcome;
    };
    // Neighbouring rows differ in one input, which shows what decides. With the account disabled,
    // different saves stay open, but a single purchase in the cloud save is enough to bring up the
    // screen.
    const std::vector<Case> cases = {
        {"a new game on a new account", "", "", false, false, Outcome::Settled},
        {"the same save on both sides", Root(4, 2), Root(4, 2), false, false, Outcome::Settled},
        {"different saves", Root(4, 2), Root(9, 5), false, false, Outcome::Screen},
        {"different saves, settled before", Root(4, 2), Root(9, 5), true, false, Outcome::Settled},
        {"different saves, account disabled", Root(4, 2), Root(9, 5), false, true, Outcome::Open},
        {"different saves, account disabled, cloud has purchases", Root(4, 2), Root(9, 5, 0, 1), false, true,
         Outcome::Screen},
        {"an unreadable cloud save", Root(4, 2), "{\"sessionsCount\":9,", false, false, Outcome::Screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the device copy and the settled record of the previous
        // row must go before the next start.
        Prefs().DeleteKey("StoredData");
        Prefs().DeleteKey("LocalSaveData");
        StartWith(c.device, c.cloud, c.settledBefore, c.disabled);

        // The first device save comes after 5 seconds; a new game has its device copy only then.
        Run(7);

        EXPECT_EQ(Facade().localData.saveConflictResolved, c.outcome == Outcome::Settled);
        // The event is checked along with the flag: exactly one None when settled without the
        // player, and no event at all while the choice is still to be made.
        EXPECT_EQ(resolved, c.outcome == Outcome::Settled ? std::vector{ConflictResolveResult::None}
                                                          : std::vector<ConflictResolveResult>{});
        EXPECT_EQ(ConflictShown(), c.outcome == Outcome::Screen);
        // This mark belongs to the process, not to the scene, so a new StartWith does not drop it.
        // Left in place, it would carry one row's settlement into the next.
        SaveConflictLogic::ForgetConflictResolvedInProcess();
        resolved.clear();
    }
}

// Two devices on one account: after a settled conflict, a cloud save that another device wrote from a state
// this device has not seen is a rival, not a later state of its own, and the player chooses again.
TEST_F(SaveConflictLogicTest, ASettledConflictOpensAgainForARivalCloudSaveOnly) {
    struct Case {
        const char* name;
        std::string cloud;
        const char* localRecord;
        bool screen;
    };
    // The cloud save is number 12 of "install-b". A record that knows number 8, or knows no cloud
    // save, makes it a rival; a record that knows number 12 does not. A cloud save without a
    // writer cannot be told apart this way and leaves the conflict settled.
    const std::vector<Case> cases = {
        {"another device wrote since", Root(9, 5, 0, 0, "install-b", 12),
         R"({"saveConflictResolved":true,"knownCloudInstallId":"install-b","knownCloudSaveCount":8})", true},
        {"another device, never seen", Root(9, 5, 0, 0, "install-b", 12), R"({"saveConflictResolved":true})", true},
        {"the cloud save this device took", Root(9, 5, 0, 0, "install-b", 12),
         R"({"saveConflictResolved":true,"knownCloudInstallId":"install-b","knownCloudSaveCount":12})", false},
        {"an older cloud save naming no writer", Root(9, 5), R"({"saveConflictResolved":true})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteKey("StoredData");
        // Written directly, with settledBefore left false below, so that the known writer and
        // count survive.
        Prefs().SetString("LocalSaveData", c.localRecord);
        StartWith(Root(4, 2, 0, 0, "install-a", 10), c.cloud);
        Run(7);

        EXPECT_EQ(ConflictShown(), c.screen);
        // Each record starts as resolved, so for a rival the check has to take the flag back, not
        // merely leave it unset.
        EXPECT_EQ(Facade().localData.saveConflictResolved, !c.screen);
        EXPECT_EQ(log.Has(platform::LogLevel::Warning, "written by another device"), c.screen);
        SaveConflictLogic::ForgetConflictResolvedInProcess();
        resolved.clear();
        // Without this the warning of the first rows would still be found in the rows that expect
        // none.
        log.Clear();
    }
}

// The record knows cloud save 8 while the cloud holds 12. The replay comes before the check, so
// the queued write has to wait; sent at once, it would destroy the other device's progress before
// the player saw it.
TEST_F(SaveConflictLogicTest, ACloudWriteReplayedFromTheCommandLogNeverReplacesARivalSave) {
    const std::string rival = Root(9, 5, 0, 0, "install-b", 12);
    StartWithPendingCloudWrite(Mine(), rival);
    Run(7);

    EXPECT_TRUE(ConflictShown());
    EXPECT_EQ(CloudSave(), rival);
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "waits for the save conflict check"));

    // The player keeps this device's save: the choice is what the cloud gets, and the replayed write is gone.
    Logic().SelectSave(true);
    Logic().OnConflictResolveAccept();
    // The default of -1 keeps "no resolution yet" apart from 0, a resolution whose cloud write is
    // pending, and 1, a finished one.
    ASSERT_TRUE(RunUntil([&] { return Prefs().GetInt("ConflictCommandCompleted", -1) == 1; }));
    EXPECT_TRUE(engine.FindObjectOfType<Commands::CommandsFeature>(true)->GetCommands()->empty());
    // Two checks, because either text would be wrong: the rival means the choice was not written,
    // and Mine() means the old queued text landed on top of it.
    EXPECT_NE(CloudSave(), rival);
    EXPECT_NE(CloudSave(), Mine()) << "the replayed text followed the choice";
}

// The counterpart of the rival case: the cloud holds number 8, the one the record knows. The check
// settles without the screen, and the waiting write then goes out unchanged and leaves the log.
TEST_F(SaveConflictLogicTest, ACloudWriteReplayedFromTheCommandLogGoesOutOnceTheCheckFindsTheCloudSaveItKnows) {
    StartWithPendingCloudWrite(Mine(), Root(9, 5, 0, 0, "install-b", 8));
    Run(7);

    EXPECT_FALSE(ConflictShown());
    EXPECT_EQ(CloudSave(), Mine());
    EXPECT_TRUE(engine.FindObjectOfType<Commands::CommandsFeature>(true)->GetCommands()->empty());
}

TEST_F(SaveConflictLogicTest, TheBoxesShowTheDeviceStateWithTheLiveWalletBesideTheCloudSaveAndItsAge) {
    engine.Manual()->SetUtcTicks(platform::DateToTicks(2026, 12, 26, 9, 0, 0));
    // The device save has 150 coins and the live wallet 215, so the box shows which of the two it
    // used.
    StartWith(Root(4, 2, 150), Root(9, 5, 80), false, false, 215);
    ASSERT_TRUE(RunUntil([&] { return ConflictShown(); }));

    EXPECT_EQ(BoxText(0, "level"), "Level 2");
    EXPECT_EQ(BoxText(0, "time"), "Your progress");
    EXPECT_EQ(BoxText(0, "coins"), "215") << "the wallet's coins, not the last save's";
    EXPECT_EQ(Facade().ActualLocalData()->shop->money, 150) << "the device copy itself is left as it was";
    EXPECT_EQ(BoxText(1, "level"), "Level 5");
    EXPECT_EQ(BoxText(1, "xp"), "12");
    EXPECT_EQ(BoxText(1, "coins"), "80");
    // Only the ending is checked; the units have their own test at the end.
    EXPECT_TRUE(BoxText(1, "time").ends_with(" ago")) << BoxText(1, "time");
}

TEST_F(SaveConflictLogicTest, AcceptingTheCloudBoxStoresItAsThePendingCopyWritesItAndReloads) {
    StartWith(Root(4, 2), Root(9, 5));
    ASSERT_TRUE(RunUntil([&] { return ConflictShown(); }));

    Logic().SelectSave(false);
    EXPECT_TRUE(Facade().saveConflictResolveView->view->isActive);
    // The confirmation is active as soon as SelectSave returns, but the box screen needs frames to
    // close.
    EXPECT_TRUE(RunUntil([&] { return !Screens().IsActive(EnumView::SaveConflict); }));
    EXPECT_EQ(Facade().saveConflictResolveView->caution->text,
              "Keep the Cloud save? The other save will be replaced and cannot be brought back.");
    Logic().OnConflictResolveAccept();

    SaveAndLoadData::Data::StoredData cloudRoot;
    ASSERT_TRUE(platform::json::FromJson(Root(9, 5), cloudRoot));
    // The pending copy is the cloud save parsed and printed again, so the expected text takes the
    // same way round.
    const std::string expected = platform::json::ToPlainJson(cloudRoot);
    EXPECT_EQ(OnDisk("ConflictData"), expected) << "on disk before the reload";
    EXPECT_EQ(reloads, 1);
    // No frame has run since the accept: the copy on disk, the reload, the event and both flags
    // must all be done within that call. Only the cloud write may finish later, and it is awaited
    // below.
    EXPECT_EQ(resolved, std::vector{ConflictResolveResult::ServerData});
    EXPECT_TRUE(Facade().localData.saveConflictResolved);
    EXPECT_TRUE(SaveConflictLogic::IsConflictResolvedInProcess());
    EXPECT_FALSE(Facade().saveConflictResolveView->view->isActive);
    ASSERT_TRUE(RunUntil([&] { return Prefs().GetInt("ConflictCommandCompleted", -1) == 1; }));
    EXPECT_EQ(CloudSave(), expected);

    // Until the reload loads it, the scene on its way out writes nothing over the choice.
    engine.SendPause(true);
    // Far beyond the 5 seconds after which the first device save comes, so timed saves are covered
    // as well as the one the pause asks for.
    Run(35);
    EXPECT_EQ(CloudSave(), expected);
    // The choice lives in ConflictData alone until the reload; the old device copy is still whole.
    EXPECT_EQ(OnDisk("StoredData"), Root(4, 2));
}

TEST_F(SaveConflictLogicTest, AnUnreadableCloudSaveIsShownAsSuchAndKeepingTheDeviceSaveRepairsIt) {
    // Settled before: a broken cloud copy must still not keep the check waiting for good.
    StartWith(Root(4, 2, 150), "{\"sessionsCount\":9,\"shop\":{\"mon", true);
    ASSERT_TRUE(RunUntil([&] { return ConflictShown(); })) << "the player is told";

    EXPECT_EQ(BoxText(0, "level"), "Level 2");
    EXPECT_EQ(BoxText(1, "time"), "The cloud save could not be read");
    EXPECT_EQ(BoxText(1, "coins"), "-");
    // A save that cannot be read must not be selectable, so keeping the device save is the only
    // way on.
    EXPECT_FALSE(Facade().saveConflictView->conflictBoxes[1]->selectSaveButton->Interactable());
    EXPECT_TRUE(resolved.empty()) << "nothing is written to the cloud before the player chose";

    Logic().SelectSave(true);
    Logic().OnConflictResolveAccept();
    ASSERT_TRUE(RunUntil([&] { return Prefs().GetInt("ConflictCommandCompleted", -1) == 1; }));
    SaveAndLoadData::Data::StoredData deviceRoot;
    ASSERT_TRUE(platform::json::FromJson(Root(4, 2, 150), deviceRoot));
    // No wallet coins were passed, so no shop was added and the stored 150 coins are what gets
    // written.
    EXPECT_EQ(CloudSave(), platform::json::ToPlainJson(deviceRoot)) << "the cloud copy is whole again";
}

TEST_F(SaveConflictLogicTest, CancellingTheConfirmationBringsBackTheBoxesUnchanged) {
    StartWith(Root(4, 2), Root(9, 5));
    ASSERT_TRUE(RunUntil([&] { return ConflictShown(); }));
    const std::string cloudLevel = BoxText(1, "level");

    Logic().SelectSave(true);
    Frames(10);
    Logic().OnConflictResolveCancel();
    // Waits for IsActive because ConflictShown would already accept a screen that is only queued.
    ASSERT_TRUE(RunUntil([&] { return Screens().IsActive(EnumView::SaveConflict); }));

    EXPECT_FALSE(Facade().saveConflictResolveView->view->isActive);
    EXPECT_EQ(BoxText(1, "level"), cloudLevel);
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(Facade().localData.saveConflictResolved);
    EXPECT_EQ(OnDisk("ConflictData"), "");
}

TEST_F(SaveConflictLogicTest, AResolutionWhoseCloudWriteFailsWaitsAndIsWrittenAtTheNextReplay) {
    StartWith(Root(4, 2), Root(9, 5));
    ASSERT_TRUE(RunUntil([&] { return ConflictShown(); }));
    Logic().SelectSave(true);
    // Armed after the screen is shown, when the check has already read the cloud, so that the one
    // failure hits the resolution's write.
    cloud->FailNextCalls(1, {platform::CloudErrorCode::ServiceUnavailable, "down"});
    Logic().OnConflictResolveAccept();
    Frames(5);

    auto& commands = *engine.FindObjectOfType<Commands::CommandsFeature>(true);
    ASSERT_EQ(commands.GetCommands()->size(), 1u);
    const auto pending = std::dynamic_pointer_cast<SaveAndLoadData::Commands::ResolveSaveConflictCommand>(
        commands.GetCommands()->front());
    ASSERT_NE(pending, nullptr);
    EXPECT_FALSE(pending->IsCompleted());
    // The local half is done although the cloud half failed. The command remembers this, and so
    // the replay has only the cloud write left to do.
    EXPECT_TRUE(pending->IsJsonLocalSaved());
    EXPECT_EQ(Prefs().GetInt("ConflictCommandCompleted", -1), 0);
    EXPECT_NE(CloudSave(), pending->JsonToSave());

    // Replays the log as the next start would; the single failure is used up, so this time the
    // write gets through.
    commands.Initialize();
    ASSERT_TRUE(RunUntil([&] { return Prefs().GetInt("ConflictCommandCompleted", -1) == 1; }));
    EXPECT_EQ(CloudSave(), pending->JsonToSave());
    EXPECT_EQ(OnDisk("ConflictData"), pending->JsonToSave()) << "the pending copy was written once only";
}

TEST_F(SaveConflictLogicTest, APurchaseWhileTheConflictIsOpenStartsTheCheckAgain) {
    StartWith(Root(4, 2), Root(9, 5), false, true);
    Run(2);
    ASSERT_FALSE(ConflictShown()) << "a disabled account without purchases leaves the conflict open";

    // A purchase while the account is disabled starts the account anyway (the purchases' own affair).
    playFab->OnInitializationComplete(PlayFab::PlayFabStatus::Initialized);
    // The account is already Initialized when this event arrives, so the check it starts again can
    // show the screen, although neither save contains a purchase.
    purchases->OnProductBought.Invoke(Purchases::Data::EnumProduct::NoAds, {"no_ads"});

    EXPECT_TRUE(RunUntil([&] { return ConflictShown(); }));
}

// Smaller units are cut off, not rounded: 27 h 20 min is one day and 3 h 20 min, shown as "1d 3h".
// Minutes are the smallest leading unit, so 45 seconds keep a "0m" in front. A negative age, from
// a save dated ahead of the clock, counts as zero.
TEST(SaveConflictAge, ShowsTheTwoLargestUnitsOfTheAge) {
    constexpr int64_t Second = platform::TicksPerSecond;
    const struct {
        int64_t age;
        const char* text;
    } cases[] = {
        {(27 * 3600 + 20 * 60) * Second, "1d 3h"},
        {45 * Second, "0m 45s"},
        {(2 * 3600 + 5 * 60 + 9) * Second, "2h 5m"},
        {-30 * Second, "0m 0s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveConflictLogic::AgeText(c.age), c.text) << c.age;
}

} // namespace
