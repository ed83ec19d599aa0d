// The install's login: its own random credentials kept on the device, the same player after a restart and
// from a second device on the same cloud folder, and the secret kept out of the log and of every record
// that is logged or shown.

#include "CloudAccountTestSupport.h"

#include "core/cloud/PlayFabInitializationLogic.h"
#include "core/cloud/PlayFabInstallCredentials.h"

#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

using namespace cloudaccounttest;
using platform::LogLevel;
using PlayFab::PlayFabInstallCredentials;
using PlayFab::PlayFabStatus;

namespace {

class PlayFabLogin : public CloudAccountTest {};

TEST_F(PlayFabLogin, ReachesTheSamePlayerAfterARestart) {
    StartInitialized();
    const std::string player = playFab->UserID();
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(cloud->service.PlayerId(), player);
    EXPECT_EQ(Prefs().GetString("PlayFabUserId"), player);
    const std::string installId = Prefs().GetString(PlayFabInstallCredentials::InstallIdKey);

    Restart();
    EXPECT_EQ(playFab->UserID(), player) << "read from the device before any login";
    ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    EXPECT_EQ(playFab->UserID(), player);
    ASSERT_EQ(cloud->logins.size(), 1u);
    EXPECT_EQ(cloud->logins[0].customId, installId);
    EXPECT_TRUE(cloud->logins[0].createAccount);
}

TEST_F(PlayFabLogin, ASecondDeviceOnTheSameCloudFolderReachesTheSamePlayer) {
    StartInitialized("phone");
    const std::string player = playFab->UserID();
    const std::string phoneId = Prefs().GetString(PlayFabInstallCredentials::InstallIdKey);
    const std::string phoneSecret = Prefs().GetString(PlayFabInstallCredentials::InstallSecretKey);

    StartInitialized("tablet");
    EXPECT_EQ(playFab->UserID(), player);
    EXPECT_NE(Prefs().GetString(PlayFabInstallCredentials::InstallIdKey), phoneId);
    EXPECT_NE(Prefs().GetString(PlayFabInstallCredentials::InstallSecretKey), phoneSecret);
}

// What the login keeps on the device is on the disk once the account is initialized, with no later save (a
// kill then keeps it): the country, the install's credentials and the login record, at a first start in one
// commit with the credentials, and for an install whose credentials were kept, in the record's own.
TEST_F(PlayFabLogin, KeepsTheCountryCredentialsAndLoginRecordOnTheDiskWithoutALaterSave) {
    struct Case {
        const char* name;
        bool credentialsKept;
    };
    for (const Case& c : {Case{"a first start", false}, Case{"credentials kept, no login record", true}}) {
        SCOPED_TRACE(c.name);
        const std::string folder = std::string("device-") + (c.credentialsKept ? "kept" : "new");
        std::string installId;
        if (c.credentialsKept) {
            Start(folder);
            installId = PlayFabInstallCredentials::LoadOrCreate(Prefs()).installId;
            Stop();
        }
        Start(folder);
        ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
        platform::KeyValueStore onDisk((root.Path() / folder / "prefs.sqlite").string());
        EXPECT_EQ(onDisk.GetString("Country_code"), "DE");
        EXPECT_EQ(onDisk.GetString(PlayFab::PlayFabInitializationLogic::SAVE_PATH),
                  Prefs().GetString(PlayFab::PlayFabInitializationLogic::SAVE_PATH));
        EXPECT_NE(onDisk.GetString(PlayFab::PlayFabInitializationLogic::SAVE_PATH), "");
        EXPECT_EQ(onDisk.GetString(PlayFabInstallCredentials::InstallIdKey),
                  Prefs().GetString(PlayFabInstallCredentials::InstallIdKey));
        EXPECT_EQ(onDisk.GetString(PlayFabInstallCredentials::InstallSecretKey).size(), 64u);
        if (c.credentialsKept)
            EXPECT_EQ(onDisk.GetString(PlayFabInstallCredentials::InstallIdKey), installId);
        Stop();
    }
}

TEST_F(PlayFabLogin, LogsInWithARandomInstallSecretRatherThanTheDeviceId) {
    Start();
    engine->GetDevice().deviceUniqueId = "android-0123456789";
    ASSERT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);

    ASSERT_EQ(cloud->logins.size(), 1u);
    const platform::CloudLoginRequest& login = cloud->logins[0];
    EXPECT_EQ(login.customId, Prefs().GetString(PlayFabInstallCredentials::InstallIdKey));
    EXPECT_EQ(login.secret, Prefs().GetString(PlayFabInstallCredentials::InstallSecretKey));
    EXPECT_EQ(login.secret.size(), 64u);
    EXPECT_EQ(login.customId.find("android-0123456789"), std::string::npos);

    // Knowing the install id is not enough to log in as this player.
    platform::LocalCloudService intruder(*engine, {CloudDir()});
    std::optional<platform::CloudResult<platform::CloudLoginResult>> answer;
    intruder.LoginWithCustomId({login.customId, std::string(64, '0'), true}, [&](const auto& r) { answer = r; });
    intruder.WaitForCalls();
    Frame();
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->Ok());
    EXPECT_EQ(answer->error->code, platform::CloudErrorCode::InvalidCredentials);
}

TEST_F(PlayFabLogin, KeepsTheSecretOutOfTheLogAndOutOfTheLoginRecord) {
    Start();
    cloud->failNext["Login"] = 1;
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::NotInitialized);
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    Restart();
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);

    const std::string secret = Prefs().GetString(PlayFabInstallCredentials::InstallSecretKey);
    ASSERT_EQ(secret.size(), 64u);
    EXPECT_GT(log.Entries().size(), 10u);
    EXPECT_FALSE(AnyLogEntryContains(log, secret));
    EXPECT_FALSE(AnyLogEntryContains(log, secret.substr(0, 16)));
    // The login record holds how the install registered, nothing more.
    EXPECT_EQ(Prefs().GetString(PlayFab::PlayFabInitializationLogic::SAVE_PATH),
              R"({"isAnonymousRegistered":true,"isConnectedToApple":false,"isConnectedToGoogle":false})");
    for (const char* key : {"logInData", "PlayFabUserId", "Country_code", PlayFabInstallCredentials::InstallIdKey})
        EXPECT_EQ(Prefs().GetString(key).find(secret), std::string::npos) << key;
}

TEST_F(PlayFabLogin, DamagedCredentialsAreReplacedWithoutShowingThem) {
    StartInitialized();
    const std::string player = playFab->UserID();
    const std::string damagedId = "not-an-id";
    const std::string damagedSecret = "12345";
    Prefs().SetString(PlayFabInstallCredentials::InstallIdKey, damagedId);
    Prefs().SetString(PlayFabInstallCredentials::InstallSecretKey, damagedSecret);
    Prefs().Save();

    Restart();
    EXPECT_EQ(InitializeAndWait(), PlayFabStatus::Initialized);
    EXPECT_TRUE(log.Has(LogLevel::Error, "install credentials are damaged"));
    EXPECT_FALSE(AnyLogEntryContains(log, damagedSecret));
    EXPECT_NE(Prefs().GetString(PlayFabInstallCredentials::InstallSecretKey), damagedSecret);
    EXPECT_EQ(playFab->UserID(), player) << "a new install of the cloud folder's one player";
}

} // namespace
