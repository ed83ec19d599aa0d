// The Christmas shop's rules as pure functions, so the tests can walk them over tables: the story stage the
// flash sales follow, the six offers on sale at a rotation, and the prices of a refresh and of a daily deal
// after the purchases already made today.
#pragma once

#include "events/xmas/shop/XmasShopConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Xmas {
class XmasTasksCaretaker;
}

namespace Xmas::ShopRules {

inline constexpr int32_t FlashSalesTiles = 6;

// The id of the last active task pack; with no active pack, the id of the last completed task; none before
// the story has reached either (the shop then offers nothing).
std::optional<std::string> CurrentStage(const XmasTasksCaretaker& tasks);

// The six offers on sale: the last pack of that stage, rotated by 6 x iteration (element i is the pack's
// element (i + offset) mod count), its first six. No stage, or a stage without a pack (logged): none.
std::vector<Data::XmasShopFlashSalesOfferData>
CurrentOffers(const Data::XmasShopConfig& config, const std::optional<std::string>& stage, int32_t iteration);

// The price of the next refresh after `refreshesToday`: the list's entry at that index, the last one past its
// end, 0 for an empty list.
int32_t FlashSalesRefreshPrice(const std::vector<int32_t>& prices, int32_t refreshesToday);

// The price of a deal's next purchase after `boughtToday`: its prices' entry at that index, the last one past
// the end, 0 when it lists none.
int32_t DailyDealPrice(const Data::XmasShopDailyDealsOffer& deal, int32_t boughtToday);

enum class DailyDealKind { PricedItem, PricedEnergy, RealMoney, Free };
DailyDealKind KindOf(const Data::XmasShopDailyDealsOffer& deal);

// A deal with one price (or none) is sold once a day; with several, again at the next price.
inline bool IsSoldOnceADay(const Data::XmasShopDailyDealsOffer& deal) {
    return deal.prices.size() < 2;
}

} // namespace Xmas::ShopRules
