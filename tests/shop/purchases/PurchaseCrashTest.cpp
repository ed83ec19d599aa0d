// The whole game bought an emerald pack through the local store and was killed at each moment between the
// grant and the store's confirmation: inside the grant (nothing saved yet), after the save that holds the
// grant but before the store heard of it, and after the confirmation. The next start finds the pack paid
// exactly once, counted once, and nothing left waiting at the store. The same holds for every kind of product
// the shop sells for real money (emerald and coin packs, a special offer with its items, the subscription,
// NoAds, the Christmas shop's real-money deal), killed before the store charged it, after it did, inside the
// grant and after the confirmation; and goods paid from the wallet (a box, a power-up, a Christmas deal) come
// back with their price paid, or neither.
#include "events/xmas/shop/XmasDailyDealsShopRefs.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/goods/BoxesOffersLogic.h"
#include "shop/logic/ShopFeature.h"
#include "shop/offers/SpecialOffersLogic.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/PurchasesLogic.h"
#include "shop/views/BoxOfferRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"

#include "platform/core/DebugConsole.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"
#include "platform/store/LocalStoreService.h"

#include <gtest/gtest.h>

#include "support/GameRun.h"
#include "support/KilledChild.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

using Purchases::Data::EnumProduct;

// What EmeraldsPack1 grants in the default content. The first test compares with this fixed
// number, while the test of every kind reads emeraldsAtPacks[0] from the settings, so a change of
// content has to be followed here.
constexpr int32_t PackEmeralds = 20;

class GameRun : public testsupport::GameRun {
public:
    using testsupport::GameRun::GameRun;
    // Both conditions matter: with the purchases up but the save not loaded, balances read now
    // would not be the player's. The null checks let this be polled while the scene is still being
    // built.
    bool Ready() const {
        auto* purchases = Find<Purchases::PurchasesFeature>();
        auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>();
        return purchases && purchases->IsInitialized() && save && save->dataLoaded;
    }
};

// The game's store with a stop before a confirmation reaches it.
class StoppingStore final : public platform::IStoreService, private platform::IStoreController {
public:
    // Both stores are used by reference and by call: inner must outlive this wrapper, and
    // beforeConfirm runs on each confirmation, so the callback itself decides whether to stop.
    StoppingStore(platform::IStoreService& inner, std::function<void()> beforeConfirm)
        : _inner(inner), _beforeConfirm(std::move(beforeConfirm)) {}

    // The game must receive this wrapper as its controller. If the inner store's own controller
    // got through, confirmations would go straight to it and the stop would be missed. The old
    // callback is copied first because the field is then overwritten; the listener's other
    // callbacks pass on unchanged.
    void Initialize(const platform::StoreConfiguration& configuration, platform::StoreListener listener) override {
        auto initialized = listener.onInitialized;
        listener.onInitialized = [this, initialized](platform::IStoreController&) {
            if (initialized)
                initialized(*this);
        };
        _inner.Initialize(configuration, std::move(listener));
    }
    // Gives no controller until the inner store has one, so the forwarding methods below can use
    // the inner controller without a check.
    platform::IStoreController* Controller() override { return _inner.Controller() ? this : nullptr; }

private:
    std::shared_ptr<const platform::StoreProduct> WithId(const std::string& id) const override {
        return _inner.Controller()->WithId(id);
    }
    std::vector<std::shared_ptr<const platform::StoreProduct>> All() const override {
        return _inner.Controller()->All();
    }
    void InitiatePurchase(const std::string& productId) override { _inner.Controller()->InitiatePurchase(productId); }
    // The stop comes before the forwarding. A process killed here leaves the inner store with a
    // purchase that it still holds as unconfirmed.
    void ConfirmPendingPurchase(const std::string& transactionId) override {
        _beforeConfirm();
        _inner.Controller()->ConfirmPendingPurchase(transactionId);
    }

    platform::IStoreService& _inner;
    std::function<void()> _beforeConfirm;
};

// At the first two moments the store still holds the purchase and the next start has to finish it;
// at the last one the save alone must account for the pack.
enum class KillMoment { InsideTheGrant, AfterTheSaveBeforeTheConfirmation, AfterTheConfirmation };

// Runs in the child process and does not return: it either waits in stop() to be killed or leaves
// through _exit, which runs no destructors and keeps the child from going on with the parent's
// test. Code 5 means the purchases logic never appeared, 6 that the game did not become ready, 3
// that the kill moment was not reached.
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
    // The store's state lies inside the game's data folder, so the restarted game finds the
    // unfinished purchase there. Key and prices are the game's own, so the wrapped store behaves
    // like the one it replaces.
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
            // This handler runs while the grant is being carried out, before the game has saved
            // it.
            if (moment == KillMoment::InsideTheGrant)
                stop();
        });
    purchases->BuyProduct(EnumProduct::EmeraldsPack1);
    // The other two moments stop inside a callback during a frame. The confirmation is looked for
    // after the frame instead, and in the inner store, so it counts once it has really arrived.
    for (int frame = 0; frame < 20000; ++frame) {
        run.Frame();
        if (moment == KillMoment::AfterTheConfirmation && local.ConfirmedCount() > 0)
            stop();
    }
    _exit(3);
}

} // namespace

// Each kill moment gets its own folder and three runs on it: one to read the balance, the child
// that buys and is killed, and a restart that must put things right.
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
            // The scope closes this game before the child opens the same folders.
            GameRun first(dataDir, cloudDir, ticks);
            ASSERT_TRUE(first.RunUntil([&] { return first.Ready(); }, 600));
            first.Frame();
            before = first.Find<Shop::Logic::ShopFeature>()->emeralds;
        }
        // Each run starts a minute after the one before, at 8:00, 8:01 and 8:02, so the game's
        // clock does not go backwards between starts.
        ticks += 60 * platform::TicksPerSecond;
        const auto killed = testsupport::RunChildUntilReportsThenKill(
            1, [&](int reportFd) { BuyAndDie(dataDir, cloudDir, ticks, moment, reportFd); });
        ASSERT_TRUE(killed.killed) << killed.problem << " at kill moment " << static_cast<int>(moment);

        ticks += 60 * platform::TicksPerSecond;
        GameRun again(dataDir, cloudDir, ticks);
        ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600));
        // Extra frames give the store time to deliver a held purchase again and the game time to
        // confirm it; a second, wrong grant would show up here too.
        for (int frame = 0; frame < 120; ++frame)
            again.Frame();
        // A lost pack would leave the balance at before, a doubled one at before + 40.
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

// --- every kind of product the shop sells, killed at each step of its purchase ---------------------------

namespace {

using Shop::Logic::ShopFeature;

// What the player owns that a purchase can change.
struct Goods {
    int64_t emeralds = 0;
    int64_t coins = 0;
    size_t chest = 0;
    bool subscription = false;
    bool noAds = false;
    int32_t purchases = 0;

    // Needs a run that is Ready: the shop, purchases and items are used without a null check. A
    // chest list that does not exist yet counts as empty.
    static Goods Of(const GameRun& run) {
        Goods goods;
        const auto* shop = run.Find<ShopFeature>();
        const auto* purchases = run.Find<Purchases::PurchasesFeature>();
        const auto* items = run.Find<Items::Logic::ItemsFeature>();
        goods.emeralds = shop->emeralds;
        goods.coins = shop->money;
        goods.chest = items->itemsInChests ? items->itemsInChests->size() : 0;
        goods.subscription = purchases->IsProductBought(EnumProduct::Subscription);
        goods.noAds = purchases->IsProductBought(EnumProduct::NoAds);
        goods.purchases = purchases->purchasesCount;
        return goods;
    }
};

// The default content's real-money Christmas deal.
constexpr size_t ChristmasRealMoneyDeal = 2;

// The first step is the only one where the player has paid nothing and must get nothing. After the
// other three the restarted game must show the whole purchase.
enum class Step { BeforeTheCharge, AfterTheCharge, AfterTheGrant, AfterTheConfirmation };
constexpr Step Steps[] = {Step::BeforeTheCharge, Step::AfterTheCharge, Step::AfterTheGrant, Step::AfterTheConfirmation};
const char* StepName(Step step) {
    // There is no default label; the last step breaks out to the final return, so each path
    // returns a text.
    switch (step) {
    case Step::BeforeTheCharge:
        return "before the charge";
    case Step::AfterTheCharge:
        return "after the charge";
    case Step::AfterTheGrant:
        return "after the grant";
    case Step::AfterTheConfirmation:
        break;
    }
    return "after the confirmation";
}

// The store's side of a kill: inside the purchase call, once the store holds the payment.
class ChargingStore final : public platform::IStoreService, private platform::IStoreController {
public:
    ChargingStore(platform::IStoreService& inner, std::function<void()> afterCharge)
        : _inner(inner), _afterCharge(std::move(afterCharge)) {}

    void Initialize(const platform::StoreConfiguration& configuration, platform::StoreListener listener) override {
        auto initialized = listener.onInitialized;
        // As in StoppingStore, the game is handed this wrapper as its controller, or its purchase
        // calls would not pass through the stop.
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
    // The payment is made first and the callback runs second. This counts on the local store
    // having recorded the payment by the time its InitiatePurchase returns.
    void InitiatePurchase(const std::string& productId) override {
        _inner.Controller()->InitiatePurchase(productId);
        _afterCharge();
    }
    void ConfirmPendingPurchase(const std::string& transactionId) override {
        _inner.Controller()->ConfirmPendingPurchase(transactionId);
    }

    platform::IStoreService& _inner;
    std::function<void()> _afterCharge;
};

// A product kind the shop sells for real money: how the child buys it, and what one purchase gives.
struct StoreKind {
    const char* name;
    EnumProduct product;
    // Buys it in the child, once the game is ready; the special offer first starts an offer of its own.
    std::function<void(GameRun&, const std::string& offerId)> buy;
    // The difference expected once the store has charged. The numbers are compared with after
    // minus before, and the two flags are combined with what the player already owned.
    Goods gain;
};

// An offer whose contents must agree with the gain listed in the test: 7 emeralds and 2 items in
// the chest.
std::shared_ptr<Shop::Data::SpecialOfferSettings> KillTestOffer(const std::string& id) {
    auto offer = std::make_shared<Shop::Data::SpecialOfferSettings>();
    offer->id = id;
    offer->priority = 1;
    offer->duration = 600;
    offer->payTotal.y = 3.4028235e38f;
    offer->payBill.y = 3.4028235e38f;
    offer->maxEnergy = -1;
    // The store key of EnumProduct::SpecialOffer_10_04, the product of the special offer's row in
    // the table of kinds.
    offer->purchaseKeyWithDiscount = "merge.specialoffer_10_04";
    offer->emeralds = 7;
    offer->items = {{Items::Data::EnumItemType::InfiniteEnergy, 1, 2}};
    return offer;
}

// Makes the test's offer the whole configuration, starts it the way a game start does, and buys it
// once it is active. The id is different in each case, so an offer from elsewhere cannot be
// mistaken for it.
void BuyOffer(GameRun& run, const std::string& id) {
    auto* shop = run.Find<ShopFeature>();
    shop->SetSpecialOffersConfig(
        std::make_shared<const ShopFeature::OffersConfig>(ShopFeature::OffersConfig{KillTestOffer(id)}));
    run.Frame();
    run.Find<Shop::Logic::SpecialOffersLogic>()->ShowSpecialOffersOnGameStart();
    // Looks the offer up afresh at each call and gives null while the list is missing or the id is
    // not in it, so it can serve both as the wait condition and as the argument of the purchase.
    const auto running = [&]() -> ShopFeature::OfferPtr {
        if (shop->activeSpecialOffers)
            for (const auto& offer : *shop->activeSpecialOffers)
                if (offer->settings && offer->settings->id == id)
                    return offer;
        return nullptr;
    };
    // Leaving here without a report lets the parent's assertion name the case, where going on
    // would buy a null offer.
    if (!run.RunUntil([&] { return running() != nullptr; }, 120))
        _exit(7);
    shop->BuySpecialOffer(running());
}

// Taps the Christmas shop's real-money deal.
void BuyChristmasDeal(GameRun& run, const std::string&) {
    auto* deals = run.Find<Xmas::XmasDailyDealsShopRefs>();
    if (!deals)
        _exit(8);
    deals->OnButtonClicked(ChristmasRealMoneyDeal);
}

// Works like BuyAndDie, with the stops spread over four places: the start event, the charging
// store, the grant event and the frame loop. Besides 5, 6 and 3, the child can leave with 7 or 8
// from the functions that buy the offer and the Christmas deal.
[[noreturn]] void BuyAndDieAt(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks,
                              const StoreKind& kind, const std::string& offerId, Step step, int reportFd) {
    platform::Log::SetEnabled(false);
    GameRun run(dataDir, cloudDir, startTicks);
    const auto stop = [reportFd] { testsupport::ReportAndWaitForKill(reportFd); };
    if (!run.RunUntil([&] { return run.Find<Purchases::Logic::PurchasesLogic>() != nullptr; }, 600))
        _exit(5);
    auto* logic = run.Find<Purchases::Logic::PurchasesLogic>();
    platform::LocalStoreOptions options;
    options.stateDir = std::filesystem::path(dataDir) / "LocalStore";
    options.signingKey = logic->storeSettings.receiptKey;
    for (const auto& price : logic->storeSettings.prices)
        options.prices[price.key] = {price.price, price.currencyCode};
    platform::LocalStoreService local(*run.engine, options);
    ChargingStore charging(local, [&] {
        if (step == Step::AfterTheCharge)
            stop();
    });
    // The wrapper has to be in place before the game becomes ready, since the controller is handed
    // out when the store is initialized.
    logic->SetService(&charging);
    if (!run.RunUntil([&] { return run.Ready(); }, 600))
        _exit(6);
    auto* purchases = run.Find<Purchases::PurchasesFeature>();
    // The start event comes before the store is asked, so a kill here must leave neither a charge
    // nor goods.
    framework::Connection starting = purchases->OnStartBuyProduct.Subscribe([&](EnumProduct) {
        if (step == Step::BeforeTheCharge)
            stop();
    });
    framework::Connection granted = purchases->OnProductBought.Subscribe([&](EnumProduct, const auto&) {
        if (step == Step::AfterTheGrant)
            stop();
    });
    // Need not return: for the steps that stop in a callback, the child may already be waiting to
    // be killed inside this call.
    kind.buy(run, offerId);
    for (int frame = 0; frame < 600; ++frame) {
        run.Frame();
        // The case's folder starts without purchases, so any confirmed purchase is the one just
        // made.
        if (step == Step::AfterTheConfirmation && local.ConfirmedCount() > 0)
            stop();
    }
    _exit(3);
}

} // namespace

// Six kinds at four steps make 24 cases. Each has a look at the state before, a child that buys
// and is killed, and a restart that is compared with that look.
TEST(PurchaseCrash, AKillAtEachStepOfAPurchaseDeliversEveryKindOfProductExactlyOnce) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    TempFolder folder;
    const std::string templateDir = folder.File("template");
    int64_t ticks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
    Goods emeraldPack, coinPack;
    {
        GameRun first(templateDir + "/data", templateDir + "/cloud", ticks);
        ASSERT_TRUE(first.RunUntil([&] { return first.Ready(); }, 600));
        // A player past the first game's tutorial, whom the special offers reach.
        std::string reply;
        first.engine->Console().Run("complete_tutorial", reply);
        first.Frame();
        const auto& settings = first.Find<ShopFeature>()->settings;
        // The sizes are checked before entries 0 and 2 are read below; they hold what
        // EmeraldsPack1 and CoinsPack10 give.
        ASSERT_GE(settings.emeraldsAtPacks.size(), 1u);
        ASSERT_GE(settings.moneyAtPacks.size(), 3u);
        emeraldPack.emeralds = settings.emeraldsAtPacks[0];
        coinPack.coins = settings.moneyAtPacks[2];
    }
    // Takes the goods by value and adds the one counted purchase, so the list of gains above holds
    // just what the product itself gives.
    const auto purchase = [](Goods gain) {
        gain.purchases = 1;
        return gain;
    };
    Goods offer;
    offer.emeralds = 7;
    offer.chest = 2;
    Goods subscription;
    subscription.subscription = true;
    Goods noAds;
    noAds.noAds = true;
    Goods christmasDeal;
    christmasDeal.chest = 1;
    // Returns a function that keeps its own copy of the product, because it is called long after
    // this lambda has ended.
    const auto buyDirectly = [](EnumProduct product) {
        return [product](GameRun& run, const std::string&) {
            run.Find<Purchases::PurchasesFeature>()->BuyProduct(product);
        };
    };
    const StoreKind kinds[] = {
        {"emerald pack", EnumProduct::EmeraldsPack1, buyDirectly(EnumProduct::EmeraldsPack1), purchase(emeraldPack)},
        {"coin pack", EnumProduct::CoinsPack10, buyDirectly(EnumProduct::CoinsPack10), purchase(coinPack)},
        {"special offer", EnumProduct::SpecialOffer_10_04, BuyOffer, purchase(offer)},
        {"subscription", EnumProduct::Subscription, buyDirectly(EnumProduct::Subscription), purchase(subscription)},
        {"no ads", EnumProduct::NoAds, buyDirectly(EnumProduct::NoAds), purchase(noAds)},
        {"Christmas deal", EnumProduct::XmasDailyDeal, BuyChristmasDeal, purchase(christmasDeal)},
    };
    int run = 0;
    for (const StoreKind& kind : kinds)
        for (const Step step : Steps) {
            const std::string at = std::string(kind.name) + ", killed " + StepName(step);
            // Each case starts from the same saved game: copied, so that the non-consumables can be bought
            // again.
            const std::string caseDir = folder.File("case" + std::to_string(run));
            std::filesystem::copy(templateDir, caseDir, std::filesystem::copy_options::recursive);
            const std::string dataDir = caseDir + "/data";
            const std::string cloudDir = caseDir + "/cloud";
            // The counter goes up here, after the folder was named. The first case uses folder
            // case0, starts at 8:01 and names its offer kill-test-1; its child runs at 8:02 and
            // its restart at 8:03.
            const int64_t start = ticks + (++run) * 60 * platform::TicksPerSecond;
            Goods before;
            {
                // Looks at the case's own copy, in a scope that closes the game before the child
                // opens the folder.
                GameRun look(dataDir, cloudDir, start);
                ASSERT_TRUE(look.RunUntil([&] { return look.Ready(); }, 600)) << at;
                before = Goods::Of(look);
            }
            const auto killed = testsupport::RunChildUntilReportsThenKill(1, [&](int reportFd) {
                BuyAndDieAt(dataDir, cloudDir, start + 60 * platform::TicksPerSecond, kind,
                            "kill-test-" + std::to_string(run), step, reportFd);
            });
            ASSERT_TRUE(killed.killed) << killed.problem << ": " << at;

            GameRun again(dataDir, cloudDir, start + 120 * platform::TicksPerSecond);
            ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600)) << at;
            platform::LocalStoreService* store = again.Find<Purchases::Logic::PurchasesLogic>()->LocalStore();
            ASSERT_NE(store, nullptr) << at;
            // The result is not used here: if the store still holds something after the wait, the
            // check of HeldPurchases below reports it with the case's name.
            again.RunUntil([&] { return store->HeldPurchases().empty(); }, 300);
            // The store is empty by now, so these frames would bring out a second grant that comes
            // late.
            for (int frame = 0; frame < 10; ++frame)
                again.Frame();
            const Goods after = Goods::Of(again);
            const bool charged = step != Step::BeforeTheCharge;
            const Goods& gain = kind.gain;
            EXPECT_EQ(after.purchases - before.purchases, charged ? gain.purchases : 0) << at;
            EXPECT_EQ(after.emeralds - before.emeralds, charged ? gain.emeralds : 0) << at;
            EXPECT_EQ(after.coins - before.coins, charged ? gain.coins : 0) << at;
            // The sizes are unsigned. If items were lost, the difference would wrap to a huge
            // number and still fail the comparison.
            EXPECT_EQ(after.chest - before.chest, charged ? gain.chest : 0) << at;
            // What the player owned before has to stay owned, whether or not this purchase was
            // charged.
            EXPECT_EQ(after.subscription, before.subscription || (charged && gain.subscription)) << at;
            EXPECT_EQ(after.noAds, before.noAds || (charged && gain.noAds)) << at;
            EXPECT_TRUE(store->HeldPurchases().empty()) << at << ": the store holds nothing unconfirmed";
            // Exactly one, even when the child had already confirmed: the count is kept in the
            // store's folder, so a second confirmation in the restarted game would make it two.
            EXPECT_EQ(store->ConfirmedCount(), charged ? 1 : 0) << at;
        }
}

// --- goods paid with coins or emeralds: the charge and the goods reach the device in one save ------------

namespace {

// Only the last step may show a change. In the first two nothing has been saved when the process
// dies, so price and goods must both be missing after the restart.
enum class WalletStep { BeforeTheCharge, AfterTheCharge, AfterTheSave };

struct WalletKind {
    const char* name;
    // Taps the first tile of its kind; false when there is none to tap.
    std::function<bool(GameRun&)> buy;
    // Its price, in the currency it is paid with.
    std::function<int32_t(GameRun&)> price;
    // Chooses which balance is compared with the price, coins or emeralds.
    bool paidInCoins;
};

// Can be null when the shop has no view; the functions that tap a tile check for that first.
Shop::Views::ShopViewRefs* ShopView(GameRun& run) {
    return run.Find<ShopFeature>()->shopView.Get();
}

// Needs no wrapped store, because these goods are paid inside the game. The stops come before the
// tap, at the transaction event, or after a save that is asked for explicitly.
[[noreturn]] void TapAndDieAt(const std::string& dataDir, const std::string& cloudDir, int64_t startTicks,
                              const WalletKind& kind, WalletStep step, int reportFd) {
    platform::Log::SetEnabled(false);
    GameRun run(dataDir, cloudDir, startTicks);
    const auto stop = [reportFd] { testsupport::ReportAndWaitForKill(reportFd); };
    if (!run.RunUntil([&] { return run.Ready(); }, 600))
        _exit(6);
    auto* shop = run.Find<ShopFeature>();
    if (step == WalletStep::BeforeTheCharge)
        stop();
    // The event comes in the middle of the purchase, before any save is asked for, so the charge
    // exists in memory alone.
    framework::Connection charged = shop->OnTransactionCreated.Subscribe([&](const ShopFeature::TransactionPtr&) {
        if (step == WalletStep::AfterTheCharge)
            stop();
    });
    if (!kind.buy(run))
        _exit(7);
    run.Find<SaveAndLoadData::SaveAndLoadDataFeature>()->SaveData(true);
    // The save's text is handed over in a later update of the save loop.
    for (int frame = 0; frame < 5; ++frame)
        run.Frame();
    stop();
}

} // namespace

// Three kinds at three steps run one after another on the same saved game, so the chest fills up
// and the balances fall from case to case. That is why the state before is read anew each time.
TEST(PurchaseCrash, GoodsPaidFromTheWalletAreSavedWithTheirPriceOrNotAtAll) {
    platform::Log::SetConsoleLevel(platform::LogLevel::Exception);
    TempFolder folder;
    const std::string dataDir = folder.File("data");
    const std::string cloudDir = folder.File("cloud");
    int64_t ticks = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
    {
        GameRun first(dataDir, cloudDir, ticks);
        ASSERT_TRUE(first.RunUntil([&] { return first.Ready(); }, 600));
        auto* shop = first.Find<ShopFeature>();
        // Gives 100000 of each currency, so that no purchase fails for want of money. Later runs
        // load it from the folder, so it has to be in the save once this scope is closed.
        for (const auto currency : {Shop::Data::EnumCurrencyType::Coins, Shop::Data::EnumCurrencyType::Emeralds})
            shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
                "kill_test", Shop::Data::EnumCurrencyChangeCategory::DebugConsole, currency, 100000, true));
        first.Frame();
    }
    const WalletKind kinds[] = {
        {"box",
         [](GameRun& run) {
             auto* view = ShopView(run);
             if (!view || view->boxesOffers.empty() || !view->boxesOffers[0])
                 return false;
             run.Find<Shop::Logic::BoxesOffersLogic>()->BuyBtnClicked(*view->boxesOffers[0]);
             return true;
         },
         [](GameRun& run) { return ShopView(run)->boxesOffers[0]->data.costInCoins; }, true},
        {"power-up",
         [](GameRun& run) {
             auto* view = ShopView(run);
             if (!view || view->powerUpsOffers.empty() || !view->powerUpsOffers[0])
                 return false;
             run.Find<Shop::Logic::PowerUpsOffersLogic>()->BuyBtnClicked(*view->powerUpsOffers[0]);
             return true;
         },
         [](GameRun& run) { return ShopView(run)->powerUpsOffers[0]->data.costInEmeralds; }, false},
        {"Christmas daily deal",
         [](GameRun& run) {
             auto* deals = run.Find<Xmas::XmasDailyDealsShopRefs>();
             if (!deals)
                 return false;
             deals->OnButtonClicked(0);
             return true;
         },
         [](GameRun& run) { return run.Find<Xmas::XmasDailyDealsShopRefs>()->PriceOf(0); }, true},
    };
    // One data folder for both kinds: each step's restart is the next step's start.
    for (const WalletKind& kind : kinds)
        for (const WalletStep step :
             {WalletStep::BeforeTheCharge, WalletStep::AfterTheCharge, WalletStep::AfterTheSave}) {
            const std::string at = std::string(kind.name) + ", step " + std::to_string(static_cast<int>(step));
            // A case takes three starts, each a minute after the last. Nine cases end at 8:27, so
            // the whole test stays within one day and the daily deals have no change of day to
            // cross.
            ticks += 60 * platform::TicksPerSecond;
            Goods before;
            {
                GameRun look(dataDir, cloudDir, ticks);
                ASSERT_TRUE(look.RunUntil([&] { return look.Ready(); }, 600)) << at;
                // One frame runs before each snapshot, here and after the restart, so both are
                // taken at the same point of a start.
                look.Frame();
                before = Goods::Of(look);
            }
            ticks += 60 * platform::TicksPerSecond;
            const auto killed = testsupport::RunChildUntilReportsThenKill(
                1, [&](int reportFd) { TapAndDieAt(dataDir, cloudDir, ticks, kind, step, reportFd); });
            ASSERT_TRUE(killed.killed) << killed.problem << ": " << at;
            ticks += 60 * platform::TicksPerSecond;
            GameRun again(dataDir, cloudDir, ticks);
            ASSERT_TRUE(again.RunUntil([&] { return again.Ready(); }, 600)) << at;
            again.Frame();
            const Goods after = Goods::Of(again);
            const int32_t price = kind.price(again);
            // With a price of 0, the comparison of spent and price would pass without any charge.
            ASSERT_GT(price, 0) << at;
            // Before minus after, so money paid is positive: 1000 coins before and 700 after give
            // 300 spent.
            const int64_t spent = kind.paidInCoins ? before.coins - after.coins : before.emeralds - after.emeralds;
            const size_t got = after.chest - before.chest;
            // Price and goods are checked together, since either one without the other would mean
            // the save had split the purchase.
            if (step == WalletStep::AfterTheSave) {
                EXPECT_EQ(spent, price) << at;
                EXPECT_EQ(got, 1u) << at << ": the goods are in the save that holds their price";
            } else {
                EXPECT_EQ(spent, 0) << at << ": nothing saved, nothing spent";
                EXPECT_EQ(got, 0u) << at;
            }
        }
}
