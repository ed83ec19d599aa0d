// The whole game with a cloud account: an item gift left by the back office under "Box" reaches the chest
// exactly once, also when the game is killed after the server took it but before its answer came back, or
// right after the gift went into the chest.
#include "GameBoot.h"

#include "items/data/ItemInChestData.h"
#include "items/logic/ItemsFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "platform/app/LaunchOptions.h"
#include "platform/cloud/CloudBackOffice.h"
#include "platform/cloud/LocalCloudService.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include "support/HeadlessEngine.h"
#include "support/KilledChild.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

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
    Items::Logic::ItemsFeature* Board() const { return engine->FindObjectOfType<Items::Logic::ItemsFeature>(true); }
    PlayFab::PlayFabFeature* Cloud() const { return engine->FindObjectOfType<PlayFab::PlayFabFeature>(true); }
    bool Ready() const {
        auto* cloud = Cloud();
        auto* save = engine->FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true);
        return cloud && cloud->Status() == PlayFab::PlayFabStatus::Initialized && save && save->dataLoaded && Board() &&
               Board()->isItemsSpawnedAtGameStart;
    }
    // How many gifts of the kind wait in the main board's chest.
    int ChestCount(ItemTypeAndLevel item) const {
        int count = 0;
        if (Board())
            for (const Items::Data::ItemInChestData& entry : *Board()->itemsInChests)
                count += entry.item == item && entry.field == Items::Data::EnumField::Main;
        return count;
    }

    std::unique_ptr<platform::Engine> engine;
};

enum class KillMoment { BeforeTheAnswer, RightAfterReceiving };

// The game's cloud service, stopped right after the server has taken the "Box" gifts under a claim (the
// answer would come a frame later).
class StoppingCloud final : public platform::ICloudService {
public:
    StoppingCloud(platform::LocalCloudService& inner, std::function<void()> stop)
        : _inner(inner), _stop(std::move(stop)) {}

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
        _inner.ExecuteCloudScript(name, parameter, std::move(done));
        if (name == "ConsumeGrant" && parameter.contains("Claim") && parameter.value("Key", "") == "Box") {
            // The call returns before its work is done: the stop comes once the server has taken the gifts.
            _inner.WaitForCalls();
            _stop();
        }
    }

private:
    platform::LocalCloudService& _inner;
    std::function<void()> _stop;
};

const ItemTypeAndLevel Gift{EnumItemType::Apple, 3};

[[noreturn]] void PlayUntilGiven(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks,
                                 KillMoment moment, int reportFd) {
    platform::Log::SetEnabled(false);
    GameRun run(dataDir, cloudDir, startTicks);
    const auto stop = [reportFd] {
        const char byte = 1;
        if (write(reportFd, &byte, 1) != 1)
            _exit(4);
        for (;;)
            pause();
    };
    std::unique_ptr<StoppingCloud> stopping;
    if (moment == KillMoment::BeforeTheAnswer) {
        PlayFab::PlayFabServices services = run.Cloud() ? run.Cloud()->Services() : PlayFab::PlayFabServices{};
        auto* local = dynamic_cast<platform::LocalCloudService*>(services.cloud);
        if (!local)
            _exit(6);
        stopping = std::make_unique<StoppingCloud>(*local, stop);
        services.cloud = stopping.get();
        run.Cloud()->SetServices(services);
    }
    if (!run.RunUntil([&] { return run.Board() != nullptr; }, 600))
        _exit(5);
    const int before = run.ChestCount(Gift);
    for (int frame = 0; frame < 20000; ++frame) {
        run.Frame();
        if (moment == KillMoment::RightAfterReceiving && run.ChestCount(Gift) > before)
            stop();
    }
    _exit(3);
}

} // namespace

TEST(BoxGiftCrash, AGiftReachesTheChestOnceWhenTheGameIsKilledWhileTakingIt) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    for (const KillMoment moment : {KillMoment::BeforeTheAnswer, KillMoment::RightAfterReceiving}) {
        SCOPED_TRACE(static_cast<int>(moment));
        TempFolder folder;
        const std::string dataDir = folder.File("data");
        const std::string cloudDir = folder.File("cloud");
        int64_t ticks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
        std::string player;
        int before = 0;
        {
            // A first session makes the player's account and places the board.
            GameRun first(dataDir, cloudDir, ticks);
            ASSERT_TRUE(first.RunUntil([&] { return first.Ready(); }, 600));
            first.Frame();
            player = first.Cloud()->UserID();
            before = first.ChestCount(Gift);
        }
        ASSERT_FALSE(player.empty());
        platform::ManualClock officeClock(ticks);
        platform::CloudBackOffice office(cloudDir, officeClock);
        ASSERT_FALSE(office.GrantBox(player, Gift.level, "Main", "Apple"));

        ticks += 60 * platform::TicksPerSecond;
        const auto killed = testsupport::RunChildUntilReportsThenKill(
            1, [&](int reportFd) { PlayUntilGiven(dataDir, cloudDir, ticks, moment, reportFd); });
        ASSERT_TRUE(killed.killed) << killed.problem;

        ticks += 60 * platform::TicksPerSecond;
        GameRun again(dataDir, cloudDir, ticks);
        ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600));
        // Long enough for two more reads of the key.
        for (int frame = 0; frame < 25 * 60; ++frame)
            again.Frame();
        EXPECT_EQ(again.ChestCount(Gift), before + 1);
        const auto left = office.ReadKey(player, "Box");
        EXPECT_TRUE(!left || left->value.empty()) << "the server gave the gift away";
    }
}
