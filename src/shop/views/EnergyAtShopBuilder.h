// The shop's energy part: the lottery tile and the tiles of energy for an advert and for emeralds, the
// shop's copies of the get-more-energy window's tiles, drawn and answered by the same logics.
#pragma once

namespace platform {
class GameObject;
}

namespace Shop::Views {

class ShopViewRefs;

// Builds the three tiles in a row at the given height of the energy block and keeps them on the view.
void BuildEnergyAtShop(platform::GameObject& block, float top, ShopViewRefs& view);

} // namespace Shop::Views
