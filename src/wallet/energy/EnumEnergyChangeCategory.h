// The kind of cause of an energy change, as analytics reports it.
#pragma once

#include "common/EnumNames.h"

namespace Energy::Data {

// The numbers never change.
enum class EnumEnergyChangeCategory {
    // The default of EnergyTransaction::category, so a transaction built without a cause carries
    // this value.
    None = 0,
    ConsumeItem = 1,
    DebugConsole = 2,
    Lottery = 3,
    EnergyForAd = 4,
    EnergyForEmeralds = 5,
    SpecialOffer = 6,
    TimePassed = 7,
    Generator = 8,
    // Also a wallet category, but with the number 25 there; the two enums share some names, not
    // their numbering.
    DungeonGoldenTools = 9,
    SubscriptionBought = 10,
    // Separate from SubscriptionBought (10), so code that handles subscription energy as one cause
    // must test both values.
    SubscriptionBoughtAtStartUp = 11,
    InterstitialReward = 12,
    XmasDailyDeals = 13,
    // The highest number in use; a new cause takes 15 and needs an entry in the name table below
    // as well.
    MonthlyEvent = 14,
};

} // namespace Energy::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Energy::Data::EnumEnergyChangeCategory> {
    using E = Energy::Data::EnumEnergyChangeCategory;
    // Lists every enumerator once, in the enum's order. A value added only to the enum still
    // compiles but has no name here for analytics to report.
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None),
                                                   MERGE_ENUM_NAME(E, ConsumeItem),
                                                   MERGE_ENUM_NAME(E, DebugConsole),
                                                   MERGE_ENUM_NAME(E, Lottery),
                                                   MERGE_ENUM_NAME(E, EnergyForAd),
                                                   MERGE_ENUM_NAME(E, EnergyForEmeralds),
                                                   MERGE_ENUM_NAME(E, SpecialOffer),
                                                   MERGE_ENUM_NAME(E, TimePassed),
                                                   MERGE_ENUM_NAME(E, Generator),
                                                   MERGE_ENUM_NAME(E, DungeonGoldenTools),
                                                   MERGE_ENUM_NAME(E, SubscriptionBought),
                                                   MERGE_ENUM_NAME(E, SubscriptionBoughtAtStartUp),
                                                   MERGE_ENUM_NAME(E, InterstitialReward),
                                                   MERGE_ENUM_NAME(E, XmasDailyDeals),
                                                   MERGE_ENUM_NAME(E, MonthlyEvent)};
};
