// Puts the Christmas part into the shop window, after the shop is built: the flash-sales block (six tiles,
// the refresh button with its price, the time to midnight) and the daily-deals block (one tile per deal),
// both among the shop list's Christmas blocks, and the logics that fill them.
#pragma once

namespace platform {
class Scene;
}

namespace Xmas {

void BuildXmasShop(platform::Scene& scene);

} // namespace Xmas
