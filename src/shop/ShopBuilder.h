// Puts the shop in the game scene, next to the wallet's facade that the resources built: the shop window
// (tabs, the scrolling list of blocks with the emerald pack tiles), the shop button in the board's top bar,
// the coins-to-emeralds pop-up, the purchases over the local store, and the shop's developer commands.
#pragma once

namespace platform {
class Scene;
}

namespace Shop {

void BuildShop(platform::Scene& scene);

} // namespace Shop
