// The kind of cause of a wallet change, as analytics reports it.
#pragma once

#include "common/EnumNames.h"

namespace Shop::Data {

// Persisted in command logs: the numbers never change.
enum class EnumCurrencyChangeCategory {
    // Zero is kept for "no cause given", which is also what a value-initialised category holds. A
    // real cause must not take this number.
    None = 0,
    MoreEnergy = 1,
    SkipCooldown = 2,
    RefreshDailies = 3,
    DailyDeals = 4,
    EmeraldsOfferAtShop = 5,
    FlashSale = 6,
    // A number means something only together with its enum: consuming an item is 7 here, 1 in
    // EnumEnergyChangeCategory and 3 in EnumExperienceChangeCategory. Casting this 7 to the energy
    // enum would yield TimePassed, so convert between the enums by case, not by number.
    ConsumeItem = 7,
    CoinsOfferAtShop = 8,
    DebugConsole = 9,
    SellItem = 10,
    BuyCellAtStorage = 11,
    BoxesAtShop = 12,
    PowerUpsAtShop = 13,
    SpecialOffer = 14,
    Dungeon = 15,
    // The list runs by number, not by subject, which is why this stands ten places after FlashSale
    // (6). A new cause goes at the end with a fresh number, even when a related one stands higher
    // up.
    RefreshFlashSale = 16,
    ConvertCoinsToEmeralds = 17,
    BalloonItem = 18,
    RestoreMetal = 19,
    BakeryTask = 20,
    BakeryShop = 21,
    BakeryMenuUpgradeAtShop = 22,
    // Distinct from None: a stored 23 names this category, while a stored 0 names no cause.
    InvalidOperation = 23,
    Alchemy = 24,
    // A category of its own beside Dungeon (15), so a check for Dungeon alone does not match it.
    DungeonGoldenTools = 25,
    BakeryDough = 26,
    BakeryElf = 27,
    AstronomyUpgrade = 28,
    CompleteCollection = 29,
    CompleteFieldCollection = 30,
    AstronomyTask = 31,
    InterstitialReward = 32,
    // The three Xmas values are separate from DailyDeals (4), FlashSale (6) and RefreshFlashSale
    // (16). Code that groups causes has to list both sets.
    XmasDailyDeals = 33,
    XmasFlashSales = 34,
    XmasFlashSalesRefresh = 35,
    // The numbers run from 0 to 36 without a gap, so the next free one is 37. The compiler accepts
    // two enumerators with the same number, and a command log could then not tell them apart.
    MonthlyEvent = 36,
};

} // namespace Shop::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Shop::Data::EnumCurrencyChangeCategory> {
    using E = Shop::Data::EnumCurrencyChangeCategory;
    // Holds one entry per enumerator, in the enum's order. Nothing here makes the compiler report
    // a forgotten entry, so add a new value in both places. The macro receives only the
    // identifier, so renaming an enumerator also changes the name that analytics reports.
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None),
                                                   MERGE_ENUM_NAME(E, MoreEnergy),
                                                   MERGE_ENUM_NAME(E, SkipCooldown),
                                                   MERGE_ENUM_NAME(E, RefreshDailies),
                                                   MERGE_ENUM_NAME(E, DailyDeals),
                                                   MERGE_ENUM_NAME(E, EmeraldsOfferAtShop),
                                                   MERGE_ENUM_NAME(E, FlashSale),
                                                   MERGE_ENUM_NAME(E, ConsumeItem),
                                                   MERGE_ENUM_NAME(E, CoinsOfferAtShop),
                                                   MERGE_ENUM_NAME(E, DebugConsole),
                                                   MERGE_ENUM_NAME(E, SellItem),
                                                   MERGE_ENUM_NAME(E, BuyCellAtStorage),
                                                   MERGE_ENUM_NAME(E, BoxesAtShop),
                                                   MERGE_ENUM_NAME(E, PowerUpsAtShop),
                                                   MERGE_ENUM_NAME(E, SpecialOffer),
                                                   MERGE_ENUM_NAME(E, Dungeon),
                                                   MERGE_ENUM_NAME(E, RefreshFlashSale),
                                                   MERGE_ENUM_NAME(E, ConvertCoinsToEmeralds),
                                                   MERGE_ENUM_NAME(E, BalloonItem),
                                                   MERGE_ENUM_NAME(E, RestoreMetal),
                                                   MERGE_ENUM_NAME(E, BakeryTask),
                                                   MERGE_ENUM_NAME(E, BakeryShop),
                                                   MERGE_ENUM_NAME(E, BakeryMenuUpgradeAtShop),
                                                   MERGE_ENUM_NAME(E, InvalidOperation),
                                                   MERGE_ENUM_NAME(E, Alchemy),
                                                   MERGE_ENUM_NAME(E, DungeonGoldenTools),
                                                   MERGE_ENUM_NAME(E, BakeryDough),
                                                   MERGE_ENUM_NAME(E, BakeryElf),
                                                   MERGE_ENUM_NAME(E, AstronomyUpgrade),
                                                   MERGE_ENUM_NAME(E, CompleteCollection),
                                                   MERGE_ENUM_NAME(E, CompleteFieldCollection),
                                                   MERGE_ENUM_NAME(E, AstronomyTask),
                                                   MERGE_ENUM_NAME(E, InterstitialReward),
                                                   MERGE_ENUM_NAME(E, XmasDailyDeals),
                                                   MERGE_ENUM_NAME(E, XmasFlashSales),
                                                   MERGE_ENUM_NAME(E, XmasFlashSalesRefresh),
                                                   MERGE_ENUM_NAME(E, MonthlyEvent)};
};
