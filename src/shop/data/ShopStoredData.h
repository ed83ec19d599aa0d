// What the shop keeps in the saved game: the wallet, the flash sales and daily deals, the special offers
// (configuration, running, finished, placement cooldowns and the purchase waiting to be granted), and the
// purchase counters. Ticks are 100-nanosecond counts of UTC time.
#pragma once

#include "shop/data/FlashSaleOfferData.h"
#include "shop/data/SpecialOfferCompleteData.h"
#include "shop/data/SpecialOfferData.h"
#include "shop/data/SpecialOfferPlacementData.h"
#include "shop/data/SpecialOfferSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Shop::Data {

struct ShopStoredData {
    int32_t money = 0;
    int32_t emeralds = 0;
    std::vector<FlashSaleOfferData> flashSaleOffers;
    int32_t flashSaleRefreshesCount = 0;
    std::vector<FlashSaleOfferData> dailyDealsOffers;
    bool dailyDealsWatched = false;
    // Part of the saved format; never saved or loaded.
    int32_t openShopCount = 0;
    std::vector<std::shared_ptr<SpecialOfferSettings>> specialOffersConfig;
    std::vector<std::shared_ptr<SpecialOfferData>> activeSpecialOffers;
    // Older form of the finished offers: read once at load and cleared.
    std::vector<std::string> completeSpecialOffersIds;
    std::vector<SpecialOfferCompleteData> completeSpecialOffersDatas;
    std::vector<SpecialOfferPlacementData> placementDatas;
    // Part of the saved format; never saved or loaded (the starter pack flag lives in the pushes record).
    int32_t starterPackShownCount = 0;
    bool starterPackShown = false;
    int32_t emeraldsSpent = 0;
    int32_t lastEmeraldsOfferGoodsAmount = 0;
    std::shared_ptr<SpecialOfferData> waitingForOfferBought;
    // The offers still pending with the store, one per product.
    std::vector<std::shared_ptr<SpecialOfferData>> pendingOffersBought;
    int32_t flashSaleBoughtCount = 0;
    int32_t boxesBoughtCount = 0;
    int32_t powerUpsBoughtCount = 0;
    std::string specialOffersGroup;
    int64_t nextFlashSalesRefreshDate = 0;
    int64_t lastShowOnStartSpecialOffersTicks = 0;
    // The id of the last server grant of currency these balances hold, so a grant is applied only once.
    int32_t currencyGrantsApplied = 0;

    template <class V> void Fields(V& v) {
        v("money", money);
        v("emeralds", emeralds);
        v("flashSaleOffers", flashSaleOffers);
        v("flashSaleRefreshesCount", flashSaleRefreshesCount);
        v("dailyDealsOffers", dailyDealsOffers);
        v("dailyDealsWatched", dailyDealsWatched);
        v("openShopCount", openShopCount);
        v("specialOffersConfig", specialOffersConfig);
        v("activeSpecialOffers", activeSpecialOffers);
        v("completeSpecialOffersIds", completeSpecialOffersIds);
        v("completeSpecialOffersDatas", completeSpecialOffersDatas);
        v("placementDatas", placementDatas);
        v("starterPackShownCount", starterPackShownCount);
        v("starterPackShown", starterPackShown);
        v("emeraldsSpent", emeraldsSpent);
        v("lastEmeraldsOfferGoodsAmount", lastEmeraldsOfferGoodsAmount);
        v("waitingForOfferBought", waitingForOfferBought);
        v("flashSaleBoughtCount", flashSaleBoughtCount);
        v("boxesBoughtCount", boxesBoughtCount);
        v("powerUpsBoughtCount", powerUpsBoughtCount);
        v("specialOffersGroup", specialOffersGroup);
        v("nextFlashSalesRefreshDate", nextFlashSalesRefreshDate);
        v("lastShowOnStartSpecialOffersTicks", lastShowOnStartSpecialOffersTicks);
        v("currencyGrantsApplied", currencyGrantsApplied);
        v("pendingOffersBought", pendingOffersBought);
    }
};

} // namespace Shop::Data
