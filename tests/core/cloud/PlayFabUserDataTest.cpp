// The player's cloud user data: the cache and when it can be read, writes batched per frame that carry
// only the keys written, their results, and the server's gifts taken exactly once.

#include "CloudAccountTestSupport.h"

#include "core/cloud/PlayFabUserDataFeature.h"

#include "platform/cloud/CloudStore.h"

#include <gtest/gtest.h>

using namespace cloudaccounttest;
using platform::LogLevel;
using PlayFab::EnumPlayFabRequestResult;
using PlayFab::PlayFabStatus;
using PlayFab::UserDataMap;

namespace {

class PlayFabUserData : public CloudAccountTest {
protected:
    PlayFab::PlayFabUserDataFeature& UserData() { return *playFab->UserData; }

    // Writes and collects the results as they come.
    void Write(const std::string& key, const platform::CloudText& value) {
        // Results are collected in the order the answers arrive, one for each write, even where
        // several writes go out in one update.
        UserData().ModifyUserDataOnServer(key, value, [this](EnumPlayFabRequestResult r) { results.push_back(r); });
    }
    // Reads the cloud's own record, past the game's cache. "<absent>" keeps a missing key apart
    // from one that holds an empty text.
    std::string CloudValue(const std::string& key) {
        auto record = BackOffice()->ReadKey(cloud->service.PlayerId(), key);
        return record ? record->value : "<absent>";
    }
    // Tells three states apart: no cache to read, a cache without the key, and the cached value.
    // Reading before the account has started also logs a warning.
    std::string Cached(const std::string& key) {
        const UserDataMap* data = UserData().GetUserDataFromServer();
        if (!data)
            return "<no cache>";
        auto it = data->find(key);
        return it == data->end() ? "<absent>" : it->second.str();
    }
    // Writes any key so the cache is read back from the cloud, and waits for that.
    void RefreshCache() {
        // The read-back follows a stored update, so writing an unrelated key is enough to cause
        // one. The write adds an entry to `results` and one to the cloud's updates; a test that
        // counts either has to clear them or allow for it.
        const int reads = cloud->Count("GetUserData");
        Write("Refresh", "1");
        ASSERT_TRUE(RunUntil([&] { return cloud->Count("GetUserData") > reads; }));
        // The read has only been asked for at this point; one more frame lets its reply reach the
        // cache.
        Frame();
    }

    std::vector<EnumPlayFabRequestResult> results;
};

TEST_F(PlayFabUserData, IsReadFromTheCacheOnlyOnceTheAccountHasStarted) {
    Start();
    // Null rather than an empty map, so callers must check before using it.
    EXPECT_EQ(UserData().GetUserDataFromServer(), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "PlayFab was not initialized!"));
    ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    ASSERT_NE(UserData().GetUserDataFromServer(), nullptr);

    // The cloud's data as it was at the start: a save written by another device earlier.
    playFab->EnableDataEdit();
    Write("UserData", "{\"saveTime\":1}");
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // Starts on another device folder, so the value seen below can only have come from the cloud.
    Restart("second-device");
    // This answer leads to a Disabled account, as the next line checks. The cache is still filled
    // from the cloud in that state.
    web->AnswerCountry("BR");
    ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Disabled);
    EXPECT_EQ(Cached("UserData"), "{\"saveTime\":1}") << "a disabled account still shows its cache";
}

TEST_F(PlayFabUserData, WritesOfOneFrameGoOutAsOneUpdateOfTheWrittenKeys) {
    StartInitialized();
    auto office = BackOffice();
    // The office's grants answer with something that is true on failure, so ASSERT_FALSE means the
    // gift was left.
    ASSERT_FALSE(office->GrantCurrency(cloud->service.PlayerId(), "Coins", 500));
    RefreshCache();
    ASSERT_EQ(Cached("Currency"), "Coins_500");
    // Drops the traces of the refresh, so that the update and the three results below belong to
    // this test's writes.
    cloud->updates.clear();
    cloud->sharedUpdates.clear();
    results.clear();
    // A gift left after the cache was filled must survive the writes.
    ASSERT_FALSE(office->GrantCurrency(cloud->service.PlayerId(), "Emeralds", 5));

    // Kept in a variable so that its shared text can be compared with the one in the cache and the
    // one in the request.
    const platform::CloudText save2("save 2");
    Write("UserData", "save");
    Write("Settings", "on");
    // The second write of a key in the same frame replaces the first: "save" never goes out, but
    // its writer still gets a result.
    Write("UserData", save2);
    EXPECT_EQ(Cached("UserData"), "save 2") << "the cache changes at once";
    EXPECT_EQ(UserData().GetUserDataFromServer()->at("UserData").Shared(), save2.Shared())
        << "the cache shares the written text";
    EXPECT_TRUE(cloud->updates.empty()) << "sent at the next fixed step, not inside the write";

    // Three writes, three results, and only one update behind them.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    ASSERT_EQ(cloud->updates.size(), 1u);
    // The Currency key must not be in the update. The cache still says "Coins_500", and sending
    // that would wipe out the five Emeralds left since.
    EXPECT_EQ(cloud->updates[0], (std::map<std::string, std::string>{{"Settings", "on"}, {"UserData", "save 2"}}));
    EXPECT_EQ(cloud->sharedUpdates[0].at("UserData").Shared(), save2.Shared()) << "the request shares it too";
    EXPECT_EQ(results, std::vector<EnumPlayFabRequestResult>(3, EnumPlayFabRequestResult::Completed));
    EXPECT_EQ(CloudValue("UserData"), "save 2");
    EXPECT_EQ(CloudValue("Currency"), "Coins_500,Emeralds_5");
    // The results come with the stored write and the read-back follows it, so the cache needs a
    // little longer to show the new gift.
    Frames(2);
    EXPECT_EQ(Cached("Currency"), "Coins_500,Emeralds_5") << "read back after the write";
}

TEST_F(PlayFabUserData, TheReadBackAfterAWriteLeavesOutTheKeysTheWriteCarried) {
    StartInitialized();
    const std::string player = cloud->service.PlayerId();
    // Makes Settings a key this device knows, so that later read-backs ask for it.
    Write("Settings", "on");
    ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
    Frames(2);
    // Meanwhile another device changes a key this one knows, and the back office leaves a gift.
    {
        // The block closes the second connection to the store as soon as its one write is done.
        platform::CloudStore store(CloudDir());
        ASSERT_TRUE(store.WriteUserDataKey(player, "Settings", "off", 0));
    }
    ASSERT_FALSE(BackOffice()->GrantBox(player, 12, "Main", "Apple"));
    // From here on only the read-back of the next write is recorded.
    cloud->keyReads.clear();

    const std::string save(200'000, 's');
    Write("UserData", save);
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    Frames(2);
    EXPECT_EQ(results.back(), EnumPlayFabRequestResult::Completed);
    ASSERT_EQ(cloud->keyReads.size(), 1u);
    // The read asks for the two gift keys and the other known key. Currency is asked for although
    // nobody left any, because a gift can appear at any time.
    EXPECT_EQ(cloud->keyReads[0], (std::vector<std::string>{"Box", "Currency", "Settings"}))
        << "the save text just written is not read back";
    // This device has no write of Settings waiting, so the other device's newer value replaces the
    // cached "on".
    EXPECT_EQ(Cached("Settings"), "off");
    EXPECT_EQ(Cached("Box"), "12-Main-Apple");
    EXPECT_EQ(Cached("Currency"), "<absent>");
    EXPECT_EQ(Cached("UserData"), save);
    EXPECT_EQ(CloudValue("UserData"), save);
}

TEST_F(PlayFabUserData, WritesThatCannotBeMadeFailAtOnceAndLeaveTheCache) {
    struct Case {
        const char* name;
        const char* key;
        bool initialize;
        bool enableEdit;
        LogLevel level;
        const char* logged; // nullptr: nothing of this write is logged
    };
    // The rows cover the separate reasons for refusing a write: the account's state, edits not
    // being enabled, keys that belong to the server, and a key that is no key. Only the second is
    // refused without a log entry.
    const Case cases[] = {
        {"before the start", "UserData", false, true, LogLevel::Warning, "PlayFab was not initialized"},
        {"edits not enabled", "UserData", true, false, LogLevel::Warning, nullptr},
        {"server gifts", "Currency", true, true, LogLevel::Error, "is written by the server only"},
        {"server boxes", "Box", true, true, LogLevel::Error, "is written by the server only"},
        {"no key", "", true, true, LogLevel::Error, "cannot be empty"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Device folders device-1 to device-5, so that nothing one case keeps on its device
        // reaches the next.
        Start("device-" + std::to_string(++run));
        if (c.initialize) {
            ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
        }
        if (c.enableEdit)
            playFab->EnableDataEdit();
        // Cleared after the start, so that only what the write itself logs is counted.
        log.Clear();
        results.clear();

        Write(c.key, "value");
        // No frame has run, so the failure is answered inside the call.
        EXPECT_EQ(results, std::vector<EnumPlayFabRequestResult>{EnumPlayFabRequestResult::Failed});
        // Gives an update that was queued by mistake the time to go out before the count is
        // checked.
        Frames(3);
        EXPECT_EQ(cloud->Count("UpdateUserData"), 0);
        // Before the start there is no cache to look in, so the check applies only to the cases
        // that initialize.
        if (c.initialize) {
            EXPECT_EQ(Cached(c.key), "<absent>");
        }
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.level, c.logged));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
        }
    }
}

TEST_F(PlayFabUserData, AFailedUpdateFailsItsWritesAndItsKeysGoOutWithTheNextUpdate) {
    StartInitialized();
    cloud->failNext["UpdateUserData"] = 1;
    Write("UserData", "first");
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<EnumPlayFabRequestResult>{EnumPlayFabRequestResult::Failed});
    EXPECT_TRUE(log.Has(LogLevel::Error, "the user data could not be written"));
    // The cache runs ahead of the cloud after a failure: it keeps the written value, and the key
    // stays due for sending.
    EXPECT_EQ(Cached("UserData"), "first");
    EXPECT_EQ(CloudValue("UserData"), "<absent>");

    Write("Settings", "on");
    // Two results in all: the first write has had its Failed and gets no second answer, although
    // its value is stored with this update.
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results.back(), EnumPlayFabRequestResult::Completed);
    // Settings was the only key written since, and the failed UserData travels with it.
    EXPECT_EQ(cloud->updates.back(), (std::map<std::string, std::string>{{"Settings", "on"}, {"UserData", "first"}}));
    EXPECT_EQ(CloudValue("UserData"), "first");
}

TEST_F(PlayFabUserData, AStoredWriteIsReportedCompletedEvenWhenTheCacheCannotBeReadBack) {
    StartInitialized();
    // Set after the start, so that it hits the read-back and not the read that first fills the
    // cache.
    cloud->failNext["GetUserData"] = 1;
    Write("UserData", "save");
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The result tells whether the value is stored. The read-back fails later and must not turn it
    // into a failure, or the caller would write again for nothing.
    EXPECT_EQ(results, std::vector<EnumPlayFabRequestResult>{EnumPlayFabRequestResult::Completed});
    Frames(2);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "could not be read back"));
    // A failed read-back leaves the cache as the write made it.
    EXPECT_EQ(Cached("UserData"), "save");
}

TEST_F(PlayFabUserData, AWriteNotYetStoredKeepsItsValueWhenTheCacheIsReadBack) {
    StartInitialized();
    // Slower replies open a gap between a request and its answer, in which the second write can
    // overtake the read-back.
    cloud->service.SetReplyDelay({3, 0});
    Write("UserData", "first");
    // The first write is stored and the cache is being read back (the cloud still answers "first")...
    ASSERT_TRUE(RunUntil([&] { return cloud->Count("GetUserData") == 2; }));
    // ...when a second write goes out and fails.
    cloud->failNext["UpdateUserData"] = 1;
    Write("UserData", "second");
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results.back(), EnumPlayFabRequestResult::Failed);
    // By now the late read-back with "first" has arrived. If it replaced the cached value, the
    // unsent "second" would be lost, since the next update takes its text from what the device
    // holds.
    Frames(6);
    EXPECT_EQ(Cached("UserData"), "second");

    Write("Settings", "on");
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results.back(), EnumPlayFabRequestResult::Completed);
    // The write of Settings carried the value of the failed write along with it.
    EXPECT_EQ(CloudValue("UserData"), "second");
}

TEST_F(PlayFabUserData, ServerGiftsAreTakenExactlyOnce) {
    StartInitialized();
    const std::string player = cloud->service.PlayerId();
    auto office = BackOffice();
    ASSERT_FALSE(office->GrantCurrency(player, "Coins", 500));
    RefreshCache();
    const std::string read = Cached("Currency");
    ASSERT_EQ(read, "Coins_500");
    // Granted after the read: not the reader's to take yet.
    ASSERT_FALSE(office->GrantCurrency(player, "Emeralds", 5));

    // Waits for the answer and checks that it came once. A missing answer becomes Invalid, which
    // no call here expects.
    const auto take = [&](const std::string& key, const std::string& value) {
        std::vector<EnumPlayFabRequestResult> answers;
        UserData().ConsumeServerGrant(key, value, std::string(),
                                      [&](EnumPlayFabRequestResult r) { answers.push_back(r); });
        EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? EnumPlayFabRequestResult::Invalid : answers[0];
    };
    // The take names the gifts the game has read, and only those are removed:
    // "Coins_500,Emeralds_5" less "Coins_500" leaves "Emeralds_5". Emptying the whole key would
    // lose the gift granted since the read.
    EXPECT_EQ(take("Currency", read), EnumPlayFabRequestResult::Completed);
    EXPECT_EQ(CloudValue("Currency"), "Emeralds_5");
    EXPECT_EQ(Cached("Currency"), "Emeralds_5");
    // The same gifts asked for again are gone. The separate result lets a caller tell this from a
    // take that removed something, so that it does not credit them twice.
    EXPECT_EQ(take("Currency", read), EnumPlayFabRequestResult::CompletedWithoutResult) << "already taken";
    EXPECT_EQ(CloudValue("Currency"), "Emeralds_5");

    ASSERT_FALSE(office->GrantBox(player, 12, "Main", "Apple"));
    EXPECT_EQ(take("Box", "12-Main-Apple"), EnumPlayFabRequestResult::Completed);
    EXPECT_EQ(CloudValue("Box"), "");

    // Only the keys for server gifts can be taken from; an ordinary key is refused with an error.
    EXPECT_EQ(take("UserData", "x"), EnumPlayFabRequestResult::Failed);
    EXPECT_TRUE(log.Has(LogLevel::Error, "holds no server gifts"));
    // Takes go through a cloud script, so that is the call to fail here.
    cloud->failNext["ExecuteCloudScript:ConsumeGrant"] = 1;
    EXPECT_EQ(take("Currency", "Emeralds_5"), EnumPlayFabRequestResult::Failed);
    EXPECT_EQ(CloudValue("Currency"), "Emeralds_5") << "nothing taken on a failure";
    EXPECT_EQ(cloud->Count("UpdateUserData"), 1) << "only the refresh write; gifts are never written by the game";
}

TEST_F(PlayFabUserData, AClaimedTakeIsAnsweredCompletedAgainAndAClaimThatTookOtherGiftsTakesNothing) {
    StartInitialized();
    const std::string player = cloud->service.PlayerId();
    auto office = BackOffice();
    ASSERT_FALSE(office->GrantCurrency(player, "Coins", 500));
    RefreshCache();
    // Unlike the helper in the test before, this one passes a claim, a name under which the cloud
    // remembers what was taken.
    const auto take = [&](const std::string& value, const std::string& claim) {
        std::vector<EnumPlayFabRequestResult> answers;
        UserData().ConsumeServerGrant("Currency", value, claim,
                                      [&](EnumPlayFabRequestResult r) { answers.push_back(r); });
        EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? EnumPlayFabRequestResult::Invalid : answers[0];
    };
    EXPECT_EQ(take("Coins_500", "install-1"), EnumPlayFabRequestResult::Completed);
    EXPECT_EQ(CloudValue("Currency"), "");
    // The gifts are already gone, yet the claim answers Completed again. A caller that never got
    // the first answer can ask once more under the same claim and learn that the take was its own.
    EXPECT_EQ(take("Coins_500", "install-1"), EnumPlayFabRequestResult::Completed) << "asked again: the same answer";

    ASSERT_FALSE(office->GrantCurrency(player, "Emeralds", 5));
    RefreshCache();
    // A claim stands for the gifts of its first take. Used with others it takes nothing, so new
    // gifts need a new claim, as the take under "install-2" shows.
    EXPECT_EQ(take("Emeralds_5", "install-1"), EnumPlayFabRequestResult::CompletedWithoutResult)
        << "the claim took Coins_500, not these";
    EXPECT_TRUE(log.Has(LogLevel::Error, "took other gifts"));
    // The refusal left the Emeralds in the cloud and in the cache, ready for the take that
    // follows.
    EXPECT_EQ(CloudValue("Currency"), "Emeralds_5");
    EXPECT_EQ(Cached("Currency"), "Emeralds_5");
    EXPECT_EQ(take("Emeralds_5", "install-2"), EnumPlayFabRequestResult::Completed);
    EXPECT_EQ(CloudValue("Currency"), "");
}

} // namespace
