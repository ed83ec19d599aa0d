// The tutorial's step types: which hint draws a step and how the step engine treats it.
#pragma once

namespace Tutorial::Data {

// Persisted: the numbers are stored in saved games and authored settings and never change.
enum class EnumTutorialStepType {
    None = 0,
    Match = 1,
    Use = 2,
    OpenQuest = 3,
    CompleteQuest = 4,
    DropFromChest = 5,
    CloseQuest = 6,
    OpenStorage = 7,
    DragToStorage = 8,
    ConsumeBean = 9,
    ClaimEnergyLottery = 10,
    TakeEnergyLotteryGift = 11,
    ConsumeApple = 12,
    DragItemToMortar = 13,
    OpenDungeon = 14,
    Dialog = 15,
    OpenShop = 16,
    BuyBakeryMenu = 17,
    MatchWithLockedFirst = 18,
    BuyBakeryStove = 19,
    OpenAstronomyUpgrades = 20,
    MakeAstronomyUpgrade = 21,
    TapSubscription = 22,
    PlaySolitaire = 23,
    CloseSolitaire = 24,
    MonthlyEventCollectItem = 25,
};

} // namespace Tutorial::Data
