// The cloud account's start: the objects made after the first scene has loaded, the country gate and the
// statuses an initialisation ends with, retries after a failed step, and the actions that wait for it.

#include "CloudAccountTestSupport.h"

#include "core/cloud/CloudServiceLocator.h"
#include "core/cloud/PlayFabActivationLogic.h"
#include "core/cloud/PlayFabInitializationLogic.h"
#include "core/cloud/PlayFabUserDataLogic.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/app/LaunchOptions.h"
#include "platform/cloud/CloudStore.h"
#include "platform/core/GameObject.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

using namespace cloudaccounttest;
using platform::LogLevel;
using PlayFab::PlayFabStatus;

namespace {

// An engine on a data folder of its own, with a one-object game scene and the cloud services installed as the
// app installs them.
struct InstalledApp {
    InstalledApp() {
        engine.MountDataFolder(root.Path());
        engine.RegisterScene("Game", [](platform::Scene& scene) { scene.CreateRoot("Canvas"); });
        // The cloud folder lies inside the mounted data folder and must be set before Install is
        // given the options.
        options.cloudDir = (root.Path() / "cloud").string();
        PlayFab::CloudServiceLocator::Install(engine, options);
    }

    // Declared ahead of the engine, so the folder is removed only after the engine has been
    // destroyed.
    TempFolder root;
    platform::Engine engine;
    platform::LaunchOptions options;
};

TEST(PlayFabActivation, APauseOrAQuitFinishesTheCloudCallsMadeBefore) {
    // Each round builds a new app on its own temporary folder, so the pause round can't find what
    // the quit round would store, or the reverse.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        // Declared before the app so that it outlives it: the call runner below refers to this
        // list.
        std::vector<std::function<void()>> held;
        InstalledApp app;
        platform::Engine& engine = app.engine;
        const platform::LaunchOptions& options = app.options;
        engine.LoadScene("Game");
        engine.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
        auto* locator = engine.FindObjectOfType<PlayFab::CloudServiceLocator>();
        ASSERT_TRUE(locator && locator->Cloud());
        platform::LocalCloudService& cloud = *locator->Cloud();
        // No worker takes the calls' work: only the pause or the quit can do it.
        cloud.SetCallRunner([&](std::function<void()> job) { held.push_back(std::move(job)); });
        std::vector<std::string> answers;
        cloud.LoginWithCustomId({"install-1", "secret-1", true},
                                [&](const auto& r) { answers.push_back(r.Ok() ? "logged in" : "login failed"); });
        cloud.UpdateUserData({{"UserData", "progress"}},
                             [&](const auto& r) { answers.push_back(r.Ok() ? "stored" : "not stored"); });
        // Proves the starting point: both calls are made, yet the store doesn't know the device.
        EXPECT_FALSE(platform::CloudStore(options.cloudDir).FindDevice("install-1")) << "nothing done in the calls";

        if (quit)
            engine.Quit();
        else
            engine.SendPause(true);
        // Read before any further frame, so the work must have been finished within SendPause or
        // Quit itself.
        const auto device = platform::CloudStore(options.cloudDir).FindDevice("install-1");
        ASSERT_TRUE(device);
        platform::CloudBackOffice office(options.cloudDir, engine.Clock());
        // Data is filed under the player id that the login created, not under the device id, hence
        // the device lookup first.
        const auto saved = office.ReadKey(device->playerId, "UserData");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->value, "progress");
        // The work is done by now, but the callbacks are checked only after a tick has delivered
        // them. The order matters: the login has to be answered before the update that depends on
        // it.
        engine.Tick(1.0 / 60);
        EXPECT_EQ(answers, (std::vector<std::string>{"logged in", "stored"}));
    }
}

TEST(PlayFabActivation, MakesOnePersistentPlayFabObjectAfterTheFirstSceneHasLoaded) {
    platform::LogCapture log;
    InstalledApp app;
    platform::Engine& engine = app.engine;

    engine.LoadScene("Game");
    EXPECT_EQ(engine.FindByPath("PlayFab"), nullptr) << "nothing before the start-up hook";
    engine.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    // Running the phase again, and loading the scene again after it, must not add a second object.
    // The counts of 1 below check this.
    engine.RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    engine.LoadScene("Game");
    for (int i = 0; i < 3; ++i) {
        engine.Tick(1.0 / 60);
        engine.Pool().WaitIdle();
    }

    platform::GameObject* object = engine.FindByPath("PlayFab");
    ASSERT_NE(object, nullptr);
    // Belonging to the persistent scene is what lets the object survive the second LoadScene.
    EXPECT_EQ(&object->GetScene(), &engine.PersistentScene());
    EXPECT_EQ(engine.FindObjectsOfType<PlayFab::PlayFabFeature>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<PlayFab::CloudServiceLocator>().size(), 1u);
    PlayFab::PlayFabFeature* feature = PlayFab::PlayFabActivationLogic::Feature();
    ASSERT_NE(feature, nullptr);
    // Creating the account starts no attempt: after three frames it is still waiting for somebody
    // to initialise it.
    EXPECT_EQ(feature->Status(), PlayFabStatus::NotInitialized);
    EXPECT_TRUE(feature->UserData && feature->Transactions && feature->RequestsQueue);
    // The size and both ends pin down the list without repeating it all here.
    EXPECT_EQ(feature->AvailableCountries().size(), 22u);
    EXPECT_EQ(feature->AvailableCountries().front(), "US");
    EXPECT_EQ(feature->AvailableCountries().back(), "CY");
    // A headless run takes the packaged settings' fixed country instead of asking the network.
    EXPECT_EQ(feature->Services().countryLookup, nullptr);
    EXPECT_EQ(feature->Services().fixedCountryCode, std::optional<std::string>("US"));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Exception), 0);
}

class PlayFabInitialization : public CloudAccountTest {};

TEST_F(PlayFabInitialization, EndsByTheCountryGate) {
    struct Case {
        const char* country;
        bool enableAnyway;
        PlayFabStatus status;
        const char* logged;
    };
    // RU appears twice to show the override: without enableAnyway the gate ends in Disabled, and
    // with it the same country ends in Initialized.
    const Case cases[] = {
        {"DE", false, PlayFabStatus::Initialized, "LogIn From: DE"},
        {"CY", false, PlayFabStatus::Initialized, "LogIn From: CY"},
        // France is on the list: a non-payer there has the cloud account.
        {"FR", false, PlayFabStatus::Initialized, "LogIn From: FR"},
        {"RU", false, PlayFabStatus::Disabled, "PlayFab Connection from RU is forbidden"},
        {"RU", true, PlayFabStatus::Initialized, "LogIn From: RU"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.enableAnyway ? " enabled anyway" : ""));
        // A data folder per case, "device-1" to "device-5", keeps the country stored by one case
        // from answering for the next.
        Start("device-" + std::to_string(++run));
        // The log belongs to the fixture and lives through all the runs, so without this a message
        // from an earlier case could satisfy the checks below.
        log.Clear();
        web->AnswerCountry(c.country);
        std::vector<std::string> order;
        auto started = playFab->OnInitializationStart.Subscribe([&] { order.push_back("start"); });

        EXPECT_EQ(InitializeAndWait(c.enableAnyway), c.status);
        // Start empties the completions, so this also shows that the attempt reported its end
        // exactly once.
        EXPECT_EQ(completions, std::vector<PlayFabStatus>{c.status});
        EXPECT_EQ(order, std::vector<std::string>{"start"});
        EXPECT_TRUE(log.Has(LogLevel::Info, c.logged));
        EXPECT_TRUE(log.Has(LogLevel::Info, "PLAYFAB STATUS: Initializing"));
        // Logged in whatever the gate said, with the logics started last announced first.
        EXPECT_TRUE(playFab->IsLoggedIn());
        EXPECT_EQ(playFab->CountryCode(), c.country);
        EXPECT_EQ(Prefs().GetString("Country_code"), c.country);
        EXPECT_EQ(cloud->Count("Login"), 1);
        const auto entries = log.Entries();
        std::vector<std::string> initialized;
        // The prefix test takes only messages that begin with the text, which leaves out the
        // status line "PLAYFAB STATUS: Initializing".
        for (const auto& e : entries)
            if (e.message.rfind("Initializing: ", 0) == 0)
                initialized.push_back(e.message);
        EXPECT_EQ(initialized, (std::vector<std::string>{"Initializing: PlayFabRequestsQueueLogic",
                                                         "Initializing: PlayFabTransactionsLogic",
                                                         "Initializing: PlayFabUserDataLogic"}));
        // Being logged in and being initialised are separate: RU without the override is logged
        // in, yet doesn't count as initialised.
        EXPECT_EQ(playFab->IsInitialized(), c.status == PlayFabStatus::Initialized);
    }
}

TEST_F(PlayFabInitialization, AnUnknownCountryLogsInAndTheLookupIsTriedAgainNextTime) {
    struct Case {
        const char* name;
        std::function<void(ScriptedWeb&)> breakIt;
    };
    // The first two cases break the address step and the other three the geolocation step. Both
    // steps are broken by a refused status and also by a 200 answer with an unusable body, so
    // checking the status alone would not be enough.
    const Case cases[] = {
        {"echo refused", [](ScriptedWeb& w) { w.echoStatus = 500; }},
        {"echo not an address", [](ScriptedWeb& w) { w.echoBody = "../../admin?x="; }},
        {"geolocation refused", [](ScriptedWeb& w) { w.geoStatus = 404; }},
        {"no country in the answer", [](ScriptedWeb& w) { w.geoBody = R"({"city":"Berlin"})"; }},
        {"answer not JSON", [](ScriptedWeb& w) { w.geoBody = "<html>"; }},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start("device-" + std::to_string(++run));
        // Has to follow Start, which makes a new scripted web with working answers.
        c.breakIt(*web);

        // Unknown is not forbidden: the account logs in and the cloud copy can be written.
        EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
        EXPECT_TRUE(log.Has(LogLevel::Info, "Failed To Get Country Code"));
        EXPECT_FALSE(log.Has(LogLevel::Info, "is forbidden"));
        EXPECT_TRUE(playFab->IsLoggedIn());
        EXPECT_EQ(cloud->Count("Login"), 1);
        // Nothing is stored for a failed lookup. A stored value would be taken as the country in
        // later attempts, and the lookup would not be repeated.
        EXPECT_FALSE(Prefs().HasKey("Country_code"));

        // Puts both statuses and both bodies right again, whichever of them the case broke.
        web->AnswerCountry("FR");
        // The account is already Initialized here, and the attempt still looks up the country that
        // was missing.
        EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
        EXPECT_EQ(Prefs().GetString("Country_code"), "FR");
    }
}

TEST_F(PlayFabInitialization, UsesTheCountryFoundOnceInLaterRuns) {
    Start();
    web->AnswerCountry("JP");
    ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);

    // Uses the same data folder, so the preference saved when the first run stopped is there for
    // the second.
    Restart();
    // RU would end in Disabled if it were asked for, so ending Initialized means the stored JP was
    // used.
    web->AnswerCountry("RU");
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    // The scripted web is new since the restart, so the list holds this run's requests only.
    EXPECT_TRUE(web->requests.empty());
    EXPECT_EQ(playFab->CountryCode(), "JP");
}

TEST_F(PlayFabInitialization, OfflineEndsNotInitializedAndTheNextInitializeAfterReconnectingLogsIn) {
    Start();
    SetReachable(false);
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::NotInitialized);
    // The attempt ends before any address is asked for, rather than sending a request that then
    // fails.
    EXPECT_TRUE(web->requests.empty());
    EXPECT_EQ(cloud->Count("Login"), 0);

    // Offline with the country known: the gate passes, the login is not tried.
    Prefs().SetString("Country_code", "GB");
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::NotInitialized);
    EXPECT_EQ(cloud->Count("Login"), 0);

    SetReachable(true);
    // The GB stored above passes the gate, and the earlier offline ends don't block a new attempt.
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    EXPECT_TRUE(playFab->IsLoggedIn());
}

TEST_F(PlayFabInitialization, AFailedLoginEndsNotInitializedAndIsTriedAgain) {
    Start();
    // Fails inside the service instead of through failNext, so the error carries its own message,
    // which the log check below looks for. The recording cloud still notes the call as a login.
    cloud->service.FailNextCalls(1, {platform::CloudErrorCode::ConnectionError, "The connection dropped"});

    EXPECT_EQ(InitializeAndWait(true), PlayFabStatus::NotInitialized);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "PlayFab LogIn Failed:\r\n The connection dropped"));
    EXPECT_FALSE(playFab->IsLoggedIn());
    EXPECT_FALSE(playFab->IsInitialized());

    // Even with enableAnyway the next attempt logs in for real rather than ending Initialized at once.
    EXPECT_EQ(InitializeAndWait(true), PlayFabStatus::Initialized);
    // One login that failed plus one that worked. The count would stay at 1 if the second attempt
    // trusted the override and skipped the login.
    EXPECT_EQ(cloud->Count("Login"), 2);
    EXPECT_TRUE(playFab->IsLoggedIn());

    EXPECT_EQ(InitializeAndWait(true), PlayFabStatus::Initialized);
    EXPECT_EQ(cloud->Count("Login"), 2) << "no new login once initialised";
}

TEST_F(PlayFabInitialization, ALogicThatCannotStartEndsNotInitializedAndTheNextAttemptGoesOnFromIt) {
    Start();
    cloud->failNext["GetUserData"] = 1; // the user data is read last in the chain

    // The login comes before the logics, so a failure in the last of them leaves the account
    // logged in but not initialised.
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::NotInitialized);
    EXPECT_TRUE(playFab->IsLoggedIn());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "PlayFab Initialization Error: PlayFabUserDataLogic"));

    // Without clearing, the start messages of the first attempt would be counted below.
    log.Clear();
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    // The login of the first attempt is kept and not repeated.
    EXPECT_EQ(cloud->Count("Login"), 1);
    // Only the user data logic starts again. The two before it in the chain started in the first
    // attempt and are skipped, otherwise this would be 3.
    EXPECT_EQ(log.Count(LogLevel::Info, "Initializing: "), 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Initializing: PlayFabUserDataLogic"));
}

TEST_F(PlayFabInitialization, LogsInAnonymouslyWhateverLoginRecordIsStored) {
    struct Case {
        const char* stored;
        bool errorLogged;
    };
    // Covers each flag set alone, a record without fields, and text cut off in the middle of a
    // value. Only the cut-off text is reported as an error, and even then the login goes through.
    const Case cases[] = {
        {R"({"isAnonymousRegistered":true,"isConnectedToApple":false,"isConnectedToGoogle":false})", false},
        {R"({"isAnonymousRegistered":false,"isConnectedToApple":false,"isConnectedToGoogle":true})", false},
        {R"({"isAnonymousRegistered":false,"isConnectedToApple":true,"isConnectedToGoogle":false})", false},
        {R"({})", false},
        {R"({"isAnonymousRegistered":tru)", true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Start("device-" + std::to_string(++run));
        // Written after Start, which opens the preferences, and before the attempt that reads
        // them.
        Prefs().SetString(PlayFab::PlayFabInitializationLogic::SAVE_PATH, c.stored);

        EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
        EXPECT_EQ(cloud->Count("Login"), 1);
        // Compares in both directions: a readable record must log no such error, and the broken
        // one must.
        EXPECT_EQ(log.Has(LogLevel::Error, "logInData"), c.errorLogged);
        // The log outlives the run, so an error from one case must not be found by the next.
        log.Clear();
    }
}

TEST_F(PlayFabInitialization, QueuedActionsRunWhenTheirAttemptEnds) {
    Start();
    SetReachable(false);
    std::vector<std::string> ran;
    playFab->InvokeAfterInitialize([&] { ran.push_back("after init 1"); });
    playFab->InvokeAfterInitialize([&] { ran.push_back("after init 2"); });
    // Differs from the two above in what it waits for: the end of an attempt, whatever its status,
    // and not a successful one.
    playFab->InvokeAfterInitializationAttempt([&] { ran.push_back("after attempt"); });
    Frames(3);
    // Offline: each request started an attempt that ended NotInitialized at once.
    EXPECT_EQ(ran, std::vector<std::string>{"after attempt"});
    EXPECT_EQ(playFab->Status(), PlayFabStatus::NotInitialized);

    playFab->InvokeAfterInitializationAttempt([&] { ran.push_back("attempt already made"); });
    // An attempt has already been made, so the action runs inside the call. No frame passes
    // between the two lines.
    EXPECT_EQ(ran.back(), "attempt already made");

    SetReachable(true);
    // Emptied so that the exact comparison below also shows that "after attempt" is not run a
    // second time.
    ran.clear();
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    // The actions kept through the failed attempts run once each, the last one added first.
    EXPECT_EQ(ran, (std::vector<std::string>{"after init 2", "after init 1"}));

    playFab->InvokeAfterInitialize([&] { ran.push_back("now"); });
    // Once initialised there is nothing to wait for, and the action runs before the call returns.
    EXPECT_EQ(ran.back(), "now");
}

TEST_F(PlayFabInitialization, ActionsWaitingWhileDisabledRunAtTheEndOfTheAttempt) {
    Start();
    web->AnswerCountry("BR");
    bool ran = false;
    // The request itself starts the attempt, as the test never calls Initialize. The web answer is
    // therefore set before it.
    playFab->InvokeAfterInitialize([&] { ran = true; });
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }));
    EXPECT_EQ(playFab->Status(), PlayFabStatus::Disabled);
    // A Disabled end releases the waiting actions, whereas a NotInitialized end keeps them for a
    // later attempt. An action run this way can't assume that the account is usable.
    EXPECT_TRUE(ran);

    bool later = false;
    // Added after the Disabled end, so unlike the first action it has no attempt whose end could
    // run it.
    playFab->InvokeAfterInitialize([&] { later = true; });
    Frames(10);
    EXPECT_FALSE(later) << "no new attempt while disabled";
    // Still the single completion from the first attempt, after ten more frames.
    EXPECT_EQ(completions.size(), 1u);
}

} // namespace
