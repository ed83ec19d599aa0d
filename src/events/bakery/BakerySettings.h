// The bakery's authored settings (data/events/BakerySettings.json): who may place orders, the dialog and
// quest that announce the event, its length, the swipe that switches boards, the menus with the orders they
// offer, the first orders of the event, the fixed order sequences of menu levels 3 and up and the star
// ladder, the shop's price ladders, the dragons' wake steps and cooldowns, and the elves' prices and uses.
// Menu level n is at index n - 1.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "shop/data/EnumCharacter.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Bakery::Settings {

// One order a menu offers: the item asked for, what it pays and its weight in the random pick.
struct BakeryMenuTaskSettings {
    Items::Data::ItemTypeAndLevel task;
    int32_t rewardPoints = 0;
    int32_t experience = 0;
    int32_t coins = 0;
    int32_t chance = 0;

    template <class V> void Fields(V& v) {
        v("task", task);
        v("rewardPoints", rewardPoints);
        v("experience", experience);
        v("coins", coins);
        v("chance", chance);
    }
};

struct BakeryMenuSettings {
    int32_t level = 0;
    std::vector<BakeryMenuTaskSettings> tasks;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("tasks", tasks);
    }
};

// One entry of the fixed order sequence of a menu level.
struct BakeryTaskData {
    int32_t menuLevel = 0;
    Items::Data::ItemTypeAndLevel taskItem;

    BakeryTaskData() = default;
    BakeryTaskData(int32_t menuLevel, Items::Data::ItemTypeAndLevel taskItem)
        : menuLevel(menuLevel), taskItem(taskItem) {}

    template <class V> void Fields(V& v) {
        v("menuLevel", menuLevel);
        v("taskItem", taskItem);
    }
};

// The price ladder of one item type: the price at each level (the index is the type's current level) in one
// currency. The ladder's length is the type's top level. Dough's ladder holds the three packs' prices.
struct ItemCost {
    Items::Data::EnumItemType itemType = Items::Data::EnumItemType::None;
    std::vector<int32_t> items;
    Shop::Data::EnumCurrencyType currency = Shop::Data::EnumCurrencyType::Coins;

    template <class V> void Fields(V& v) {
        v("itemType", itemType);
        v("items", items);
        v("currency", currency);
    }
};

// A dragon's look: the colour of its fire effect and of the room's order bubbles for goods of its appliance,
// as "#RRGGBB" texts.
struct DragonSettings {
    Items::Data::EnumItemType itemType = Items::Data::EnumItemType::None;
    std::string particleColor;
    std::string bubbleColorAtRoom;

    template <class V> void Fields(V& v) {
        v("itemType", itemType);
        v("particleColor", particleColor);
        v("bubbleColorAtRoom", bubbleColorAtRoom);
    }
};

struct BakeryPricesData {
    // Coins for the next menu, indexed by the current menu level.
    std::vector<int32_t> menuUpgradesCosts;
    std::vector<ItemCost> costsData;

    template <class V> void Fields(V& v) {
        v("menuUpgradesCosts", menuUpgradesCosts);
        v("costsData", costsData);
    }
};

struct BakerySettings {
    static constexpr const char* PackagedPath = "events/BakerySettings.json";

    std::vector<Room::Data::EnumCharacter> charactersForTasks;
    std::string startBakeryDialogId;
    std::string startBakeryQuestId;
    int32_t bakeryEventDurationInDays = 0;
    // The shortest horizontal swipe that switches boards, in percent of the screen's width.
    float swipeLengthToSwapFieldsInPercent = 0.0f;
    std::vector<BakeryMenuSettings> menus;
    std::vector<Items::Data::ItemTypeAndLevel> startTasks;
    std::vector<BakeryTaskData> staticTasks;
    std::vector<GameEvents::Data::EventRewardPtr> menuRewards;
    BakeryPricesData pricesData;
    // The tutorial steps after which each bakery dragon wakes.
    // (numbers of the tutorial's steps: the events sit below the tutorial and ask it through
    // ITutorialProgress).
    int32_t tutorialStepToAwakeIceDragonAfter = 0;
    int32_t tutorialStepToAwakeFireDragonAfter = 0;
    int32_t tutorialStepToAwakeFruitDragonAfter = 0;
    // Dragon cooldowns in minutes by use count; past the end the last value serves.
    std::vector<int32_t> dragonIceCooldowns;
    std::vector<int32_t> dragonFireCooldowns;
    std::vector<int32_t> dragonFruitCooldowns;
    // Emerald prices of the paid elves of a day, in order; past the end the last price serves.
    std::vector<int32_t> bakeryElfPrices;
    // The boosted spawns one elf gives.
    int32_t bakeryElfUsageCount = 1;
    // The picture of an appliance's cell while an elf works.
    std::string bakeryGeneratorActivatedSprite;
    // The pictures of the three dough packs; an empty one shows the dough itself.
    std::vector<std::string> doughSprites;
    std::vector<DragonSettings> dragons;

    // The packaged settings; missing or unreadable ones are logged and give empty settings (no orders).
    static BakerySettings FromPackage(const platform::PackagedData& package);

    template <class V> void Fields(V& v) {
        v("charactersForTasks", charactersForTasks);
        v("startBakeryDialogId", startBakeryDialogId);
        v("startBakeryQuestId", startBakeryQuestId);
        v("bakeryEventDurationInDays", bakeryEventDurationInDays);
        v("swipeLengthToSwapFieldsInPercent", swipeLengthToSwapFieldsInPercent);
        v("menus", menus);
        v("startTasks", startTasks);
        v("staticTasks", staticTasks);
        v("menuRewards", menuRewards);
        v("pricesData", pricesData);
        v("tutorialStepToAwakeIceDragonAfter", tutorialStepToAwakeIceDragonAfter);
        v("tutorialStepToAwakeFireDragonAfter", tutorialStepToAwakeFireDragonAfter);
        v("tutorialStepToAwakeFruitDragonAfter", tutorialStepToAwakeFruitDragonAfter);
        v("dragonIceCooldowns", dragonIceCooldowns);
        v("dragonFireCooldowns", dragonFireCooldowns);
        v("dragonFruitCooldowns", dragonFruitCooldowns);
        v("bakeryElfPrices", bakeryElfPrices);
        v("bakeryElfUsageCount", bakeryElfUsageCount);
        v("bakeryGeneratorActivatedSprite", bakeryGeneratorActivatedSprite);
        v("doughSprites", doughSprites);
        v("dragons", dragons);
    }
};

} // namespace Bakery::Settings
