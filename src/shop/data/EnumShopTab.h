// The two tabs of the shop window: the shop's list of blocks and the list of special-offer cards.
#pragma once

namespace Shop::Data {

// Persisted: the numbers are stored in settings assets and never change.
enum class EnumShopTab {
    None = 0,
    Shop = 1,
    SpecialOffers = 2,
};

} // namespace Shop::Data
