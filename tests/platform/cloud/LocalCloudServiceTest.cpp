/*
 * Drives the local cloud service through its public calls: logins, user data, currency, outages,
 * reply delays, and what happens when it is destroyed or finds a broken file. Login, Update and
 * Read go through Await, which checks that nothing is answered inside the call, lets the services
 * finish their work and ticks the engine once to deliver the answer. Tests about threads and order
 * use HoldCalls to collect the work and decide when it runs. Several services over one folder act
 * as other devices or later starts, and a CloudStore opened directly on the folder shows what was
 * really written.
 */
#include "CloudTestSupport.h"

#include "platform/cloud/CloudStore.h"
#include "platform/core/Log.h"

#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>
#include <vector>

using namespace platform;
using namespace cloudtest;

namespace {

// A file that cannot be opened gives an empty string, so a caller searching the content has to
// check first that there is some.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds control over when and on which thread the calls' work runs, which CloudTest leaves to the
// engine's pool.
class LocalCloudServiceTest : public CloudTest {
protected:
    // Keeps the calls' work for the test to run (on a thread of its own, or never).
    void HoldCalls(LocalCloudService& cloud) {
        // A job the pool was given for earlier calls would take later ones too: it ends first.
        engine.Pool().WaitIdle();
        // The list has no lock, so the calls that fill it are made on the test's own thread.
        cloud.SetCallRunner([this](std::function<void()> job) { held.push_back(std::move(job)); });
    }
    // The jobs move into the thread, which is joined before returning, so the caller can check
    // their effects at once. The clear is needed because a moved-from vector is not guaranteed to
    // be empty.
    void RunHeldOnAnotherThread() {
        std::thread worker([jobs = std::move(held)] {
            for (const auto& job : jobs)
                job();
        });
        worker.join();
        held.clear();
    }
    // Reads through a store of its own, past the service, so a test sees what is in the folder
    // even while the service has not answered yet.
    std::optional<std::string> StoredValue(const std::string& player, const std::string& key) {
        CloudStore store(folder.string());
        const auto record = store.ReadUserDataKey(player, key);
        return record ? std::optional<std::string>(record->value) : std::nullopt;
    }

    // Belongs to the fixture and not to a service, so a job can still be run after its service has
    // been destroyed.
    std::vector<std::function<void()>> held;
};

} // namespace

TEST_F(LocalCloudServiceTest, LoginCreatesAnAccountOnceAndTheSameSecretFindsItAgain) {
    auto& cloud = NewService();
    EXPECT_FALSE(cloud.IsClientLoggedIn());
    const auto first = Login(cloud, "install-1", "secret-1");
    ASSERT_TRUE(first.Ok());
    EXPECT_TRUE(first.value.newlyCreated);
    EXPECT_FALSE(first.value.playerId.empty());
    EXPECT_TRUE(cloud.IsClientLoggedIn());

    // The first service stays valid: the fixture holds its services by pointer, so adding one does
    // not move the others.
    auto& later = NewService();
    const auto again = Login(later, "install-1", "secret-1");
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.value.newlyCreated);
    EXPECT_EQ(again.value.playerId, first.value.playerId);
}

TEST_F(LocalCloudServiceTest, LoginRefusesAWrongSecretAndAnUnknownIdWithoutCreateAccount) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "secret-1").Ok());

    auto& other = NewService();
    struct Case {
        const char* id;
        const char* secret;
        bool create;
        CloudErrorCode code;
    };
    // The account install-1 exists by now. Asking to create an account must not get round its
    // wrong secret, and an empty id or secret is refused as an argument before it counts as a
    // wrong login.
    const Case cases[] = {
        {"install-1", "not-the-secret", true, CloudErrorCode::InvalidCredentials},
        {"install-1", "", true, CloudErrorCode::InvalidArguments},
        {"", "secret-1", true, CloudErrorCode::InvalidArguments},
        {"install-2", "secret-2", false, CloudErrorCode::AccountNotFound},
    };
    for (const auto& c : cases) {
        const auto answer = Login(other, c.id, c.secret, c.create);
        EXPECT_EQ(CodeOf(answer.error), c.code) << c.id << " / " << c.secret;
        EXPECT_FALSE(other.IsClientLoggedIn());
    }
}

TEST_F(LocalCloudServiceTest, KeepsOnlyASaltedHashOfTheSecret) {
    auto& a = NewService(false);
    auto& b = NewService(false);
    const std::string secret = "0123456789abcdef-the-install-secret";
    ASSERT_TRUE(Login(a, "install-1", secret).Ok());
    ASSERT_TRUE(Login(b, "install-2", secret).Ok());
    // The services go first, so their stores are closed when the raw bytes of the file are read.
    services.clear();
    const std::string file = ReadAll(folder / CloudStore::FileName);
    // Without this check an empty or unread file would pass the search below, since nothing is
    // found in it either.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.find(secret), std::string::npos);

    CloudStore store(folder.string());
    const auto one = store.FindDevice("install-1");
    const auto two = store.FindDevice("install-2");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one->secret.salt, two->secret.salt);
    EXPECT_NE(one->secret.hash, two->secret.hash) << "the same secret hashes differently under each salt";
}

TEST_F(LocalCloudServiceTest, CallsBeforeALoginAreRefused) {
    auto& cloud = NewService();
    // CodeOf gives code 0 when there is no error, so a call that succeeded here would show up as a
    // wrong code.
    EXPECT_EQ(CodeOf(Read(cloud).error), CloudErrorCode::NotLoggedIn);
    EXPECT_EQ(CodeOf(Update(cloud, {{"UserData", "x"}}).error), CloudErrorCode::NotLoggedIn);
    EXPECT_EQ(CodeOf(Await<CloudInventory>([&](auto done) { cloud.GetUserInventory(done); }).error),
              CloudErrorCode::NotLoggedIn);
}

TEST_F(LocalCloudServiceTest, UserDataRoundTripsWithTheTimeOfEachKeysLastWrite) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    // Taken before the call because Await ends with a tick of the manual clock; a time read
    // afterwards would be later than the one stored.
    const int64_t firstWrite = engine.Clock().UtcNowTicks();
    ASSERT_TRUE(Update(cloud, {{"UserData", "{\"level\":3}"}, {"Note", "first"}}).Ok());
    engine.Manual()->AdvanceSeconds(60);
    const int64_t secondWrite = engine.Clock().UtcNowTicks();
    // Only Note is sent, so UserData has to keep both its value and the time of the first write:
    // an update merges keys and does not replace the whole set.
    ASSERT_TRUE(Update(cloud, {{"Note", "second"}}).Ok());

    const auto data = Read(cloud);
    ASSERT_TRUE(data.Ok());
    ASSERT_EQ(data.value.size(), 2u);
    EXPECT_EQ(data.value.at("UserData").value, "{\"level\":3}");
    EXPECT_EQ(data.value.at("UserData").lastUpdated, firstWrite);
    EXPECT_EQ(data.value.at("Note").value, "second");
    EXPECT_EQ(data.value.at("Note").lastUpdated, secondWrite);

    // A key that does not exist is left out of the answer and is not an error.
    const auto some = Await<CloudUserData>([&](auto done) { cloud.GetUserDataKeys({"Note", "Absent"}, done); });
    ASSERT_TRUE(some.Ok());
    ASSERT_EQ(some.value.size(), 1u);
    EXPECT_EQ(some.value.at("Note").value, "second");
    EXPECT_EQ(some.value.at("Note").lastUpdated, secondWrite);
    // An empty list asks for no keys, not for all of them.
    const auto none = Await<CloudUserData>([&](auto done) { cloud.GetUserDataKeys({}, done); });
    ASSERT_TRUE(none.Ok());
    EXPECT_TRUE(none.value.empty());
}

TEST_F(LocalCloudServiceTest, ACallReturnsAtOnceAndItsWorkRunsElsewhereAfterTheCallsBeforeIt) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    HoldCalls(cloud);
    std::vector<std::string> answers;
    const auto noteWrite = [&](const char* name) {
        return [&answers, name](const CloudResult<CloudNothing>& r) {
            answers.push_back(std::string(name) + (r.Ok() ? " stored" : " failed"));
        };
    };
    cloud.UpdateUserData({{"Note", "first"}}, noteWrite("first"));
    cloud.UpdateUserData({{"Note", "second"}}, noteWrite("second"));
    cloud.GetUserData([&](const CloudResult<CloudUserData>& r) {
        answers.push_back(r.Ok() ? "read " + r.value.at("Note").value : "read failed");
    });
    // Refused in the call, and still answered after the calls before it.
    cloud.SetOffline(true);
    cloud.UpdateUserData({{"Note", "offline"}}, noteWrite("offline"));
    // Back online before any of the work has run, so the last call can fail only if the refusal
    // was settled when it was made.
    cloud.SetOffline(false);

    EXPECT_EQ(held.size(), 1u) << "one job does the calls in turn";
    // A plain tick instead of Frame, which would call WaitForCalls and do the held work right
    // here.
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(StoredValue(player, "Note")) << "nothing is written inside the call";

    RunHeldOnAnotherThread();
    EXPECT_EQ(StoredValue(player, "Note"), "second");
    EXPECT_TRUE(answers.empty()) << "answers come on the main thread only";
    engine.Tick(1.0 / 60);
    // The answers keep the order of the calls: the offline one was decided first of all and still
    // comes last.
    EXPECT_EQ(answers, (std::vector<std::string>{"first stored", "second stored", "read second", "offline failed"}));
}

TEST_F(LocalCloudServiceTest, WaitForCallsDoesTheWorkNoWorkerHasTaken) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    HoldCalls(cloud);
    int answers = 0;
    // Adds 1 only for a successful answer, so the counts below also check that the write went
    // well.
    cloud.UpdateUserData({{"Note", "kept"}}, [&](const CloudResult<CloudNothing>& r) { answers += r.Ok(); });
    // The runner has only put the job aside, so the work can be done by nobody but this call.
    cloud.WaitForCalls();
    EXPECT_EQ(StoredValue(player, "Note"), "kept");
    EXPECT_EQ(answers, 0) << "the answer still comes in a frame";
    engine.Tick(1.0 / 60);
    EXPECT_EQ(answers, 1);
    RunHeldOnAnotherThread(); // the job the runner was given finds nothing left to do
    engine.Tick(1.0 / 60);
    EXPECT_EQ(answers, 1);
}

TEST_F(LocalCloudServiceTest, RefusesClientWritesToServerOwnedKeysAndWritesNothingOfThatRequest) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    // Each request pairs a key the client may write with one it may not. The read after the loop
    // finds neither, so the allowed half was not stored on its own.
    for (const char* key : {"Currency", "Box"}) {
        const auto answer = Update(cloud, {{"UserData", "save"}, {key, "Coins_999999"}});
        ASSERT_EQ(CodeOf(answer.error), CloudErrorCode::KeyNotWritable) << key;
        EXPECT_NE(answer.error->message.find(key), std::string::npos);
    }
    EXPECT_TRUE(Read(cloud).value.empty());
}

TEST_F(LocalCloudServiceTest, TwoInstallsOverOneCloudFolderAreTwoDevicesOfOnePlayer) {
    auto& phone = NewService();
    auto& tablet = NewService();
    // The ids and secrets differ, yet the second login joins the player the first one made, so
    // only the first reports a new account.
    const auto a = Login(phone, "phone", "phone-secret");
    const auto b = Login(tablet, "tablet", "tablet-secret");
    ASSERT_TRUE(a.Ok() && b.Ok());
    EXPECT_TRUE(a.value.newlyCreated);
    EXPECT_FALSE(b.value.newlyCreated);
    EXPECT_EQ(a.value.playerId, b.value.playerId);

    ASSERT_TRUE(Update(phone, {{"UserData", "from the phone"}}).Ok());
    EXPECT_EQ(Read(tablet).value.at("UserData").value, "from the phone");
    ASSERT_TRUE(Update(tablet, {{"UserData", "from the tablet"}}).Ok());
    EXPECT_EQ(Read(phone).value.at("UserData").value, "from the tablet");
}

TEST_F(LocalCloudServiceTest, CurrencyChangesStayWithinTheirBounds) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    auto add = [&](const std::string& code, int32_t amount) {
        return Await<CloudCurrencyChange>([&](auto done) { cloud.AddUserVirtualCurrency(code, amount, done); });
    };
    auto subtract = [&](const std::string& code, int32_t amount) {
        return Await<CloudCurrencyChange>([&](auto done) { cloud.SubtractUserVirtualCurrency(code, amount, done); });
    };
    // The change in the answer is signed: 100 less 30 leaves a balance of 70 and a change of -30.
    EXPECT_EQ(add("GL", 100).value.balance, 100);
    const auto spent = subtract("GL", 30);
    EXPECT_EQ(spent.value.balance, 70);
    EXPECT_EQ(spent.value.change, -30);

    // The calls run in this order while the array is being built. The first asks for one more than
    // the 70 available, and since none of them may change anything, the inventory at the end still
    // shows 70.
    const std::pair<CloudResult<CloudCurrencyChange>, CloudErrorCode> refusals[] = {
        {subtract("GL", 71), CloudErrorCode::InsufficientFunds},
        {add("GL", 0), CloudErrorCode::AmountOutOfRange},
        {add("GL", -5), CloudErrorCode::AmountOutOfRange},
        {subtract("GL", -5), CloudErrorCode::AmountOutOfRange},
        {add("GL", MaxCurrencyChange + 1), CloudErrorCode::AmountOutOfRange},
        {add("gl", 1), CloudErrorCode::InvalidCurrency},
        {add("GLD", 1), CloudErrorCode::InvalidCurrency},
    };
    for (const auto& [answer, code] : refusals)
        EXPECT_EQ(CodeOf(answer.error), code);

    {
        // Written straight into the store to stand 10 below the limit: adding 11 would pass it by
        // one and is refused, adding 10 lands exactly on it.
        CloudStore store(folder.string());
        ASSERT_TRUE(store.WriteBalance(cloud.PlayerId(), "EM", MaxCurrencyBalance - 10));
    }
    EXPECT_EQ(CodeOf(add("EM", 11).error), CloudErrorCode::BalanceLimitExceeded);
    EXPECT_EQ(add("EM", 10).value.balance, MaxCurrencyBalance);

    const auto inventory = Await<CloudInventory>([&](auto done) { cloud.GetUserInventory(done); });
    // The refused codes must not have left entries of their own, so only the two real currencies
    // appear.
    EXPECT_EQ(inventory.value.virtualCurrency,
              (std::map<std::string, int32_t>{{"EM", MaxCurrencyBalance}, {"GL", 70}}));
}

TEST_F(LocalCloudServiceTest, OfflineEveryCallFailsAsWithoutAConnection) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    // Makes the calls anew each time it is used, so the same list is checked under both ways of
    // being offline.
    auto everyCall = [&] {
        return std::vector<std::optional<CloudError>>{
            Login(cloud, "install-1", "s").error,
            Read(cloud).error,
            Update(cloud, {{"UserData", "x"}}).error,
            Await<CloudInventory>([&](auto done) { cloud.GetUserInventory(done); }).error,
            Await<CloudCurrencyChange>([&](auto done) { cloud.AddUserVirtualCurrency("GL", 1, done); }).error,
            Await<nlohmann::json>([&](auto done) { cloud.ExecuteCloudScript("ConsumeGrant", {}, done); }).error,
        };
    };
    cloud.SetOffline(true);
    for (const auto& error : everyCall())
        EXPECT_EQ(CodeOf(error), CloudErrorCode::ConnectionError);
    cloud.SetOffline(false);
    // This time the service's own switch is off and the device reports no network, which has to
    // have the same effect.
    engine.GetDevice().reachability = NetworkReachability::NotReachable;
    for (const auto& error : everyCall())
        EXPECT_EQ(CodeOf(error), CloudErrorCode::ConnectionError);
    // Mobile data counts as a connection. The read works without a new login, so the failed logins
    // above did not sign the player out.
    engine.GetDevice().reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_TRUE(Read(cloud).Ok());
    EXPECT_TRUE(Read(cloud).value.empty()) << "the refused write never happened";
}

TEST_F(LocalCloudServiceTest, FailNextCallsFailsExactlyThatManyWithTheGivenError) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    // The update and the first read use up the two failures, so the third call goes through and
    // finds nothing stored.
    cloud.FailNextCalls(2, {CloudErrorCode::ServiceUnavailable, "planned outage"});
    const auto first = Update(cloud, {{"UserData", "lost"}});
    ASSERT_FALSE(first.Ok());
    EXPECT_EQ(first.error->code, CloudErrorCode::ServiceUnavailable);
    EXPECT_EQ(first.error->message, "planned outage");
    EXPECT_FALSE(Read(cloud).Ok());
    const auto third = Read(cloud);
    ASSERT_TRUE(third.Ok());
    EXPECT_TRUE(third.value.empty()) << "a failed call changes nothing";
}

TEST_F(LocalCloudServiceTest, DelayedAnswersComeOnlyAfterTheFramesOrSecondsOnTheEngineClock) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    int answers = 0;
    auto count = [&](const CloudResult<CloudUserData>&) { ++answers; };

    // The delay comes on top of the frame an answer takes anyway: with 3 frames nothing arrives in
    // the first three, and the answer comes in the fourth.
    cloud.SetReplyDelay({3, 0});
    cloud.GetUserData(count);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(answers, 0) << "frame " << i + 1;
    }
    Frame();
    EXPECT_EQ(answers, 1);

    // Now the delay is in seconds of the engine clock: 1.0 + 0.9 is still short of 2.0, and the
    // next 0.2 takes it past.
    cloud.SetReplyDelay({0, 2.0});
    cloud.GetUserData(count);
    Frame(1.0);
    Frame(0.9);
    EXPECT_EQ(answers, 1);
    Frame(0.2);
    EXPECT_EQ(answers, 2);
}

TEST_F(LocalCloudServiceTest, AnswersStillOnTheirWayWhenTheServiceGoesAwayAreDropped) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    cloud.SetReplyDelay({2, 0});
    bool answered = false;
    cloud.GetUserData([&](const CloudResult<CloudUserData>&) { answered = true; });
    // Destroys the service while the answer is waiting for its two frames; the reference to it
    // must not be used from here on.
    services.clear();
    // Four frames are more than the delay needs, so an answer that had survived would have come by
    // now.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(answered);
}

TEST_F(LocalCloudServiceTest, AServiceGoingAwayFirstWritesWhatItWasAskedTo) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    HoldCalls(cloud);
    bool answered = false;
    cloud.UpdateUserData({{"UserData", "progress"}}, [&](const CloudResult<CloudNothing>&) { answered = true; });
    // Nobody has run the held job, so the service must do the write itself while it is being
    // destroyed. The answer, unlike the write, is dropped.
    services.clear();
    EXPECT_EQ(StoredValue(player, "UserData"), "progress");
    RunHeldOnAnotherThread(); // after the service: nothing left, nothing touched
    Frame();
    EXPECT_FALSE(answered);
}

TEST_F(LocalCloudServiceTest, AnUnreadableCloudFileIsLoggedLeftAloneAndEveryCallFails) {
    std::filesystem::create_directories(folder);
    const std::string garbage(4096, 'x');
    // The stream is a temporary and closes at the end of the statement, so all the bytes are in
    // the file before the service opens it.
    std::ofstream(folder / CloudStore::FileName, std::ios::binary) << garbage;

    // Capturing starts before the service exists, since the error is logged as soon as the store
    // is opened.
    LogCapture log;
    auto& cloud = NewService();
    cloud.WaitForCalls(); // the store is opened as the service's first work
    EXPECT_TRUE(log.Has(LogLevel::Error, "not a usable cloud store"));
    EXPECT_EQ(CodeOf(Login(cloud, "install-1", "s").error), CloudErrorCode::ServiceUnavailable);
    // Byte for byte the same, so the file was neither repaired nor replaced by a fresh store, even
    // after a login was tried.
    EXPECT_EQ(ReadAll(folder / CloudStore::FileName), garbage);
}

TEST_F(LocalCloudServiceTest, TheStoreOpensInTheFirstWorkAndAFreshAndAUsedFolderAnswerAlike) {
    // Every worker of the engine's pool waits here, so no call's work runs until the test lets it.
    std::promise<void> release;
    // Shared, because several jobs wait for the one release, each with its own copy of the future.
    std::shared_future<void> released = release.get_future().share();
    // One waiting job for each worker of a default engine; with fewer, a free worker could open
    // the store and make the check below depend on timing.
    for (int i = 0; i < platform::EngineOptions{}.workerThreads; ++i)
        engine.Pool().Queue([released] { released.wait(); });

    auto& fresh = NewService();
    EXPECT_FALSE(std::filesystem::exists(folder / CloudStore::FileName)) << "the constructor made the store";
    // Lets the pool's workers go on, so from here the calls are handled as usual.
    release.set_value();
    const auto first = Login(fresh, "install-1", "secret-1");
    ASSERT_TRUE(first.Ok());
    EXPECT_TRUE(first.value.newlyCreated);
    ASSERT_TRUE(Update(fresh, {{"UserData", "progress"}}).Ok());
    // Closes the first service before the next one opens the folder, so what that one finds comes
    // from disk. The answer in first is a copy and stays usable.
    services.clear();
    ASSERT_TRUE(std::filesystem::exists(folder / CloudStore::FileName));

    auto& used = NewService();
    const auto again = Login(used, "install-1", "secret-1");
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.value.newlyCreated);
    EXPECT_EQ(again.value.playerId, first.value.playerId);
    const auto data = Read(used);
    ASSERT_TRUE(data.Ok());
    ASSERT_EQ(data.value.count("UserData"), 1u);
    EXPECT_EQ(data.value.at("UserData").value, "progress");
}
