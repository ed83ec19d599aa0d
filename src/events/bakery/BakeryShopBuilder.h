// Puts the bakery's blocks into the shop window's list (hidden until the shop opens on the Bakery board)
// and fills the bakery shop's scene records.
#pragma once

namespace platform {
class Scene;
}

namespace Bakery {

class BakeryShopFeature;

void BuildBakeryShopBlocks(platform::Scene& scene, BakeryShopFeature& shop);

} // namespace Bakery
