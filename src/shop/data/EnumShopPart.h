// The parts of the shop window a tap can open it at: the blocks of the list it scrolls to. Energy is the top
// of the shop tab and the default part.
#pragma once

namespace Shop::Data {

// Persisted: the numbers are stored in saved games and settings assets and never change.
enum class EnumShopPart {
    None = 0,
    Energy = 1,
    MoneyPacks = 2,
    EmeraldsPacks = 3,
    Boxes = 4,
    SpecialOffer = 5,
};

} // namespace Shop::Data
