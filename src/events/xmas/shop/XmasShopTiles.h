// What the Christmas shop's two tile rows (the flash sales and the daily deals) draw alike: the tiles'
// buttons wired by index, a tile's marks cleared before its offer is drawn, a price on the coins or the
// emeralds mark, and the countdown to the next UTC midnight while the shop window is open.
#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::ui {
class Text;
}

namespace Shop::Logic {
class ShopFeature;
}
namespace Shop::Views {
class ShopOfferRefs;
}
namespace Time {
class TimeFeature;
}

namespace Xmas::ShopTiles {

// Each tile's get button calls onGet and its info button onInfo, with the tile's index in the row.
void ListenToButtons(const std::vector<platform::Ref<::Shop::Views::ShopOfferRefs>>& tiles,
                     const std::function<void(size_t)>& onGet, const std::function<void(size_t)>& onInfo);

// Hides the tile's point and every price mark, shows the sold mark when sold and shows the picture.
void ClearMarks(::Shop::Views::ShopOfferRefs& tile, bool sold);

// Shows the price on the coins mark, or on the emeralds mark.
void ShowPrice(::Shop::Views::ShopOfferRefs& tile, bool inCoins, int32_t price);

// While the shop window is open, writes the time left to the next UTC midnight into the text.
void ShowTimeToMidnight(platform::ui::Text* text, const ::Shop::Logic::ShopFeature* shop,
                        const Time::TimeFeature* time);

// Runs the actions queued so far; what they queue waits for the next call.
void RunQueued(std::vector<std::function<void()>>& queue);

} // namespace Xmas::ShopTiles
