#include "CloudTestSupport.h"

#include "platform/cloud/CloudBackOffice.h"

using namespace platform;
using namespace cloudtest;

namespace {

class CloudBackOfficeTest : public CloudTest {
protected:
    CloudBackOffice Office() { return CloudBackOffice(folder.string(), engine.Clock()); }

    CloudResult<nlohmann::json> Consume(LocalCloudService& cloud, const std::string& key, const std::string& value) {
        return Await<nlohmann::json>([&](auto done) {
            cloud.ExecuteCloudScript("ConsumeGrant", {{"Key", key}, {"Value", value}}, done);
        });
    }
};

} // namespace

TEST_F(CloudBackOfficeTest, GiftsLeftInServerOwnedKeysAreReadByTheClient) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    auto office = Office();
    const int64_t grantedAt = engine.Clock().UtcNowTicks();
    EXPECT_FALSE(office.GrantCurrency(player, "Coins", 500));
    EXPECT_FALSE(office.GrantCurrency(player, "Emeralds", -5));
    EXPECT_FALSE(office.GrantBox(player, 12, "Main", "bread"));

    const auto data = Read(cloud);
    ASSERT_TRUE(data.Ok());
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
    EXPECT_FALSE(office.ReadKey(player, "Currency"));
    EXPECT_FALSE(office.ReadKey(player, "Box"));
}

TEST_F(CloudBackOfficeTest, ConsumingAGrantRemovesOnlyTheRecordsTheClientRead) {
    auto& cloud = NewService();
    const std::string player = Login(cloud, "install-1", "s").value.playerId;
    auto office = Office();
    ASSERT_FALSE(office.GrantCurrency(player, "Coins", 100));
    const std::string read = Read(cloud).value.at("Currency").value;
    ASSERT_FALSE(office.GrantCurrency(player, "Emeralds", 5)) << "a gift arrives while the client applies";

    const auto partial = Consume(cloud, "Currency", "Coins_1");
    ASSERT_TRUE(partial.Ok());
    EXPECT_FALSE(partial.value["Consumed"].get<bool>()) << "Coins_1 is not a whole record of Coins_100";

    const auto consumed = Consume(cloud, "Currency", read);
    ASSERT_TRUE(consumed.Ok());
    EXPECT_TRUE(consumed.value["Consumed"].get<bool>());
    EXPECT_EQ(consumed.value["Left"], "Emeralds_5");
    EXPECT_EQ(office.ReadKey(player, "Currency")->value, "Emeralds_5");

    ASSERT_TRUE(Consume(cloud, "Currency", "Emeralds_5").value["Consumed"].get<bool>());
    EXPECT_EQ(Read(cloud).value.at("Currency").value, "");
}

TEST_F(CloudBackOfficeTest, OnlyTheListedServerFunctionsRunWithTheirParameters) {
    auto& cloud = NewService();
    ASSERT_TRUE(Login(cloud, "install-1", "s").Ok());
    const auto unknown = Await<nlohmann::json>([&](auto done) {
        cloud.ExecuteCloudScript("addCoins", {{"CurrencyName", "GL"}, {"CurrencyAmount", 100}}, done);
    });
    EXPECT_EQ(CodeOf(unknown.error), CloudErrorCode::CloudScriptNotFound);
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
    EXPECT_EQ(CodeOf(office.LinkDevice(player, "tablet", "again")), CloudErrorCode::InvalidArguments);
    EXPECT_EQ(CodeOf(office.LinkDevice("NOBODY", "watch", "w")), CloudErrorCode::AccountNotFound);
    const auto linked = Login(tablet, "tablet", "tablet-secret", false);
    ASSERT_TRUE(linked.Ok());
    EXPECT_EQ(linked.value.playerId, player);
    EXPECT_EQ(CodeOf(Login(tablet, "tablet", "again").error), CloudErrorCode::InvalidCredentials);
}
