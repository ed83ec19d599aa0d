// The parts of the shop window a tap can open it at.
#pragma once

namespace Shop::Data {

enum class EnumShopPart {
    None = 0,
    Energy = 1,
    MoneyPacks = 2,
    EmeraldsPacks = 3,
    Boxes = 4,
    SpecialOffer = 5,
};

} // namespace Shop::Data
