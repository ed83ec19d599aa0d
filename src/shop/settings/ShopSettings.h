// The shop's authored values, read from "data/shop/shop.json": the special offers' switches and placements,
// the wallet of a new game, what a double-tapped coin or emerald item gives (one amount per item level,
// index level - 1), the pack amounts and prices with their pictures (sprite names), the daily deals, the
// boxes, the power-up prices, the flash-sale tables and the icon of each currency.
#pragma once

#include "wallet/currency/EnumCurrencyType.h"
#include "shop/data/EnumShopPart.h"
#include "shop/settings/FlashSalesOfferPriceSettings.h"
#include "shop/settings/FlashSalesOfferSettings.h"
#include "shop/settings/SpecialOffersPlacementSettings.h"

#include "common/SerializedDictionary.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shop::Settings {

struct ShopSettings {
    bool specialOffersDisabled = false;
    bool showStarterPackInsteadOfLottery = false;
    std::vector<std::string> emeraldsOffersSprites;
    std::vector<std::string> coinsOffersSprites;
    // The parts shown on the special-offers tab; every other part is on the shop tab.
    std::vector<Data::EnumShopPart> specialOffersShopParts;
    int32_t minPlayerLevelToStartSpecialOffer = 0;
    std::vector<SpecialOffersPlacementSettings> specialOffersPlacements;
    int32_t moneyAtStart = 0;
    int32_t emeraldsAtStart = 0;
    std::vector<int32_t> moneyForCoinsDoubleTapped;
    std::vector<int32_t> emeraldsForDoubleTapped;
    std::vector<FlashSalesOfferSettings> flashSalesOffers;
    std::vector<FlashSalesOfferPriceSettings> flashSalesOffersPrices;
    int32_t flashSalesPacksPricesCount = 0;
    std::vector<int32_t> emeraldsAtPacks;
    std::vector<int32_t> moneyAtPacks;
    std::vector<int32_t> moneyPacksCostsInEmeralds;
    std::vector<int32_t> dailyDealsCostsInCoins;
    std::vector<Items::Data::ItemTypeAndLevel> dailyDealsOffers;
    std::vector<Items::Data::ItemTypeAndLevel> boxesOffers;
    std::vector<int32_t> powerUpsCostsInEmeralds;
    // The sprite name of each currency's icon.
    Common::SerializedDictionary<Data::EnumCurrencyType, std::string> currencySprites;

    template <class V> void Fields(V& v) {
        v("specialOffersDisabled", specialOffersDisabled);
        v("showStarterPackInsteadOfLottery", showStarterPackInsteadOfLottery);
        v("emeraldsOffersSprites", emeraldsOffersSprites);
        v("coinsOffersSprites", coinsOffersSprites);
        v("specialOffersShopParts", specialOffersShopParts);
        v("minPlayerLevelToStartSpecialOffer", minPlayerLevelToStartSpecialOffer);
        v("specialOffersPlacements", specialOffersPlacements);
        v("moneyAtStart", moneyAtStart);
        v("emeraldsAtStart", emeraldsAtStart);
        v("moneyForCoinsDoubleTapped", moneyForCoinsDoubleTapped);
        v("emeraldsForDoubleTapped", emeraldsForDoubleTapped);
        v("flashSalesOffers", flashSalesOffers);
        v("flashSalesOffersPrices", flashSalesOffersPrices);
        v("flashSalesPacksPricesCount", flashSalesPacksPricesCount);
        v("emeraldsAtPacks", emeraldsAtPacks);
        v("moneyAtPacks", moneyAtPacks);
        v("moneyPacksCostsInEmeralds", moneyPacksCostsInEmeralds);
        v("dailyDealsCostsInCoins", dailyDealsCostsInCoins);
        v("dailyDealsOffers", dailyDealsOffers);
        v("boxesOffers", boxesOffers);
        v("powerUpsCostsInEmeralds", powerUpsCostsInEmeralds);
        v("currencySprites", currencySprites);
    }
};

} // namespace Shop::Settings
