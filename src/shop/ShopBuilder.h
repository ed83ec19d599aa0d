// Puts the shop in the game scene, next to the wallet's facade that the resources built: the shop window
// (tabs, the scrolling list of blocks with the emerald pack tiles), the shop button in the board's top bar,
// the coins-to-emeralds pop-up, the purchases over the local store, and the shop's developer commands.
#pragma once

#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace Shop {

namespace Views {
class ShopOfferRefs;
}

void BuildShop(platform::Scene& scene);

// For the events' own blocks of the shop list, built after the shop: a block (its icon and localised title
// over its rows, `height` tall with the title) and a row of tiles in it, and an offer tile at place `index`
// of such a row (its picture, amount, price layouts, sold mark and red point; the real-money layout and the
// info button when asked for).
inline constexpr float ShopListWidth = 900;
inline constexpr float ShopTileHeight = 330;
platform::GameObject* BuildShopBlock(platform::GameObject& content, const std::string& name, float height,
                                     const std::string& icon, const std::string& titleKey);
platform::GameObject* BuildShopRow(platform::GameObject& block, const std::string& name, float y);
Views::ShopOfferRefs* BuildShopOfferTile(platform::GameObject& row, int index, const std::string& sprite,
                                         const std::string& name, bool forRealMoney, bool withInfo);

} // namespace Shop
