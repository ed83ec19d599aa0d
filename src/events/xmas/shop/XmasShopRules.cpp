/*
 * Works out stage, offers and prices from the arguments alone, apart from one error log, and
 * changes none of them. The result of CurrentStage is the stage that CurrentOffers expects, and
 * both price functions share PriceAt, so they treat short and empty lists alike.
 */
#include "events/xmas/shop/XmasShopRules.h"

#include "events/xmas/XmasTasksCaretaker.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Xmas::ShopRules {

using Data::XmasShopFlashSalesOfferData;
using ::Shop::Data::EnumCurrencyType;

std::optional<std::string> CurrentStage(const XmasTasksCaretaker& tasks) {
    const auto& packs = tasks.ActiveTasksPacks();
    // A null last pack is not searched past: the choice falls through to the completed tasks.
    if (!packs.empty() && packs.back())
        return packs.back()->id;
    const auto& done = tasks.CompleteTasksIds();
    if (!done.empty())
        return done.back();
    return std::nullopt;
}

std::vector<XmasShopFlashSalesOfferData> CurrentOffers(const Data::XmasShopConfig& config,
                                                       const std::optional<std::string>& stage, int32_t iteration) {
    if (!stage)
        return {};
    const Data::XmasShopFlashSalesOffersPack* pack = nullptr;
    // There is no break, so of two packs with the same stage id the later one wins.
    for (const auto& candidate : config.offersPacks)
        if (candidate.stageId == *stage)
            pack = &candidate;
    if (!pack || pack->offers.empty()) {
        platform::Log::Error("The Christmas shop has no flash-sale offers for the stage '" + *stage + "'");
        return {};
    }
    const auto count = static_cast<int64_t>(pack->offers.size());
    // With 8 offers and iteration 1 the offset is 6, giving elements 6, 7, 0, 1, 2, 3. Adding
    // count before the second remainder keeps a negative iteration in range: -1 gives -6, then 2.
    // The 64-bit product cannot overflow. With exactly 6 offers the offset is 0 at every
    // iteration.
    const int64_t offset = ((6LL * iteration) % count + count) % count;
    std::vector<XmasShopFlashSalesOfferData> offers;
    for (int64_t i = 0; i < std::min<int64_t>(FlashSalesTiles, count); ++i)
        offers.push_back(pack->offers[static_cast<size_t>((i + offset) % count)]);
    return offers;
}

namespace {

int32_t PriceAt(const std::vector<int32_t>& prices, int32_t index) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. With prices 5,
    // 10, 20, index 1 gives 10 and index 7 gives 20.
    if (prices.empty())
        return 0;
    const auto last = static_cast<int32_t>(prices.size()) - 1;
    return prices[static_cast<size_t>(std::clamp(index, 0, last))];
}

} // namespace

int32_t FlashSalesRefreshPrice(const std::vector<int32_t>& prices, int32_t refreshesToday) {
    return PriceAt(prices, refreshesToday);
}

int32_t DailyDealPrice(const Data::XmasShopDailyDealsOffer& deal, int32_t boughtToday) {
    return PriceAt(deal.prices, boughtToday);
}

DailyDealKind KindOf(const Data::XmasShopDailyDealsOffer& deal) {
    // priceType is tested first, so a deal that sets both a currency and a product counts as
    // priced in currency.
    if (deal.priceType != EnumCurrencyType::None)
        return deal.item.type == Items::Data::EnumItemType::None ? DailyDealKind::PricedEnergy
                                                                 : DailyDealKind::PricedItem;
    if (deal.productType != Purchases::Data::EnumProduct::None)
        return DailyDealKind::RealMoney;
    return DailyDealKind::Free;
}

} // namespace Xmas::ShopRules
