// One authored story event with its conditions and results. Authored in the story script; a pack that is
// played keeps the event list it started with in its saved record, so these records carry their fields
// for the save as well.
#pragma once

#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Events::Settings {

// Holds when at least one of the packs is complete and, with minutesPassed above 0, that many whole minutes
// have passed since the latest of their completions.
struct PackConditionSettings {
    std::vector<std::string> packIds;
    int32_t minutesPassed = 0;

    template <class V> void Fields(V& v) {
        v("packIds", packIds);
        v("minutesPassed", minutesPassed);
    }
};

struct EventConditionsSettings {
    // Completed only on request of another feature, never by the story's own tests.
    bool code = false;
    std::vector<std::string> tasks;
    std::vector<std::string> dialogs;
    Room::Data::EnumCharacter bubble = Room::Data::EnumCharacter::None;
    Room::Data::EnumTime time = Room::Data::EnumTime::None;
    int32_t level = 0;
    std::vector<PackConditionSettings> packs;

    template <class V> void Fields(V& v) {
        v("code", code);
        v("tasks", tasks);
        v("dialogs", dialogs);
        v("bubble", bubble);
        v("time", time);
        v("level", level);
        v("packs", packs);
    }
};

struct EventResultsSettings {
    std::vector<std::string> tasksToComplete;
    std::vector<std::string> tasks;
    std::string conversation;
    std::string dialog;
    std::vector<Room::Data::EnumCharacter> bubbles;
    std::vector<std::string> bubblesDialogs;
    Room::Data::EnumTime time = Room::Data::EnumTime::None;
    std::vector<Room::Data::EnumCharacter> appearCharacters;
    std::vector<Room::Data::EnumCharacter> disappearCharacters;
    std::vector<Room::Data::EnumRoomObject> appearObjects;
    std::vector<Room::Data::EnumRoomObject> disappearObjects;
    bool finishPack = false;

    template <class V> void Fields(V& v) {
        v("tasksToComplete", tasksToComplete);
        v("tasks", tasks);
        v("conversation", conversation);
        v("dialog", dialog);
        v("bubbles", bubbles);
        v("bubblesDialogs", bubblesDialogs);
        v("time", time);
        v("appearCharacters", appearCharacters);
        v("disappearCharacters", disappearCharacters);
        v("appearObjects", appearObjects);
        v("disappearObjects", disappearObjects);
        v("finishPack", finishPack);
    }
};

struct EventSettings {
    std::string id;
    EventConditionsSettings conditions;
    EventResultsSettings results;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("conditions", conditions);
        v("results", results);
    }
};

} // namespace Events::Settings
