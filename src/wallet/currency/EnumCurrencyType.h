// The currencies of the wallet and of rewards. None marks an item reward rather than a currency.
#pragma once

#include "common/EnumNames.h"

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

// Names for text conversion (server data, errors that name the currency they missed).
template <> struct Extensions::EnumNames<Shop::Data::EnumCurrencyType> {
    using E = Shop::Data::EnumCurrencyType;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),   MERGE_ENUM_NAME(E, Coins),      MERGE_ENUM_NAME(E, Emeralds),
        MERGE_ENUM_NAME(E, Energy), MERGE_ENUM_NAME(E, Experience), MERGE_ENUM_NAME(E, Stars),
    };
};
