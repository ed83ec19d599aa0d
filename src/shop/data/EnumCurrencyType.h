// The currencies of the wallet and of rewards. None marks an item reward rather than a currency.
#pragma once

namespace Shop::Data {

// Persisted: the numbers are stored in saved games, command logs and authored tables and never change.
enum class EnumCurrencyType {
    None = 0,
    Coins = 1,
    Emeralds = 2,
    Energy = 3,
    Experience = 4,
    Stars = 5,
};

} // namespace Shop::Data
