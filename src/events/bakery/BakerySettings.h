// The bakery's authored settings (data/events/BakerySettings.json): who may place orders, the dialog and
// quest that announce the event, its length, the swipe that switches boards, the menus with the orders they
// offer, the first orders of the event, the fixed order sequences of menu levels 3 and up and the star
// ladder. Menu level n is at index n - 1.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "items/data/ItemTypeAndLevel.h"
#include "meta/room/EnumCharacter.h"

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
    }
};

} // namespace Bakery::Settings
