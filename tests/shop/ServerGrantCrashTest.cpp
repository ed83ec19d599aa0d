// The whole game with a cloud account: a grant left by the back office under "Currency" reaches the wallet
// exactly once, also when the game is killed and started again at any moment of taking it: after keeping it
// on the device but before asking the server, after the server took it but before the answer came back,
// right after applying it, or after the save that holds it.
#include "shop/logic/ServerCurrencyRecords.h"
#include "shop/logic/ShopFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "platform/cloud/CloudBackOffice.h"
#include "platform/cloud/LocalCloudService.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/GameRun.h"
#include "support/KilledChild.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int32_t Grant = 500;

// The save conflict counts as resolved after each frame, as it is once the save work has settled it.
class GameRun : public testsupport::GameRun {
public:
    GameRun(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks)
        : testsupport::GameRun(dataDir, cloudDir, startTicks) {
        afterFrame = [this] {
            if (auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>())
                save->localData.saveConflictResolved = true;
        };
    }
    Shop::Logic::ShopFeature* Shop() const { return Find<Shop::Logic::ShopFeature>(); }
    PlayFab::PlayFabFeature* Cloud() const { return Find<PlayFab::PlayFabFeature>(); }
    bool Ready() const {
        auto* cloud = Cloud();
        auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>();
        return cloud && cloud->Status() == PlayFab::PlayFabStatus::Initialized && save && save->dataLoaded;
    }
};

enum class KillMoment { BeforeAskingTheServer, BeforeTheAnswer, WhileApplying, AfterTheSave };

// The game's cloud service with a stop in the claimed take of "Currency": right before the call reaches the
// server, or right after the server has done its work (the answer would come a frame later).
class StoppingCloud final : public platform::ICloudService {
public:
    StoppingCloud(platform::LocalCloudService& inner, bool beforeTheServer, std::function<void()> stop)
        : _inner(inner), _beforeTheServer(beforeTheServer), _stop(std::move(stop)) {}

    void LoginWithCustomId(const platform::CloudLoginRequest& request,
                           platform::CloudCallback<platform::CloudLoginResult> done) override {
        _inner.LoginWithCustomId(request, std::move(done));
    }
    bool IsClientLoggedIn() const override { return _inner.IsClientLoggedIn(); }
    void GetUserData(platform::CloudCallback<platform::CloudUserData> done) override {
        _inner.GetUserData(std::move(done));
    }
    void GetUserDataKeys(std::vector<std::string> keys,
                         platform::CloudCallback<platform::CloudUserData> done) override {
        _inner.GetUserDataKeys(std::move(keys), std::move(done));
    }
    void UpdateUserData(std::map<std::string, platform::CloudText> data,
                        platform::CloudCallback<platform::CloudNothing> done) override {
        _inner.UpdateUserData(std::move(data), std::move(done));
    }
    void GetUserInventory(platform::CloudCallback<platform::CloudInventory> done) override {
        _inner.GetUserInventory(std::move(done));
    }
    void AddUserVirtualCurrency(const std::string& code, int32_t amount,
                                platform::CloudCallback<platform::CloudCurrencyChange> done) override {
        _inner.AddUserVirtualCurrency(code, amount, std::move(done));
    }
    void SubtractUserVirtualCurrency(const std::string& code, int32_t amount,
                                     platform::CloudCallback<platform::CloudCurrencyChange> done) override {
        _inner.SubtractUserVirtualCurrency(code, amount, std::move(done));
    }
    void ExecuteCloudScript(const std::string& name, const nlohmann::json& parameter,
                            platform::CloudCallback<nlohmann::json> done) override {
        const bool claimed = name == "ConsumeGrant" && parameter.contains("Claim");
        if (claimed && _beforeTheServer)
            _stop();
        _inner.ExecuteCloudScript(name, parameter, std::move(done));
        if (claimed) {
            // The call returns before its work is done: the stop comes once the server has taken the grant.
            _inner.WaitForCalls();
            _stop();
        }
    }

private:
    platform::LocalCloudService& _inner;
    bool _beforeTheServer;
    std::function<void()> _stop;
};

// Plays until the moment, reports, and is killed: inside the claimed take before or after the server's
// work, inside the announcement of the grant (nothing saved since it was taken) or a second later (the save
// that holds it has been written).
[[noreturn]] void PlayUntilGranted(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks,
                                   KillMoment moment, int reportFd) {
    platform::Log::SetEnabled(false);
    GameRun run(dataDir, cloudDir, startTicks);
    const auto stop = [reportFd] { testsupport::ReportAndWaitForKill(reportFd); };
    std::unique_ptr<StoppingCloud> stopping;
    if (moment == KillMoment::BeforeAskingTheServer || moment == KillMoment::BeforeTheAnswer) {
        PlayFab::PlayFabServices services = run.Cloud() ? run.Cloud()->Services() : PlayFab::PlayFabServices{};
        auto* local = dynamic_cast<platform::LocalCloudService*>(services.cloud);
        if (!local)
            _exit(6);
        stopping = std::make_unique<StoppingCloud>(*local, moment == KillMoment::BeforeAskingTheServer, stop);
        services.cloud = stopping.get();
        run.Cloud()->SetServices(services);
    }
    // The game scene follows the loading scene; the wallet is there before the cloud account is ready.
    if (!run.RunUntil([&] { return run.Shop() != nullptr; }, 600))
        _exit(5);
    bool granted = false;
    framework::Connection heard =
        run.Shop()->OnTransactionComplete.Subscribe([&](const Shop::Data::CurrencyTransactionPtr& transaction) {
            if (transaction->id != Shop::Logic::ServerCurrencyRecords::TransactionId)
                return;
            granted = true;
            if (moment == KillMoment::WhileApplying)
                stop();
        });
    for (int frame = 0; frame < 20000; ++frame) {
        run.Frame();
        if (granted && moment == KillMoment::AfterTheSave) {
            for (int more = 0; more < 60; ++more)
                run.Frame();
            stop();
        }
    }
    _exit(3);
}

} // namespace

TEST(ServerGrantCrash, AGrantReachesTheWalletOnceWhenTheGameIsKilledAtAnyMomentOfTakingIt) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    for (const KillMoment moment : {KillMoment::BeforeAskingTheServer, KillMoment::BeforeTheAnswer,
                                    KillMoment::WhileApplying, KillMoment::AfterTheSave}) {
        TempFolder folder;
        const std::string dataDir = folder.File("data");
        const std::string cloudDir = folder.File("cloud");
        int64_t ticks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
        std::string player;
        int32_t before = 0;
        {
            // A first session makes the player's account.
            GameRun first(dataDir, cloudDir, ticks);
            ASSERT_TRUE(first.RunUntil([&] { return first.Ready(); }, 600));
            first.Frame();
            player = first.Cloud()->UserID();
            before = first.Shop()->money;
        }
        ASSERT_FALSE(player.empty());
        platform::ManualClock officeClock(ticks);
        platform::CloudBackOffice office(cloudDir, officeClock);
        ASSERT_FALSE(office.GrantCurrency(player, "Coins", Grant));

        ticks += 60 * platform::TicksPerSecond;
        const auto killed = testsupport::RunChildUntilReportsThenKill(
            1, [&](int reportFd) { PlayUntilGranted(dataDir, cloudDir, ticks, moment, reportFd); });
        ASSERT_TRUE(killed.killed) << killed.problem;

        ticks += 60 * platform::TicksPerSecond;
        platform::LogCapture log;
        GameRun again(dataDir, cloudDir, ticks);
        ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600));
        // Long enough for two more reads of the key.
        for (int frame = 0; frame < 25 * 60; ++frame)
            again.Frame();
        EXPECT_EQ(again.Shop()->money, before + Grant) << "kill moment " << static_cast<int>(moment);
        EXPECT_EQ(log.Has(platform::LogLevel::Info, "which the saved game does not hold yet"),
                  moment == KillMoment::WhileApplying)
            << "only a grant killed before its save is applied again from the device";
        const bool unanswered = moment == KillMoment::BeforeAskingTheServer || moment == KillMoment::BeforeTheAnswer;
        EXPECT_EQ(log.Has(platform::LogLevel::Info, "Asking the server again for grant claim"), unanswered)
            << "kill moment " << static_cast<int>(moment) << ": a claim without an answer is asked for again";
        Shop::Logic::PendingCurrencyGrants kept;
        ASSERT_TRUE(platform::json::FromJson(
            again.engine->Prefs().GetString(Shop::Logic::ServerCurrencyRecords::PendingGrantKey, "{}"), kept));
        for (const auto& grant : kept.grants)
            EXPECT_TRUE(grant.Confirmed()) << "no claim is left waiting";
        const auto left = office.ReadKey(player, "Currency");
        EXPECT_TRUE(!left || left->value.empty()) << "the server gave the grant away";
    }
}
