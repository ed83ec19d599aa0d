// The whole game with a cloud account: a grant left by the back office under "Currency" reaches the wallet
// exactly once, also when the game is killed right after applying it (before or after the save that holds
// it) and started again.
#include "GameBoot.h"

#include "shop/logic/ServerCurrencyRecords.h"
#include "shop/logic/ShopFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "platform/app/LaunchOptions.h"
#include "platform/cloud/CloudBackOffice.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"
#include "support/KilledChild.h"

#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int32_t Grant = 500;

// One run of the game on a data folder and a cloud folder, as main() starts it.
class GameRun {
public:
    GameRun(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks) {
        platform::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.cloudDir = cloudDir;
        engine = std::make_unique<platform::Engine>(testsupport::HeadlessEngineOptions(startTicks));
        engine->MountDataFolder(dataDir);
        // The player answered the consent window in an earlier run, so the game scene follows the loading scene.
        engine->Prefs().SetInt("cons", 1);
        game::Boot(*engine, options);
        engine->RunStartupPhase(platform::StartupPhase::BeforeSplash);
        engine->RunStartupPhase(platform::StartupPhase::BeforeSceneLoad);
        engine->LoadScene(game::FirstScene());
        engine->RunStartupPhase(platform::StartupPhase::AfterSceneLoad);
    }
    ~GameRun() {
        if (engine)
            engine->Quit();
    }

    // One frame; the save conflict counts as resolved, as it is once the save work has settled it.
    void Frame() {
        engine->Tick(1.0 / 60.0);
        engine->Pool().WaitIdle();
        if (auto* save = engine->FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true))
            save->localData.saveConflictResolved = true;
    }
    bool RunUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }
    Shop::Logic::ShopFeature* Shop() const { return engine->FindObjectOfType<Shop::Logic::ShopFeature>(true); }
    PlayFab::PlayFabFeature* Cloud() const { return engine->FindObjectOfType<PlayFab::PlayFabFeature>(true); }
    bool Ready() const {
        auto* cloud = Cloud();
        auto* save = engine->FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true);
        return cloud && cloud->Status() == PlayFab::PlayFabStatus::Initialized && save && save->dataLoaded;
    }

    std::unique_ptr<platform::Engine> engine;
};

enum class KillMoment { WhileApplying, AfterTheSave };

// Plays until the grant is applied, reports, and is killed: inside the announcement of the grant (nothing
// saved since it was taken) or a second later (the save that holds it has been written).
[[noreturn]] void PlayUntilGranted(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks,
                                   KillMoment moment, int reportFd) {
    platform::Log::SetEnabled(false);
    GameRun run(dataDir, cloudDir, startTicks);
    const auto report = [reportFd] {
        const char byte = 1;
        if (write(reportFd, &byte, 1) != 1)
            _exit(4);
    };
    // The game scene follows the loading scene; the wallet is there before the cloud account is ready.
    if (!run.RunUntil([&] { return run.Shop() != nullptr; }, 600))
        _exit(5);
    bool granted = false;
    Core::Connection heard =
        run.Shop()->OnTransactionComplete.Subscribe([&](const Shop::Data::CurrencyTransactionPtr& transaction) {
            if (transaction->id != Shop::Logic::ServerCurrencyRecords::TransactionId)
                return;
            granted = true;
            if (moment == KillMoment::WhileApplying) {
                report();
                for (;;)
                    pause();
            }
        });
    for (int frame = 0; frame < 20000; ++frame) {
        run.Frame();
        if (granted && moment == KillMoment::AfterTheSave) {
            for (int more = 0; more < 60; ++more)
                run.Frame();
            report();
            for (;;)
                pause();
        }
    }
    _exit(3);
}

} // namespace

TEST(ServerGrantCrash, AGrantReachesTheWalletOnceWhenTheGameIsKilledRightAfterApplyingIt) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    for (const KillMoment moment : {KillMoment::WhileApplying, KillMoment::AfterTheSave}) {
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
        const auto left = office.ReadKey(player, "Currency");
        EXPECT_TRUE(!left || left->value.empty()) << "the server gave the grant away";
    }
}
