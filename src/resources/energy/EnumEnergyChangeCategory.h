// The kind of cause of an energy change, as analytics reports it.
#pragma once

namespace Energy::Data {

// The numbers never change.
enum class EnumEnergyChangeCategory {
    None = 0,
    ConsumeItem = 1,
    DebugConsole = 2,
    Lottery = 3,
    EnergyForAd = 4,
    EnergyForEmeralds = 5,
    SpecialOffer = 6,
    TimePassed = 7,
    Generator = 8,
    DungeonGoldenTools = 9,
    SubscriptionBought = 10,
    SubscriptionBoughtAtStartUp = 11,
    InterstitialReward = 12,
    XmasDailyDeals = 13,
    MonthlyEvent = 14,
};

} // namespace Energy::Data
