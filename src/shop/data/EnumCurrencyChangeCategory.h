// The kind of cause of a wallet change, as analytics reports it.
#pragma once

namespace Shop::Data {

// Persisted in command logs: the numbers never change.
enum class EnumCurrencyChangeCategory {
    None = 0,
    MoreEnergy = 1,
    SkipCooldown = 2,
    RefreshDailies = 3,
    DailyDeals = 4,
    EmeraldsOfferAtShop = 5,
    FlashSale = 6,
    ConsumeItem = 7,
    CoinsOfferAtShop = 8,
    DebugConsole = 9,
    SellItem = 10,
    BuyCellAtStorage = 11,
    BoxesAtShop = 12,
    PowerUpsAtShop = 13,
    SpecialOffer = 14,
    Dungeon = 15,
    RefreshFlashSale = 16,
    ConvertCoinsToEmeralds = 17,
    BalloonItem = 18,
    RestoreMetal = 19,
    BakeryTask = 20,
    BakeryShop = 21,
    BakeryMenuUpgradeAtShop = 22,
    InvalidOperation = 23,
    Alchemy = 24,
    DungeonGoldenTools = 25,
    BakeryDough = 26,
    BakeryElf = 27,
    AstronomyUpgrade = 28,
    CompleteCollection = 29,
    CompleteFieldCollection = 30,
    AstronomyTask = 31,
    InterstitialReward = 32,
    XmasDailyDeals = 33,
    XmasFlashSales = 34,
    XmasFlashSalesRefresh = 35,
    MonthlyEvent = 36,
};

} // namespace Shop::Data
