// The goods tiles of the shop as a player buys them: each kind of tile charges what it shows and grants what
// it shows (currency into the wallet, items into the main board's chest), a coin tile that could only sell
// the product that pays nothing is not sold, the real-money coin packs pay the tile their product names, and
// the boxes and power-ups count their purchases.
#include "items/ChestBatchesSent.h"
#include "shop/ShopTestSupport.h"

#include "shop/goods/MoneyOffersLogic.h"
#include "shop/purchases/EnumProduct.h"
#include "shop/views/BoxOfferRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "items/data/ItemsToChestTransaction.h"

#include "core/localization/Loc.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Purchases::Data::EnumProduct;

class ShopGoods : public shoptest::ShopTest {
protected:
    Shop::Views::ShopViewRefs& View() { return *Shop().shopView; }
    template <class Tile> void Tap(Tile& tile) {
        tile.getBtn->onClick.Invoke();
        Frames(10);
    }
    int ChestCount(ItemTypeAndLevel item) {
        int count = 0;
        for (const auto& batch : chesttest::SentChestBatches(Board()))
            for (const auto& entry : batch.items)
                count += entry.item == item ? 1 : 0;
        return count;
    }
    void SetWallet(int32_t coins, int32_t emeralds) {
        Shop().money = coins;
        Shop().emeralds = emeralds;
    }
};

TEST_F(ShopGoods, EachKindOfTileChargesAndGrantsWhatItShows) {
    StartShop();
    const auto& settings = Shop().settings;
    ASSERT_GE(View().moneyOffers.size(), 3u);
    ASSERT_FALSE(View().boxesOffers.empty());
    ASSERT_EQ(View().powerUpsOffers.size(), 3u);
    // Tile, coins and emeralds it changes, item it sends to the chest (None for none).
    struct Case {
        const char* name;
        std::function<void()> tap;
        int32_t coins;
        int32_t emeralds;
        ItemTypeAndLevel item;
    };
    const int32_t boxPrice = View().boxesOffers[0]->data.costInCoins;
    ASSERT_GT(boxPrice, 0) << "the box tile shows its generator content's price";
    const Case cases[] = {
        // First, while the player has bought nothing: a payer's emerald tiles show the next bigger pack.
        {"emeralds for real money", [&] { Tap(*View().emeraldsOffers[0]); }, 0, settings.emeraldsAtPacks[0], {}},
        {"coins for emeralds",
         [&] { Tap(*View().moneyOffers[0]); },
         settings.moneyAtPacks[0],
         -settings.moneyPacksCostsInEmeralds[0],
         {}},
        {"coins for real money", [&] { Tap(*View().moneyOffers[2]); }, settings.moneyAtPacks[2], 0, {}},
        {"a box for coins", [&] { Tap(*View().boxesOffers[0]); }, -boxPrice, 0, settings.boxesOffers[0]},
        {"a power-up for emeralds",
         [&] { Tap(*View().powerUpsOffers[1]); },
         0,
         -settings.powerUpsCostsInEmeralds[1],
         {EnumItemType::Booster, 1}},
    };
    for (const Case& c : cases) {
        SetWallet(5000, 500);
        Frames(2);
        const int before = c.item.type == EnumItemType::None ? 0 : ChestCount(c.item);
        c.tap();
        EXPECT_EQ(Shop().money, 5000 + c.coins) << c.name;
        EXPECT_EQ(Shop().emeralds, 500 + c.emeralds) << c.name;
        if (c.item.type != EnumItemType::None) {
            EXPECT_EQ(ChestCount(c.item), before + 1) << c.name;
            ASSERT_FALSE(engine->GetDevice().Toasts().empty()) << c.name;
            EXPECT_EQ(engine->GetDevice().Toasts().back(),
                      Localization::Loc::Localize("purchase_got_item", Board().GetItemName(c.item, false)))
                << c.name << ": the message names the goods";
        }
    }
    EXPECT_EQ(Shop().boxesBoughtCount, 1);
    EXPECT_EQ(Shop().powerUpsBoughtCount, 1);
}

TEST_F(ShopGoods, GoodsTheWalletCannotPayForChangeNothing) {
    StartShop();
    SetWallet(0, 0);
    Frames(2);
    const ItemTypeAndLevel box = Shop().settings.boxesOffers[0];
    Tap(*View().moneyOffers[0]);
    Tap(*View().powerUpsOffers[0]);
    Tap(*View().boxesOffers[0]);
    EXPECT_EQ(Shop().money, 0);
    EXPECT_EQ(Shop().emeralds, 0);
    EXPECT_EQ(ChestCount(box), 0);
    EXPECT_EQ(ChestCount({EnumItemType::Splitter, 1}), 0);
    EXPECT_EQ(Shop().boxesBoughtCount, 0);
    EXPECT_EQ(Shop().powerUpsBoughtCount, 0);
    for (const std::string& toast : engine->GetDevice().Toasts())
        EXPECT_EQ(toast.find(Board().GetItemName(box, false)), std::string::npos) << "nothing said bought: " << toast;
}

TEST_F(ShopGoods, ACoinTileWhoseProductPaysNothingIsNeverSold) {
    Shop::Settings::ShopSettings settings;
    settings.moneyAtPacks = {100, 200, 300, 400, 500, 600, 700};
    // Tiles 0 and 6 would sell the catch-all product; tiles 1 to 5 sell the five coin products.
    for (int32_t t = 0; t < 7; ++t)
        EXPECT_EQ(Shop::Logic::MoneyOffersLogic::IsSold(settings, t), t >= 1 && t <= 5) << "tile " << t;
    settings.moneyPacksCostsInEmeralds = {10};
    EXPECT_TRUE(Shop::Logic::MoneyOffersLogic::IsSold(settings, 0)) << "priced in emeralds";
    settings.moneyAtPacks[3] = 0;
    EXPECT_FALSE(Shop::Logic::MoneyOffersLogic::IsSold(settings, 3)) << "a tile without coins";
    EXPECT_FALSE(Shop::Logic::MoneyOffersLogic::IsSold(settings, 9)) << "a tile without an amount";

    // In the game: with no emerald prices the first tile is hidden, logged, and a tap on it buys nothing.
    StartShop([](platform::Scene& scene) {
        auto* shop = scene.Find("Resources")->GetComponent<Shop::Logic::ShopFeature>();
        shop->settings.moneyPacksCostsInEmeralds.clear();
    });
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Coin pack tile 0"));
    EXPECT_FALSE(View().moneyOffers[0]->GetGameObject().ActiveSelf());
    const int32_t purchases = Purchases().purchasesCount;
    const int32_t coins = Shop().money;
    Tap(*View().moneyOffers[0]);
    EXPECT_EQ(Purchases().purchasesCount, purchases);
    EXPECT_EQ(Shop().money, coins);
}

TEST_F(ShopGoods, ARealMoneyCoinPackPaysTheTileItsProductNames) {
    StartShop();
    const auto& amounts = Shop().settings.moneyAtPacks;
    ASSERT_GE(amounts.size(), 3u);
    // The pack the store reports names the tile, whatever tile was tapped last.
    const int32_t before = Shop().money;
    Purchases().BuyProduct(EnumProduct::CoinsPack5);
    Frames(10);
    EXPECT_EQ(Shop().money, before + amounts[1]);
    // A product of no coin tile pays no coins here.
    Purchases().BuyProduct(EnumProduct::NoAds);
    Frames(10);
    EXPECT_EQ(Shop().money, before + amounts[1]);
}

TEST_F(ShopGoods, ABoxTileShowsTheLayoutOfItsContentAndTheSecondLineOnlyForMoreThanThreeBoxes) {
    StartShop();
    for (const auto& ref : View().boxesOffers) {
        const Shop::Views::BoxOfferRefs& tile = *ref;
        if (!tile.GetGameObject().ActiveSelf())
            continue;
        const auto* content = Board().GetStoredSettings(tile.data.item);
        ASSERT_NE(content, nullptr);
        const size_t n = content->items.size();
        EXPECT_EQ(tile.fourItemsContentObj->ActiveSelf(), n == 4);
        EXPECT_EQ(tile.fiveItemsContentObj->ActiveSelf(), n == 5);
        EXPECT_EQ(tile.threeItemsContentObj->ActiveSelf(), n != 4 && n != 5);
        EXPECT_EQ(tile.coinsText->text, std::to_string(content->price));
    }
    EXPECT_EQ(View().boxesOffersSecondLine->ActiveSelf(), Shop().settings.boxesOffers.size() > 3);
}

} // namespace
