// Where a special offer is shown. None is the shop's special-offers tab and the start-up pop-up.
#pragma once

namespace Shop::Data {

// Persisted: the numbers are stored in saved games and remote offers and never change.
enum class EnumSpecialOfferPlacement {
    None = 0,
    GetMoreEnergy = 1,
    ExtendedItemsShop = 2,
};

} // namespace Shop::Data
