// The kind of a special offer; it only changes the look of the offer's card.
#pragma once

namespace Shop::Data {

// Persisted: the numbers are stored in saved games and remote offers and never change.
enum class EnumSpecialOffer {
    None = 0,
    Sale = 1,
    Bonus = 2,
};

} // namespace Shop::Data
