// The Christmas shop's authored settings: the flash-sale offers of each story stage (a stage is named by the
// id of a task pack, or of a task), the daily deals, and the emerald prices of the day's first, second, ...
// refresh of the flash sales. Read once at start; never changed while the game runs.
#pragma once

#include "events/xmas/XmasShopFlashSalesOfferData.h"

#include "items/data/ItemTypeAndLevel.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "shop/purchases/EnumProduct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Xmas::Data {

struct XmasShopFlashSalesOffersPack {
    std::string stageId;
    // In authored order; at least six.
    std::vector<XmasShopFlashSalesOfferData> offers;

    const std::string& StageId() const { return stageId; }
    const std::vector<XmasShopFlashSalesOfferData>& Offers() const { return offers; }

    template <class V> void Fields(V& v) {
        v("stageId", stageId);
        v("offers", offers);
    }
};

// One daily deal. Sold in the wallet's currency when priceType is Coins or Emeralds, for real money when
// productType is set (and priceType None), free otherwise. It gives its item, or 10 energy when currencyType
// is Energy. With several prices it can be bought again the same day at the next price.
struct XmasShopDailyDealsOffer {
    Items::Data::ItemTypeAndLevel item;
    Shop::Data::EnumCurrencyType currencyType = Shop::Data::EnumCurrencyType::None;
    Shop::Data::EnumCurrencyType priceType = Shop::Data::EnumCurrencyType::None;
    Purchases::Data::EnumProduct productType = Purchases::Data::EnumProduct::None;
    std::vector<int32_t> prices;

    Items::Data::ItemTypeAndLevel Item() const { return item; }
    Shop::Data::EnumCurrencyType CurrencyType() const { return currencyType; }
    Purchases::Data::EnumProduct ProductType() const { return productType; }
    Shop::Data::EnumCurrencyType PriceType() const { return priceType; }
    const std::vector<int32_t>& Prices() const { return prices; }

    template <class V> void Fields(V& v) {
        v("item", item);
        v("currencyType", currencyType);
        v("priceType", priceType);
        v("productType", productType);
        v("prices", prices);
    }
};

struct XmasShopConfig {
    static constexpr const char* PackagedPath = "events/xmas/XmasShopConfig.json";

    std::vector<XmasShopFlashSalesOffersPack> offersPacks;
    std::vector<XmasShopDailyDealsOffer> offers;
    std::vector<int32_t> flashSalesRefreshPrices;

    const std::vector<XmasShopFlashSalesOffersPack>& OffersPacks() const { return offersPacks; }
    const std::vector<XmasShopDailyDealsOffer>& Offers() const { return offers; }
    const std::vector<int32_t>& FlashSalesRefreshPrices() const { return flashSalesRefreshPrices; }
    // Replaces the packs with a copy (the table import's entry).
    void InitializeFromConfig(const std::vector<XmasShopFlashSalesOffersPack>& packs) { offersPacks = packs; }

    template <class V> void Fields(V& v) {
        v("offersPacks", offersPacks);
        v("offers", offers);
        v("flashSalesRefreshPrices", flashSalesRefreshPrices);
    }
};

} // namespace Xmas::Data
