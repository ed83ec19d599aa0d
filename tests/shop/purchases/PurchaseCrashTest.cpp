// The whole game bought an emerald pack through the local store and was killed at each moment between the
// grant and the store's confirmation: inside the grant (nothing saved yet), after the save that holds the
// grant but before the store heard of it, and after the confirmation. The next start finds the pack paid
// exactly once, counted once, and nothing left waiting at the store.
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/PurchasesLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"
#include "platform/store/LocalStoreService.h"

#include <gtest/gtest.h>

#include "support/GameRun.h"
#include "support/KilledChild.h"

#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

using Purchases::Data::EnumProduct;

constexpr int32_t PackEmeralds = 20;

class GameRun : public testsupport::GameRun {
public:
    using testsupport::GameRun::GameRun;
    bool Ready() const {
        auto* purchases = Find<Purchases::PurchasesFeature>();
        auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>();
        return purchases && purchases->IsInitialized() && save && save->dataLoaded;
    }
};

// The game's store with a stop before a confirmation reaches it.
class StoppingStore final : public platform::IStoreService, private platform::IStoreController {
public:
    StoppingStore(platform::IStoreService& inner, std::function<void()> beforeConfirm)
        : _inner(inner), _beforeConfirm(std::move(beforeConfirm)) {}

    void Initialize(const platform::StoreConfiguration& configuration, platform::StoreListener listener) override {
        auto initialized = listener.onInitialized;
        listener.onInitialized = [this, initialized](platform::IStoreController&) {
            if (initialized)
                initialized(*this);
        };
        _inner.Initialize(configuration, std::move(listener));
    }
    platform::IStoreController* Controller() override { return _inner.Controller() ? this : nullptr; }

private:
    std::shared_ptr<const platform::StoreProduct> WithId(const std::string& id) const override {
        return _inner.Controller()->WithId(id);
    }
    std::vector<std::shared_ptr<const platform::StoreProduct>> All() const override {
        return _inner.Controller()->All();
    }
    void InitiatePurchase(const std::string& productId) override { _inner.Controller()->InitiatePurchase(productId); }
    void ConfirmPendingPurchase(const std::string& transactionId) override {
        _beforeConfirm();
        _inner.Controller()->ConfirmPendingPurchase(transactionId);
    }

    platform::IStoreService& _inner;
    std::function<void()> _beforeConfirm;
};

enum class KillMoment { InsideTheGrant, AfterTheSaveBeforeTheConfirmation, AfterTheConfirmation };

[[noreturn]] void BuyAndDie(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks,
                            KillMoment moment, int reportFd) {
    platform::Log::SetEnabled(false);
    GameRun run(dataDir, cloudDir, startTicks);
    const auto stop = [reportFd] { testsupport::ReportAndWaitForKill(reportFd); };
    // The purchases are in the scene before they wake: the store is wrapped before it is first asked.
    if (!run.RunUntil([&] { return run.Find<Purchases::Logic::PurchasesLogic>() != nullptr; }, 600))
        _exit(5);
    auto* logic = run.Find<Purchases::Logic::PurchasesLogic>();
    platform::LocalStoreOptions options;
    options.stateDir = std::filesystem::path(dataDir) / "LocalStore";
    options.signingKey = logic->storeSettings.receiptKey;
    for (const auto& price : logic->storeSettings.prices)
        options.prices[price.key] = {price.price, price.currencyCode};
    platform::LocalStoreService local(*run.engine, options);
    StoppingStore stopping(local, [&] {
        if (moment == KillMoment::AfterTheSaveBeforeTheConfirmation)
            stop();
    });
    logic->SetService(&stopping);
    if (!run.RunUntil([&] { return run.Ready(); }, 600))
        _exit(6);
    auto* purchases = run.Find<Purchases::PurchasesFeature>();
    framework::Connection granted =
        purchases->OnProductBought.Subscribe([&](EnumProduct, const Purchases::Data::Product&) {
            if (moment == KillMoment::InsideTheGrant)
                stop();
        });
    purchases->BuyProduct(EnumProduct::EmeraldsPack1);
    for (int frame = 0; frame < 20000; ++frame) {
        run.Frame();
        if (moment == KillMoment::AfterTheConfirmation && local.ConfirmedCount() > 0)
            stop();
    }
    _exit(3);
}

} // namespace

TEST(PurchaseCrash, AKillBetweenTheGrantAndTheConfirmationNeitherLosesNorDoublesThePack) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    for (const KillMoment moment : {KillMoment::InsideTheGrant, KillMoment::AfterTheSaveBeforeTheConfirmation,
                                    KillMoment::AfterTheConfirmation}) {
        TempFolder folder;
        const std::string dataDir = folder.File("data");
        const std::string cloudDir = folder.File("cloud");
        int64_t ticks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
        int32_t before = 0;
        {
            GameRun first(dataDir, cloudDir, ticks);
            ASSERT_TRUE(first.RunUntil([&] { return first.Ready(); }, 600));
            first.Frame();
            before = first.Find<Shop::Logic::ShopFeature>()->emeralds;
        }
        ticks += 60 * platform::TicksPerSecond;
        const auto killed = testsupport::RunChildUntilReportsThenKill(
            1, [&](int reportFd) { BuyAndDie(dataDir, cloudDir, ticks, moment, reportFd); });
        ASSERT_TRUE(killed.killed) << killed.problem << " at kill moment " << static_cast<int>(moment);

        ticks += 60 * platform::TicksPerSecond;
        GameRun again(dataDir, cloudDir, ticks);
        ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600));
        for (int frame = 0; frame < 120; ++frame)
            again.Frame();
        EXPECT_EQ(again.Find<Shop::Logic::ShopFeature>()->emeralds, before + PackEmeralds)
            << "kill moment " << static_cast<int>(moment);
        EXPECT_EQ(again.Find<Purchases::PurchasesFeature>()->purchasesCount, 1)
            << "kill moment " << static_cast<int>(moment);
        platform::LocalStoreService* store = again.Find<Purchases::Logic::PurchasesLogic>()->LocalStore();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->HeldPurchases().empty())
            << "kill moment " << static_cast<int>(moment) << ": the store holds nothing unconfirmed";
    }
}
