// The shop's save: a new game, the older wallet record "LocalMoney", the older list of finished special
// offers, the members of the saved format that are never written, and the offers carried through a save and
// a load.
#include "shop/ShopTestSupport.h"

#include "shop/data/ShopStoredData.h"
#include "shop/logic/ShopFeature.h"

#include "game/save/StoredDataRecords.h"

#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using SaveAndLoadData::Data::StoredData;
using Shop::Data::ShopStoredData;

class ShopSave : public shoptest::ShopTest {
protected:
    // A saved game on the device whose shop record is `shop` (and whose board the first run made).
    void SeedSave(const std::function<void(ShopStoredData&)>& fill) {
        StartShop();
        Stop();
        MakeEngine(resourcestest::StartTicks());
        StoredData root;
        ASSERT_TRUE(platform::json::FromJson(engine->Prefs().GetString("StoredData"), root));
        if (!root.shop)
            root.shop = std::make_shared<ShopStoredData>();
        fill(*root.shop);
        engine->Prefs().SetString("StoredData", platform::json::ToSaveJson(root));
        engine->Prefs().Save();
    }
    StoredData Saved() {
        Save().SaveData(true);
        Frames(3);
        StoredData root;
        EXPECT_TRUE(platform::json::FromJson(engine->Prefs().GetString("StoredData"), root));
        return root;
    }
};

TEST_F(ShopSave, ANewGameGetsTheSettingsWalletShownAtOnceAndNoSpecialOffers) {
    StartShop();
    EXPECT_EQ(Shop().money, Shop().settings.moneyAtStart);
    EXPECT_EQ(Shop().emeralds, Shop().settings.emeraldsAtStart);
    EXPECT_EQ(Shop().moneyVisible, Shop().money);
    EXPECT_EQ(Shop().emeraldsVisible, Shop().emeralds);
    // Nothing saved: the day's flash sales are drawn fresh, every offer with both purchases left.
    for (const auto& offer : Shop().flashSaleOffersDatas)
        EXPECT_EQ(offer.itemsCount, 2);
    EXPECT_EQ(Shop().flashSaleBoughtCount, 0);
    EXPECT_TRUE(Shop().completeSpecialOffers.empty());
    EXPECT_TRUE(Shop().placementsDatas.empty());
}

TEST_F(ShopSave, TheOlderWalletRecordWinsOverTheSavedGameOnceAndIsDeleted) {
    SeedSave([](ShopStoredData& shop) {
        shop.money = 5;
        shop.emeralds = 6;
        shop.flashSaleRefreshesCount = 3;
    });
    engine->Prefs().SetString("LocalMoney", R"({"money":700,"emeralds":80})");
    StartShop();
    EXPECT_EQ(Shop().money, 700);
    EXPECT_EQ(Shop().emeralds, 80);
    EXPECT_EQ(Shop().flashSaleRefreshesCount, 3) << "the rest of the saved game still loads";
    EXPECT_FALSE(engine->Prefs().HasKey("LocalMoney"));
    RestartShop(60);
    EXPECT_EQ(Shop().money, 700) << "the next load reads the saved game";
}

TEST_F(ShopSave, TheOlderListOfFinishedOffersBecomesRecordsOnceAndIsNeverWrittenAgain) {
    SeedSave([](ShopStoredData& shop) {
        shop.completeSpecialOffersIds = {"starter_1", "summer"};
        shop.completeSpecialOffersDatas = {{"ignored", 5}};
    });
    StartShop();
    ASSERT_EQ(Shop().completeSpecialOffers.size(), 2u);
    EXPECT_EQ(Shop().completeSpecialOffers[0].id, "starter_1");
    EXPECT_EQ(Shop().completeSpecialOffers[1].id, "summer");
    EXPECT_EQ(Shop().completeSpecialOffers[1].completeTicks, 0);
    const StoredData root = Saved();
    EXPECT_TRUE(root.shop->completeSpecialOffersIds.empty());
    ASSERT_EQ(root.shop->completeSpecialOffersDatas.size(), 2u);
    EXPECT_EQ(root.shop->completeSpecialOffersDatas[0].id, "starter_1");
}

TEST_F(ShopSave, MembersOfTheFormatThatAreNeverWrittenStayEmptyAndTheStarterFlagComesFromThePushes) {
    StartShop();
    Shop().starterPackShown = true;
    for (int save = 0; save < 2; ++save) {
        const StoredData root = Saved();
        EXPECT_EQ(root.shop->openShopCount, 0);
        EXPECT_EQ(root.shop->starterPackShownCount, 0);
        EXPECT_FALSE(root.shop->starterPackShown) << "the flag lives in the pushes' record";
    }
    RestartShop(60);
    EXPECT_FALSE(Shop().starterPackShown) << "loaded from the pushes' record, which does not have it";

    // Values an older build wrote are carried as they were read, never lost.
    StartOver();
    SeedSave([](ShopStoredData& shop) {
        shop.openShopCount = 4;
        shop.starterPackShownCount = 2;
    });
    StartShop();
    const StoredData kept = Saved();
    EXPECT_EQ(kept.shop->openShopCount, 4);
    EXPECT_EQ(kept.shop->starterPackShownCount, 2);
}

TEST_F(ShopSave, OffersAndCountersComeBackAndAnEmptySavedConfigurationKeepsTheOneHeld) {
    StartShop();
    auto settings = std::make_shared<Shop::Data::SpecialOfferSettings>();
    settings->id = "starter_1";
    // Running until its end date; an offer without an end would end at the first frame.
    settings->endTicks = resourcestest::StartTicks() + 10 * platform::TicksPerDay;
    Shop().activeSpecialOffers = std::make_shared<const Shop::Logic::ShopFeature::Offers>(
        Shop::Logic::ShopFeature::Offers{std::make_shared<Shop::Data::SpecialOfferData>(settings, 42)});
    Shop().placementsDatas = {{Shop::Data::EnumSpecialOfferPlacement::GetMoreEnergy, 7, 30.0f}};
    Shop().boxesBoughtCount = 2;
    // Ahead of the clock, so the flash sales do not renew (and move it) at the restart.
    const int64_t nextFlashSales = resourcestest::StartTicks() + 10 * platform::TicksPerDay;
    Shop().NextFlashSalesUpdateTime = nextFlashSales;
    Shop().dailyDealsWatched = true;
    RestartShop(60);
    ASSERT_TRUE(Shop().activeSpecialOffers);
    ASSERT_EQ(Shop().activeSpecialOffers->size(), 1u);
    EXPECT_EQ((*Shop().activeSpecialOffers)[0]->settings->id, "starter_1");
    EXPECT_EQ((*Shop().activeSpecialOffers)[0]->startTicks, 42);
    ASSERT_EQ(Shop().placementsDatas.size(), 1u);
    EXPECT_FLOAT_EQ(Shop().placementsDatas[0].nextOfferCooldownInMinutes, 30.0f);
    EXPECT_EQ(Shop().boxesBoughtCount, 2);
    EXPECT_EQ(Shop().NextFlashSalesUpdateTime, nextFlashSales);
    EXPECT_TRUE(Shop().dailyDealsWatched);

    // A configuration that came from the remote side before the load is kept when the save holds none.
    RestartShop(60, [](platform::Scene& scene) {
        auto config = std::make_shared<Shop::Logic::ShopFeature::OffersConfig>();
        config->push_back(std::make_shared<Shop::Data::SpecialOfferSettings>());
        config->back()->id = "remote";
        scene.Find("Resources")->GetComponent<Shop::Logic::ShopFeature>()->SetSpecialOffersConfig(config);
    });
    ASSERT_EQ(Shop().specialOffersConfig()->size(), 1u);
    EXPECT_EQ((*Shop().specialOffersConfig())[0]->id, "remote");
}

TEST_F(ShopSave, AnUnreadableOlderWalletRecordIsLoggedAndKeptWhileTheSavedGameLoads) {
    SeedSave([](ShopStoredData& shop) { shop.money = 55; });
    engine->Prefs().SetString("LocalMoney", "{not json");
    StartShop();
    EXPECT_EQ(Shop().money, 55);
    EXPECT_TRUE(engine->Prefs().HasKey("LocalMoney"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"LocalMoney\" is unreadable"));
}

} // namespace
