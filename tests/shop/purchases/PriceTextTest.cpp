// The price texts every real-money tile shows, from the store's price when it is usable (above 0.1 with a
// currency code) and from the catalogue's dollar price otherwise, with the ISO code or its symbol; and the
// payer state that a cloud save can bring, where an unreadable cloud save is logged and changes nothing; and
// the purchases facade with no store on the scene.
#include "shop/ShopTestSupport.h"

#include "shop/purchases/EnumProduct.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "support/FakeCloudUserData.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using Purchases::Data::EnumProduct;

// Restarts the shop with a chosen price list in the local store, so one test can go through
// several prices. An empty optional leaves the list empty, which stands for a store that does not
// price the product.
class PriceText : public shoptest::ShopTest {
protected:
    // The local store lists the five-emerald pack at this price (none: not priced by the store at all).
    void StartWithPrice(std::optional<Purchases::Settings::LocalStorePriceSettings> price, bool storeUp = true) {
        StartOver();
        // The price list is replaced while the scene is being set up, so start-up already works
        // with the test's price and none of the default ones.
        StartShop([price, storeUp](platform::Scene& scene) {
            auto* logic = scene.Find("Purchases")->GetComponent<Purchases::Logic::PurchasesLogic>();
            logic->storeSettings.prices.clear();
            if (price)
                logic->storeSettings.prices.push_back(*price);
            if (!storeUp)
                logic->storeSettings.receiptKey.clear();
        });
        // Dropping the controller after start-up puts the facade in the state it has before a
        // store answers.
        if (!storeUp) {
            Purchases().StoreController = nullptr;
        }
    }
};

// Each case restarts the shop and asks for both texts: false gives the code, true the symbol. The
// limit is strict, so 0.1 falls back to "USD 4.99" while 0.11 gives "EUR 0.11". Where both sources
// say 4.99, the currency alone tells which one was used.
TEST_F(PriceText, UsesTheStorePriceOnlyWhenItIsUsableElseTheCataloguePrice) {
    struct Case {
        const char* name;
        std::optional<Purchases::Settings::LocalStorePriceSettings> price;
        bool storeUp;
        const char* text;
        const char* symbol;
    };
    // 1e40 fits a double but is above the largest float, about 3.4e38, so narrowing it would give
    // infinity. NaN fails a "greater than 0.1" check, but would slip past a check that rejects
    // "0.1 or less".
    const Case cases[] = {
        {"euro price", {{"emeralds_pack_5", 4.99, "EUR"}}, true, "EUR 4.99", "€ 4.99"},
        {"exactly 0.1 is not used", {{"emeralds_pack_5", 0.1, "EUR"}}, true, "USD 4.99", "$ 4.99"},
        {"0.11 is used", {{"emeralds_pack_5", 0.11, "EUR"}}, true, "EUR 0.11", "€ 0.11"},
        {"no currency code", {{"emeralds_pack_5", 4.99, ""}}, true, "USD 4.99", "$ 4.99"},
        {"not priced by the store", std::nullopt, true, "USD 4.99", "$ 4.99"},
        {"before the store is up", {{"emeralds_pack_5", 4.99, "EUR"}}, false, "USD 4.99", "$ 4.99"},
        // A price the store cannot mean is never written as "inf" or forty digits: the catalogue's stands.
        {"huge price", {{"emeralds_pack_5", 1e40, "EUR"}}, true, "USD 4.99", "$ 4.99"},
        {"not a number",
         {{"emeralds_pack_5", std::numeric_limits<double>::quiet_NaN(), "EUR"}},
         true,
         "USD 4.99",
         "$ 4.99"},
    };
    for (const Case& c : cases) {
        StartWithPrice(c.price, c.storeUp);
        EXPECT_EQ(Purchases().GetProductCost(EnumProduct::EmeraldsPack5, false), c.text) << c.name;
        EXPECT_EQ(Purchases().GetProductCost(EnumProduct::EmeraldsPack5, true), c.symbol) << c.name;
    }
}

// ValidateProduct is the step that fills a record. Until it runs with a store present, the price
// reads 0.0 and the code is empty. The second half uses a new record, so nothing carries over from
// the first.
TEST_F(PriceText, AProductRecordReadsThePriceItTookFromTheFacadesStoreAndNoneBefore) {
    StartWithPrice(Purchases::Settings::LocalStorePriceSettings{"emeralds_pack_5", 4.99, "EUR"}, false);
    Purchases::Data::ProductLocalData record;
    record.type = EnumProduct::EmeraldsPack5;
    record.ValidateProduct(Purchases());
    EXPECT_EQ(record.GetLocalizedPrice(), 0.0) << "no store yet: nothing taken";
    EXPECT_EQ(record.GetCurrencyCode(), "");

    StartWithPrice(Purchases::Settings::LocalStorePriceSettings{"emeralds_pack_5", 4.99, "EUR"});
    Purchases::Data::ProductLocalData fresh;
    fresh.type = EnumProduct::EmeraldsPack5;
    EXPECT_EQ(fresh.GetLocalizedPrice(), 0.0) << "not taken yet";
    fresh.ValidateProduct(Purchases());
    // The comparison is exact, so the price has to stay a double all the way: 4.99 narrowed to
    // float and back is a different number.
    EXPECT_EQ(fresh.GetLocalizedPrice(), 4.99);
    EXPECT_EQ(fresh.GetCurrencyCode(), "EUR");
    Purchases::Data::ProductLocalData none = Purchases::Data::ProductLocalData::Default();
    none.ValidateProduct(Purchases());
    EXPECT_EQ(none.GetCurrencyCode(), "") << "a record of no product takes nothing";
}

// The key asked for has the prefix "merge.", while the price list names the product without it. An
// unknown key gives an empty text, not a catalogue price.
TEST_F(PriceText, AStoreKeyFindsItsProductsPrice) {
    StartWithPrice(Purchases::Settings::LocalStorePriceSettings{"emeralds_pack_5", 4.99, "EUR"});
    // With the symbol, as the shop's tiles show it.
    EXPECT_EQ(Purchases().GetProductKeyCost("merge.emeralds_pack_5"), "€ 4.99");
    EXPECT_EQ(Purchases().GetProductKeyCost("unknown"), "");
}

class PayerFromCloud : public shoptest::ShopTest {
protected:
    // The fake is given its data before the cloud reports itself initialized, so whatever reads
    // the save on that signal finds it there.
    void StartWithCloudSave(const std::string& userData) {
        cloud = {{"UserData", userData}};
        StartShop([](platform::Scene& scene) {
            platform::GameObject* root = scene.CreateRoot("CloudStandIn");
            root->AddComponent<PlayFab::PlayFabUserDataFeature>();
            root->AddComponent<PlayFab::PlayFabFeature>();
            root->AddComponent<testsupport::FakeCloudUserData>();
        });
        Get<testsupport::FakeCloudUserData>().data = &cloud;
        Get<PlayFab::PlayFabFeature>().OnInitializationCompleteCallback.Invoke(PlayFab::PlayFabStatus::Initialized);
    }
    // The fake holds a pointer to this map, so it is a member of the fixture and not a local of
    // StartWithCloudSave, which would be gone when that returns.
    PlayFab::UserDataMap cloud;
};

TEST_F(PayerFromCloud, ACloudSaveWithPurchasesMakesThePlayerAPayer) {
    StartWithCloudSave(R"({"purchases":{"purchasesCount":2}})");
    EXPECT_EQ(Purchases().purchasesCount, 2);
    EXPECT_TRUE(Purchases().IsPayer());
    EXPECT_FALSE(Purchases().IsProductBought(EnumProduct::EmeraldsPack5)) << "nothing else is taken";
}

// The text breaks off inside the array, so it cannot be parsed. The count must stay at 0 and the
// error must name the "UserData" entry.
TEST_F(PayerFromCloud, AnUnreadableCloudSaveIsLoggedAndChangesNothing) {
    StartWithCloudSave("{\"purchases\": [not json");
    EXPECT_EQ(Purchases().purchasesCount, 0);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "The cloud save \"UserData\" is unreadable"));
}

} // namespace

// Builds an engine with the facade alone instead of using the shop fixture, so no store can be
// found.
TEST(PurchasesWithoutStore, BuysNothingAnswersEmptyTextsAndLogsEachOperationOnce) {
    // Declared before the engine, so it captures from the start and is destroyed after it.
    platform::LogCapture log;
    platform::Engine engine;
    framework::GameFrameworkHandler::Initialize(engine);
    auto* purchases = engine.CreateGameObject("Purchases")->AddComponent<Purchases::PurchasesFeature>();
    engine.Tick(1.0 / 60);
    engine.Pool().WaitIdle();
    int started = 0;
    auto onStart = purchases->OnStartBuyProduct.Subscribe([&](EnumProduct) { ++started; });
    // Each operation is asked twice, which makes ten calls but must leave five log lines, one for
    // each operation.
    for (int ask = 0; ask < 2; ++ask) {
        purchases->Init();
        purchases->BuyProduct(EnumProduct::EmeraldsPack1);
        EXPECT_EQ(purchases->GetProductCost(EnumProduct::EmeraldsPack1, false), "");
        EXPECT_EQ(purchases->GetProductKeyCost("emeralds_pack_1"), "");
        EXPECT_EQ(purchases->ProductTypeToId(EnumProduct::EmeraldsPack1), "");
    }
    EXPECT_EQ(started, 0);
    // A purchase that could not start must not stay marked as in flight.
    EXPECT_EQ(purchases->purchaseInFlight, EnumProduct::None);
    for (const char* operation : {"Init", "BuyProduct", "GetProductCost", "GetProductKeyCost", "ProductTypeToId"})
        EXPECT_EQ(log.Count(platform::LogLevel::Error, std::string("PurchasesFeature.") + operation +
                                                           ": nothing on the scene implements IPurchasesStore"),
                  1)
            << operation;
}
