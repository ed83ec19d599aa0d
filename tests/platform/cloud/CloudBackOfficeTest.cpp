/*
 * Checks the side of the local cloud that leaves gifts for players together with the client
 * service that reads and takes them. Both work on the same folder, so what the office grants shows
 * up in the client's next read. Gifts are records such as Coins_500, joined by commas in one text
 * per key, and the client takes them by sending back the text it read to ConsumeGrant. An optional
 * claim lets the same take be asked for again without taking more. Tests log in first, because
 * that creates the player whose id the office needs.
 */
#include "CloudTestSupport.h"

#include "platform/cloud/CloudBackOffice.h"
#include "platform/cloud/CloudFunctions.h"
#include "platform/cloud/CloudStore.h"

#include <sqlite3.h>

#include <string>
#include <vector>

using namespace platform;
using namespace cloudtest;

namespace {

class CloudBackOfficeTest : public CloudTest {
protected:
    // Built on the services' folder and the engine's clock, so its grants are visible to them and
    // stamped with the test's time.
    CloudBackOffice Office() { return CloudBackOffice(folder.string(), engine.Clock()); }

    CloudResult<nlohmann::json> Consume(LocalCloudService& cloud, const std::string& key, const std::string& value) {
        return Await<nlohmann::json>([&](auto done) {
            cloud.ExecuteCloudScript("ConsumeGrant", {{"Key", key}, {"Value", value}}, done);
        });
    }
    // With a claim unless it is empty.
    CloudResult<nlohmann::json> Claim(LocalCloudService& cloud, const std::string& value, const nlohmann::json& claim) {
        nlohmann::json parameter{{"Key", "Currency"}, {"Value", value}};
        // Only an empty text leaves the field out; a number or null is sent as it is, so tests can
        // try wrong types. The type is tested first because get would throw on anything but text.
        if (!claim.is_string() || !claim.get<std::string>().empty())
            parameter["Claim"] = claim;
        return Await<nlohmann::json>([&](auto done) { cloud.ExecuteCloudScript("ConsumeGrant", parameter, done); });
    }
};

} // namespace

TEST_F(CloudBackOfficeTest, GiftsLeftInServerOwnedKeysAreReadByTheClient) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    auto office = Office();
    // Read right before the grants: the exact comparison of time stamps below needs the clock not
    // to move in between.
    const int64_t grantedAt = engine.Clock().UtcNowTicks();
    // The office returns an error or nothing, so false here means the grant succeeded.
    EXPECT_FALSE(office.GrantCurrency(player, "Coins", 500));
    EXPECT_FALSE(office.GrantCurrency(player, "Emeralds", -5));
    EXPECT_FALSE(office.GrantBox(player, 12, "Main", "bread"));

    const auto data = Read(cloud);
    ASSERT_TRUE(data.Ok());
    // A second grant to the same key is appended after a comma, and a negative amount keeps its
    // sign.
    EXPECT_EQ(data.value.at("Currency").value, "Coins_500,Emeralds_-5");
    EXPECT_EQ(data.value.at("Box").value, "12-Main-bread");
    EXPECT_EQ(data.value.at("Box").lastUpdated, grantedAt);
    EXPECT_EQ(office.ReadKey(player, "Currency")->value, "Coins_500,Emeralds_-5");
    EXPECT_FALSE(office.ReadKey(player, "UserData"));
}

TEST_F(CloudBackOfficeTest, RefusesGiftsTheGameCouldNotReadOrForNoPlayer) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    auto office = Office();
    // The calls run while this array is built, and the loop then compares the outcomes.
    // Underscore, hyphen and comma separate fields and records, so a name holding one would be
    // ambiguous: Coins_9 with amount 1 would read Coins_9_1.
    const std::pair<std::optional<CloudError>, CloudErrorCode> refusals[] = {
        {office.GrantCurrency(player, "Coins", 0), CloudErrorCode::AmountOutOfRange},
        {office.GrantCurrency(player, "Coins", MaxCurrencyChange + 1), CloudErrorCode::AmountOutOfRange},
        {office.GrantCurrency(player, "Coins", -MaxCurrencyChange - 1), CloudErrorCode::AmountOutOfRange},
        {office.GrantCurrency(player, "Coins_9", 1), CloudErrorCode::InvalidCurrency},
        {office.GrantCurrency(player, "", 1), CloudErrorCode::InvalidCurrency},
        {office.GrantBox(player, 0, "Main", "bread"), CloudErrorCode::InvalidArguments},
        {office.GrantBox(player, 1, "Main", "bread-2"), CloudErrorCode::InvalidArguments},
        {office.GrantBox(player, 1, "Ma,in", "bread"), CloudErrorCode::InvalidArguments},
        {office.GrantCurrency("NOBODY", "Coins", 1), CloudErrorCode::AccountNotFound},
    };
    for (const auto& [error, code] : refusals)
        EXPECT_EQ(CodeOf(error), code);
    // A refused gift leaves nothing behind, not even an empty key.
    EXPECT_FALSE(office.ReadKey(player, "Currency"));
    EXPECT_FALSE(office.ReadKey(player, "Box"));
}

TEST_F(CloudBackOfficeTest, ConsumingAGrantRemovesOnlyTheRecordsTheClientRead) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    auto office = Office();
    ASSERT_FALSE(office.GrantCurrency(player, "Coins", 100));
    // Taken before the second grant, so it holds only Coins_100 while the key grows to
    // Coins_100,Emeralds_5.
    const std::string read = Read(cloud).value.at("Currency").value;
    ASSERT_FALSE(office.GrantCurrency(player, "Emeralds", 5)) << "a gift arrives while the client applies";

    // A text that matches no whole record is a valid request that takes nothing: the call succeeds
    // and answers Consumed false.
    const auto partial = Consume(cloud, "Currency", "Coins_1");
    ASSERT_TRUE(partial.Ok());
    EXPECT_FALSE(partial.value["Consumed"].get<bool>()) << "Coins_1 is not a whole record of Coins_100";

    const auto consumed = Consume(cloud, "Currency", read);
    ASSERT_TRUE(consumed.Ok());
    EXPECT_TRUE(consumed.value["Consumed"].get<bool>());
    EXPECT_EQ(consumed.value["Left"], "Emeralds_5");
    EXPECT_EQ(office.ReadKey(player, "Currency")->value, "Emeralds_5");

    ASSERT_TRUE(Consume(cloud, "Currency", "Emeralds_5").value["Consumed"].get<bool>());
    // Taking the last record empties the key's text but leaves the key in place.
    EXPECT_EQ(Read(cloud).value.at("Currency").value, "");
}

TEST_F(CloudBackOfficeTest, OnlyTheListedServerFunctionsRunWithTheirParameters) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    const auto unknown = Await<nlohmann::json>([&](auto done) {
        cloud.ExecuteCloudScript("addCoins", {{"CurrencyName", "GL"}, {"CurrencyAmount", 100}}, done);
    });
    EXPECT_EQ(CodeOf(unknown.error), CloudErrorCode::CloudScriptNotFound);
    // The function exists, but UserData is not a key it may take from.
    EXPECT_EQ(CodeOf(Consume(cloud, "UserData", "x").error), CloudErrorCode::InvalidArguments);
    const auto malformed =
        Await<nlohmann::json>([&](auto done) { cloud.ExecuteCloudScript("ConsumeGrant", "Currency", done); });
    EXPECT_EQ(CodeOf(malformed.error), CloudErrorCode::InvalidArguments);
}

TEST_F(CloudBackOfficeTest, InAFolderOfManyPlayersASecondDeviceJoinsThroughALink) {
    auto& phone = NewService(false);
    auto& tablet = NewService(false);
    const std::string player = Login(phone, "phone", "phone-secret").value.playerId;
    const auto stranger = Login(tablet, "stranger", "stranger-secret");
    ASSERT_TRUE(stranger.Ok());
    EXPECT_TRUE(stranger.value.newlyCreated);
    EXPECT_NE(stranger.value.playerId, player);

    auto office = Office();
    EXPECT_FALSE(office.LinkDevice(player, "tablet", "tablet-secret"));
    // The device is already linked, so a second link with another secret is refused. The login at
    // the end shows that the first secret stays in force.
    EXPECT_EQ(CodeOf(office.LinkDevice(player, "tablet", "again")), CloudErrorCode::InvalidArguments);
    EXPECT_EQ(CodeOf(office.LinkDevice("NOBODY", "watch", "w")), CloudErrorCode::AccountNotFound);
    const auto linked = Login(tablet, "tablet", "tablet-secret", false);
    ASSERT_TRUE(linked.Ok());
    EXPECT_EQ(linked.value.playerId, player);
    EXPECT_EQ(CodeOf(Login(tablet, "tablet", "again").error), CloudErrorCode::InvalidCredentials);
}

TEST_F(CloudBackOfficeTest, AClaimedTakeIsAnsweredTheSameWhenAskedAgainAndTakesNothingMore) {
    // A step grants a record (when `grant` is set) or takes `value` under `claim` ("" for none).
    struct Step {
        const char* grant;
        const char* claim;
        const char* value;
        bool consumed;
        const char* taken; // in the answer when consumed
        const char* held;  // the key afterwards
    };
    // A claim is remembered only with a successful take. In the second case a-1 is answered from
    // its first take, so the Coins_100 granted later stays until a-2 takes it. In the third, a-1
    // finds Coins_100 gone and is not recorded, so it can still take Emeralds_5 afterwards.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a repeated claim answers the same and removes nothing more",
         {{"Coins_100", "", "", false, "", "Coins_100"},
          {"Emeralds_5", "", "", false, "", "Coins_100,Emeralds_5"},
          {nullptr, "a-1", "Coins_100", true, "Coins_100", "Emeralds_5"},
          {nullptr, "a-1", "Coins_100", true, "Coins_100", "Emeralds_5"}}},
        {"a repeated claim leaves the same record granted again",
         {{"Coins_100", "", "", false, "", "Coins_100"},
          {nullptr, "a-1", "Coins_100", true, "Coins_100", ""},
          {"Coins_100", "", "", false, "", "Coins_100"},
          {nullptr, "a-1", "Coins_100", true, "Coins_100", "Coins_100"},
          {nullptr, "a-2", "Coins_100", true, "Coins_100", ""}}},
        {"an unknown claim on a changed key is not consumed and not recorded",
         {{"Coins_100", "", "", false, "", "Coins_100"},
          {"Emeralds_5", "", "", false, "", "Coins_100,Emeralds_5"},
          {nullptr, "other-device-1", "Coins_100", true, "Coins_100", "Emeralds_5"},
          {nullptr, "a-1", "Coins_100", false, "", "Emeralds_5"},
          {nullptr, "a-1", "Emeralds_5", true, "Emeralds_5", ""}}},
        {"without a claim a repeat takes again, as before",
         {{"Coins_100", "", "", false, "", "Coins_100"},
          {"Coins_100", "", "", false, "", "Coins_100,Coins_100"},
          {nullptr, "", "Coins_100", true, "Coins_100", "Coins_100"},
          {nullptr, "", "Coins_100", true, "Coins_100", ""},
          {nullptr, "", "Coins_100", false, "", ""}}},
    };
    // The cases share one folder, so each logs in with a new install id to get a player with no
    // records or claims from an earlier case.
    int install = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& cloud = NewService(false);
        const std::string player = Login(cloud, "install-" + std::to_string(++install), "s").value.playerId;
        ASSERT_FALSE(player.empty());
        auto office = Office();
        for (const Step& step : c.steps) {
            if (step.grant) {
                const std::string record = step.grant;
                // Splits a record at its underscore: Coins_100 becomes the currency Coins and the
                // amount 100.
                const size_t split = record.find('_');
                ASSERT_FALSE(
                    office.GrantCurrency(player, record.substr(0, split), std::stoi(record.substr(split + 1))));
            } else {
                SCOPED_TRACE(std::string(step.claim) + " " + step.value);
                const auto answer = Claim(cloud, step.value, step.claim);
                ASSERT_TRUE(answer.Ok());
                EXPECT_EQ(answer.value["Consumed"].get<bool>(), step.consumed);
                // A missing Taken counts as empty, which is what steps that consume nothing
                // expect.
                EXPECT_EQ(answer.value.value("Taken", std::string()), step.taken);
                // Left is what the key holds now, also when a repeated claim gets its earlier
                // answer.
                EXPECT_EQ(answer.value["Left"], step.held);
            }
            const auto held = office.ReadKey(player, "Currency");
            // A key without a value and a key with empty text are treated alike here.
            EXPECT_EQ(held ? held->value : std::string(), step.held);
        }
    }
}

TEST_F(CloudBackOfficeTest, RefusesAClaimThatIsNotAShortTextAndTakesNothing) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    auto office = Office();
    ASSERT_FALSE(office.GrantCurrency(player, "Coins", 100));
    // A number, a null and a text one character over the limit. All are refused before anything is
    // taken, as the unchanged key below shows.
    for (const nlohmann::json& claim :
         {nlohmann::json(7), nlohmann::json(nullptr), nlohmann::json(std::string(MaxGrantClaimLength + 1, 'c'))})
        EXPECT_EQ(CodeOf(Claim(cloud, "Coins_100", claim).error), CloudErrorCode::InvalidArguments) << claim.dump();
    // Built by hand, because Claim leaves an empty claim out and the request would then count as
    // having none.
    nlohmann::json empty{{"Key", "Currency"}, {"Value", "Coins_100"}, {"Claim", ""}};
    EXPECT_EQ(
        CodeOf(Await<nlohmann::json>([&](auto done) { cloud.ExecuteCloudScript("ConsumeGrant", empty, done); }).error),
        CloudErrorCode::InvalidArguments);
    EXPECT_EQ(office.ReadKey(player, "Currency")->value, "Coins_100");
    // A claim of exactly the greatest length is still accepted.
    EXPECT_TRUE(Claim(cloud, "Coins_100", std::string(MaxGrantClaimLength, 'c')).value["Consumed"].get<bool>());
}

TEST_F(CloudBackOfficeTest, ACloudFolderFromBeforeClaimsStillOpensAndRecordsThem) {
    {
        // The block ends this reference's scope, as clearing the services destroys what it refers
        // to. They are cleared so that the service is gone before the database file is opened
        // directly.
        auto& cloud = NewService();
        ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
        services.clear();
    }
    // The file as it was before claims were recorded.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / CloudStore::FileName).string().c_str(), &db), SQLITE_OK);
    // Takes away only the table of claims; the player and the login stay, which the next login
    // checks.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE grant_claims;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // Opening the folder again has to bring the missing table back, or the claims below could not
    // be recorded.
    auto& cloud = NewService();
    const auto login = Login(cloud, "install-1", "s");
    ASSERT_TRUE(login.Ok());
    EXPECT_FALSE(login.value.newlyCreated) << "the same player";
    auto office = Office();
    ASSERT_FALSE(office.GrantCurrency(login.value.playerId, "Coins", 100));
    EXPECT_TRUE(Claim(cloud, "Coins_100", "a-1").value["Consumed"].get<bool>());
    // The first take emptied the key, so this answer can only come from the recorded claim.
    EXPECT_TRUE(Claim(cloud, "Coins_100", "a-1").value["Consumed"].get<bool>());
    EXPECT_EQ(office.ReadKey(login.value.playerId, "Currency")->value, "");
}
