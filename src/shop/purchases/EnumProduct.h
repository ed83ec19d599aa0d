// The products of the store catalogue.
#pragma once

#include "common/EnumNames.h"

namespace Purchases::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumProduct {
    // The empty value: records and catalogue entries start with it, and purchaseInFlight holds it
    // while no purchase is waiting. ValidateProduct skips a record of this type, so it never
    // reaches the store lookup.
    None = 0,
    Subscription = 1,
    NoAds = 2,
    // The value is an identifier, not the pack's number: EmeraldsPack5 happens to be 5, but
    // EmeraldsPack10 is 6 and EmeraldsPack20 is 7. Use the enumerator and never a number read off
    // the name.
    EmeraldsPack1 = 3,
    EmeraldsPack2 = 4,
    EmeraldsPack5 = 5,
    EmeraldsPack10 = 6,
    EmeraldsPack20 = 7,
    EmeraldsPack50 = 8,
    EmeraldsPack100 = 9,
    CoinsPack2 = 10,
    CoinsPack5 = 11,
    CoinsPack10 = 12,
    CoinsPack20 = 13,
    CoinsPack50 = 14,
    StarterPack = 15,
    StarterPackFullPrice = 16,
    // Takes the next free number after the starter packs, because slotting it between
    // EmeraldsPack10 (6) and EmeraldsPack20 (7) would shift numbers already saved. Numeric order
    // is therefore not pack order, and the emerald packs are not one contiguous range: 3 to 9,
    // then 17.
    EmeraldsPack15 = 17,
    // The coin packs are split the same way: 10 to 14, then 18. A test such as "from CoinsPack2 to
    // CoinsPack50" misses this one.
    CoinsPack15 = 18,
    // Stands apart from the other two starter packs (15 and 16). A range from 15 to 19 would also
    // take in EmeraldsPack15 and CoinsPack15, so name the three starter packs one by one.
    StarterPackFullPrice2 = 19,
    // The SpecialOffer products fill 20 to 32 without a gap.
    SpecialOffer_10_04 = 20,
    SpecialOffer_10_05 = 21,
    SpecialOffer_10_06 = 22,
    SpecialOffer_10_07 = 23,
    SpecialOffer_05_08 = 24,
    SpecialOffer_07_09 = 25,
    SpecialOffer_15_10 = 26,
    SpecialOffer_20_11 = 27,
    SpecialOffer_25_12 = 28,
    SpecialOffer_30_13 = 29,
    // From here the numbers rise while the last part of the name falls: 016 is 30, 015 is 31 and
    // 014 is 32. The number cannot be worked out from the name.
    SpecialOffer_002_016 = 30,
    SpecialOffer_100_015 = 31,
    SpecialOffer_050_014 = 32,
    // Follows directly on the special offers, so a check for "SpecialOffer_10_04 or higher" would
    // wrongly count this product and the one after it as special offers.
    SeasonPass = 33,
    // The Christmas shop's real-money daily deal.
    XmasDailyDeal = 34,
};

} // namespace Purchases::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Purchases::Data::EnumProduct> {
    using E = Purchases::Data::EnumProduct;
    // Kept by hand beside the enum: a product that is added or renamed needs its line changed here
    // too. The entries stand in the order of the values, 0 to 34, so a missing one shows up when
    // the two lists are read side by side.
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None),
                                                   MERGE_ENUM_NAME(E, Subscription),
                                                   MERGE_ENUM_NAME(E, NoAds),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack1),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack2),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack5),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack10),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack20),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack50),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack100),
                                                   MERGE_ENUM_NAME(E, CoinsPack2),
                                                   MERGE_ENUM_NAME(E, CoinsPack5),
                                                   MERGE_ENUM_NAME(E, CoinsPack10),
                                                   MERGE_ENUM_NAME(E, CoinsPack20),
                                                   MERGE_ENUM_NAME(E, CoinsPack50),
                                                   MERGE_ENUM_NAME(E, StarterPack),
                                                   MERGE_ENUM_NAME(E, StarterPackFullPrice),
                                                   MERGE_ENUM_NAME(E, EmeraldsPack15),
                                                   MERGE_ENUM_NAME(E, CoinsPack15),
                                                   MERGE_ENUM_NAME(E, StarterPackFullPrice2),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_10_04),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_10_05),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_10_06),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_10_07),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_05_08),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_07_09),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_15_10),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_20_11),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_25_12),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_30_13),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_002_016),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_100_015),
                                                   MERGE_ENUM_NAME(E, SpecialOffer_050_014),
                                                   MERGE_ENUM_NAME(E, SeasonPass),
                                                   MERGE_ENUM_NAME(E, XmasDailyDeal)};
};
