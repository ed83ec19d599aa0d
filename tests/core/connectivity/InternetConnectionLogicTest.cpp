// Connectivity in the game scene: reachability changes start the cloud account and run the reconnection's
// actions, and the "no connection" pop-up and the connecting indicator come and go.
#include "core/connectivity/InternetConnectionBuilder.h"
#include "core/connectivity/InternetConnectionFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabRequestsQueueFeature.h"
#include "core/connectivity/IPayerState.h"
#include "core/save/SaveTestSupport.h"
#include "views/ViewsBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "views/components/MyButton.h"
#include "views/components/SpriteTapCatcher.h"

#include "framework/DefaultBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using InternetConnection::InternetConnectionFeature;
using platform::NetworkReachability;
using PlayFab::PlayFabStatus;

// The store as connectivity sees it.
class FakeStore : public framework::DefaultBehaviour, public InternetConnection::IPayerState {
public:
    bool IsStoreInitialized() const override { return initialized; }
    bool IsPlayerPayer() const override { return payer; }
    framework::Event<>& StoreInitCompleted() override { return initCompleted; }
    // The flag is set before the event is raised, so a listener that asks IsStoreInitialized from
    // inside the event already gets true. Each call raises the event again, which lets a test play
    // several store starts in a row.
    void Initialize() {
        initialized = true;
        initCompleted.Invoke();
    }

    bool initialized = false;
    bool payer = false;
    framework::Event<> initCompleted;
};

// The cloud account's start as connectivity sees it: an action waiting for the initialisation runs at once
// when the account is initialised, else once it is.
class FakeCloudStart : public PlayFab::IPlayFabInitialization {
public:
    // Does nothing, so a start stays pending until a test reports its outcome through
    // OnInitializationComplete. Starts are counted from the cloud feature's own
    // OnInitializationStart event instead.
    void StartInitialization() override {}
    void AddInitializationListener(PlayFab::IPlayFabInitializable&) override {}
    // Reads cloud without a null check, so the pointer has to be set before anything can call
    // this. Start does that just before it binds the fake.
    void InvokeAfterInitialize(const std::function<void()>& action) override {
        if (cloud->Status() == PlayFabStatus::Initialized)
            action();
        else
            afterInitialize.push_back(action);
    }
    void InvokeAfterInitializationAttempt(const std::function<void()>&) override {}
    void AttemptEnded(PlayFabStatus) override {}

    // Not owned: it points at the component in the loaded scene.
    PlayFab::PlayFabFeature* cloud = nullptr;
    // Copies of the waiting actions in the order they were added. CloudInitialized takes them out
    // and runs them.
    std::vector<std::function<void()>> afterInitialize;
};

// Loads a small scene holding the views, connectivity, the cloud account and, on request, a store,
// then records what the events report. Tests call Start once, change the device or the store, run
// frames and compare the counters.
class InternetConnectionLogicTest : public savetest::SaveSceneTest {
protected:
    ~InternetConnectionLogicTest() override = default;

    // The reachability is set before the scene loads, so the components never see another value
    // first. A store object exists only when a callback is given, and Store() must not be used
    // without one.
    void Start(NetworkReachability reachability, std::function<void(FakeStore&)> store = nullptr) {
        engine.GetDevice().reachability = reachability;
        LoadScene([&store](platform::Scene& scene) {
            // The callback sets the store's fields while the scene is still being built, ahead of
            // the connectivity objects. A store can thus be initialised before connectivity
            // starts, the case where no later event would announce it.
            if (store)
                store(*scene.CreateRoot("Store")->AddComponent<FakeStore>());
            Views::BuildViews(scene);
            InternetConnection::BuildInternetConnection(scene);
            platform::GameObject* cloud = scene.CreateRoot("PlayFab");
            cloud->AddComponent<PlayFab::PlayFabFeature>();
            cloud->AddComponent<PlayFab::PlayFabRequestsQueueFeature>();
        });
        // Subscribing comes after loading but before the first frames, so what those frames raise
        // is recorded. The returned connections are kept in members for as long as the fixture
        // lives.
        _connections.push_back(Connection().OnReachabilityChanged.Subscribe(
            [this](NetworkReachability r) { reachabilityEvents.push_back(r); }));
        _cloud.push_back(Cloud().OnInitializationStart.Subscribe([this] { ++initializations; }));
        // The fake needs the account's status to choose between running and queueing an action, so
        // it gets the pointer before Bind makes it reachable.
        _cloudStart.cloud = &Cloud();
        Cloud().Bind(_cloudStart);
        _cloud.push_back(
            engine.FindObjectOfType<PlayFab::PlayFabRequestsQueueFeature>(true)->OnContinueExecutionCallback.Subscribe(
                [this] { ++continued; }));
        // The scene's first batch wakes and has its first update in the second frame.
        Frames(2);
    }
    // Runs a single frame after the change, so the checks that follow show what that one frame
    // did.
    void SetReachability(NetworkReachability reachability) {
        engine.GetDevice().reachability = reachability;
        Frame();
    }
    // The cloud account reports it is initialised and runs what waited for that.
    void CloudInitialized() {
        // The status is reported first and the queued actions run afterwards, as they would expect
        // an initialised account.
        Cloud().OnInitializationComplete(PlayFabStatus::Initialized);
        // The list is moved to a local before the loop, so an action that queues another cannot
        // disturb the iteration. The clear that follows matters because a moved-from vector has no
        // guaranteed content.
        auto actions = std::move(_cloudStart.afterInitialize);
        _cloudStart.afterInitialize.clear();
        for (auto& action : actions)
            action();
    }
    // This lookup and the ones below dereference the result directly, so the object has to be in
    // the scene when they are called.
    InternetConnectionFeature& Connection() { return *engine.FindObjectOfType<InternetConnectionFeature>(true); }
    FakeStore& Store() { return *engine.FindObjectOfType<FakeStore>(true); }
    PlayFab::PlayFabFeature& Cloud() { return *engine.FindObjectOfType<PlayFab::PlayFabFeature>(true); }
    platform::GameObject& At(const char* path) { return *engine.FindByPath(path); }

    std::vector<NetworkReachability> reachabilityEvents;
    int initializations = 0;
    // Counts how often the request queue was told to go on. Tests compare it with an earlier
    // reading where the start-up may already have raised it.
    int continued = 0;

private:
    std::vector<framework::Connection> _connections;
    std::vector<framework::Connection> _cloud;
    FakeCloudStart _cloudStart;
};

TEST_F(InternetConnectionLogicTest, OnlineDeviceAnnouncesItsReachabilityOnceAndStartsTheCloudAccount) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(3);
    // Five frames have run by now, two in Start and three here, and the list still has one entry:
    // an unchanged reachability is not announced again.
    EXPECT_EQ(reachabilityEvents, std::vector<NetworkReachability>{NetworkReachability::ReachableViaLocalAreaNetwork});
    EXPECT_EQ(initializations, 1);
    EXPECT_EQ(Cloud().Status(), PlayFabStatus::Initializing);
    // No store was added to this scene, so there is no payer to enable the account for.
    EXPECT_FALSE(Cloud().EnableAnyway());
    EXPECT_TRUE(Connection().isConnected);
}

TEST_F(InternetConnectionLogicTest, ReturningConnectionStartsTheCloudAccountAndGoingOfflineDoesNothingElse) {
    Start(NetworkReachability::NotReachable);
    Frames(2);
    EXPECT_FALSE(Connection().isConnected);
    EXPECT_EQ(initializations, 0);

    SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Connection().isConnected);
    EXPECT_EQ(initializations, 1);
    SetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Connection().isConnected);
    EXPECT_EQ(initializations, 1);
    // The list has two entries for two changes. Starting offline added none, so the first entry is
    // the carrier network.
    EXPECT_EQ(reachabilityEvents, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaCarrierDataNetwork,
                                                                    NetworkReachability::NotReachable}));
}

TEST_F(InternetConnectionLogicTest, InitialisedOrDisabledCloudAccountIsNotStartedAgain) {
    Start(NetworkReachability::NotReachable);
    Frame();
    // Each pass ends offline, so the next one again begins with a real change from offline to
    // online. Otherwise the second status would be checked without any reconnection.
    for (PlayFabStatus status : {PlayFabStatus::Initialized, PlayFabStatus::Disabled}) {
        Cloud().OnInitializationComplete(status);
        SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        SetReachability(NetworkReachability::NotReachable);
    }
    EXPECT_EQ(initializations, 0);
}

TEST_F(InternetConnectionLogicTest, StoreStartedBeforeConnectivityStartsTheCloudAccountOfflineAndKnowsAPayer) {
    Start(NetworkReachability::NotReachable, [](FakeStore& store) {
        store.initialized = true;
        store.payer = true;
    });
    // The device is offline throughout, so this one start comes from the store being ready and not
    // from reachability.
    EXPECT_EQ(initializations, 1);
    EXPECT_TRUE(Cloud().EnableAnyway());
}

TEST_F(InternetConnectionLogicTest, EachStoreStartStartsTheCloudAccountUnlessItIsInitialisedOrStarting) {
    Start(NetworkReachability::NotReachable, [](FakeStore& store) { store.payer = true; });
    // Being a payer is not enough: while the store is uninitialised and the device offline,
    // nothing starts the account.
    EXPECT_EQ(initializations, 0);
    Store().Initialize();
    EXPECT_EQ(initializations, 1);
    EXPECT_TRUE(Cloud().EnableAnyway());
    // Starting, then initialised: the store's next starts leave it alone.
    Store().Initialize();
    Cloud().OnInitializationComplete(PlayFabStatus::Initialized);
    Store().Initialize();
    EXPECT_EQ(initializations, 1);
    // A payer's account that was switched off for the country is started again.
    Cloud().OnInitializationComplete(PlayFabStatus::Disabled);
    Store().Initialize();
    EXPECT_EQ(initializations, 2);
}

TEST_F(InternetConnectionLogicTest, OnlinePayerStartsTheCloudAccountOnceInEveryCountry) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork, [](FakeStore& store) {
        store.initialized = true;
        store.payer = true;
    });
    Frames(3);
    // Two reasons to start meet here, a store that is ready and a device that is online, and
    // together they still give one start.
    EXPECT_EQ(initializations, 1);
    EXPECT_TRUE(Cloud().EnableAnyway());
}

TEST_F(InternetConnectionLogicTest, ReconnectionRunsQueuedActionsNewestFirstAndResumesTheRequestQueueLater) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frame();
    // The account is initialised before the actions are added, so the wait checked below is for a
    // reconnection and not for the account.
    CloudInitialized();
    std::vector<std::string> ran;
    Connection().AddReconnectListener([&] { ran.push_back("first"); });
    Connection().AddReconnectListener([&] { ran.push_back("second"); });
    Run(6);
    EXPECT_TRUE(ran.empty()) << "actions wait for the next reconnection";
    // The first connection may already have resumed the queue, so the later checks use the
    // difference from this reading.
    const int continuedBefore = continued;

    // The device goes from one kind of network straight to another without being offline in
    // between, and that counts as a reconnection.
    SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    // The actions ran in the frame of the change, but the queue has not resumed after 4.5 and has
    // after 5.5. The delay therefore lies between the two, and changing it beyond that range fails
    // one of the checks.
    Run(4.5);
    EXPECT_EQ(continued, continuedBefore);
    Run(1);
    EXPECT_EQ(continued, continuedBefore + 1);
}

TEST_F(InternetConnectionLogicTest, ReconnectionActionsWaitUntilTheCloudAccountIsInitialised) {
    Start(NetworkReachability::NotReachable);
    Frame();
    bool ran = false;
    Connection().AddReconnectListener([&] { ran = true; });
    SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Being online again is not enough. The account is still starting, so the action is kept until
    // CloudInitialized reports success.
    EXPECT_FALSE(ran);
    CloudInitialized();
    EXPECT_TRUE(ran);
}

TEST_F(InternetConnectionLogicTest, FailedConnectionShowsThePopUpThatTheBackKeyHidesWhileItsCloseButtonShows) {
    Start(NetworkReachability::NotReachable);
    Connection().ShowConnectionView();
    EXPECT_TRUE(At("Popups/Connecting").ActiveSelf());
    Connection().HandleConnectionFailed();
    // Showing and hiding are not checked at once; this leaves time for the change from indicator
    // to pop-up to finish.
    Run(0.3);
    EXPECT_FALSE(At("Popups/Connecting").ActiveSelf()) << "the indicator gives way to the pop-up";
    EXPECT_TRUE(At("Popups/NoInternetConnection").ActiveSelf());
    EXPECT_TRUE(At("Popups/NoInternetConnection/Window/Close").ActiveSelf());

    // With the close button hidden the pop-up must not be dismissed, so the same key press is sent
    // twice: ignored here, accepted once the button is back.
    At("Popups/NoInternetConnection/Window/Close").SetActive(false);
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(At("Popups/NoInternetConnection").ActiveSelf());
    At("Popups/NoInternetConnection/Window/Close").SetActive(true);
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Run(0.3);
    EXPECT_FALSE(At("Popups/NoInternetConnection").ActiveSelf());
}

TEST_F(InternetConnectionLogicTest, WithoutItsPopUpAndIndicatorTheLogicSaysSoOnceEachAndShowsNothing) {
    Start(NetworkReachability::NotReachable);
    // A scene whose builder linked neither view: the views on the canvas are not the feature's.
    Connection().view = nullptr;
    Connection().connectingRefs = nullptr;
    // The second pass repeats the same requests, so the counts of one below prove that each
    // message is logged once and not per request.
    for (int twice = 0; twice < 2; ++twice) {
        Connection().ShowConnectionView();
        Connection().HandleConnectionFailed();
        Run(0.3);
    }
    EXPECT_FALSE(At("Popups/Connecting").ActiveSelf());
    EXPECT_FALSE(At("Popups/NoInternetConnection").ActiveSelf());
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "InternetConnectionLogic.Popup: nothing on the scene implements NoInternetConnectionViewRefs"),
              1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "InternetConnectionLogic.Connecting: nothing on the scene implements ConnectingViewRefs"),
              1);
}

TEST_F(InternetConnectionLogicTest, TapBesideThePopUpOrItsCloseButtonHidesIt) {
    Start(NetworkReachability::NotReachable);
    Connection().HandleConnectionFailed();
    Run(0.3);
    // The click event is invoked directly, so the check covers the reaction to a tap and not the
    // hit test.
    At("Popups/NoInternetConnection/Shade").GetComponent<Common::SpriteTapCatcher>()->OnClick.Invoke();
    Run(0.3);
    EXPECT_FALSE(At("Popups/NoInternetConnection").ActiveSelf());
    // Showing the pop-up again after it was hidden also proves that the first dismissal left it
    // usable.
    Connection().HandleConnectionFailed();
    Run(0.3);
    At("Popups/NoInternetConnection/Window/Close").GetComponent<Common::MyButton>()->OnClick.Invoke();
    Run(0.3);
    EXPECT_FALSE(At("Popups/NoInternetConnection").ActiveSelf());
}

TEST_F(InternetConnectionLogicTest, ConnectingIndicatorFollowsItsRequests) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork);
    Connection().ShowConnectionView();
    Frame();
    EXPECT_TRUE(At("Popups/Connecting").ActiveSelf());
    Connection().HideConnectionView();
    Run(0.3);
    EXPECT_FALSE(At("Popups/Connecting").ActiveSelf());
}

TEST_F(InternetConnectionLogicTest, PlayerIdCommandAnswersTheCloudIdAndCopiesIt) {
    Start(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The id is set without reporting the account as initialised, so the command depends on the id
    // alone.
    Cloud().SetUserID("5EEDC0FFEE");
    std::string reply;
    ASSERT_TRUE(engine.Console().Run("player_id", reply));
    EXPECT_EQ(reply, "5EEDC0FFEE");
    EXPECT_EQ(engine.GetDevice().GetClipboard(), "5EEDC0FFEE");
}

} // namespace
