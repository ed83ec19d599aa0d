// One bakery order: who placed it at which menu level, the item to hand in, and what it pays.
#pragma once

#include "events/bakery/EnumTaskState.h"
#include "items/data/ItemTypeAndLevel.h"
#include "shop/data/EnumCharacter.h"

#include <cstdint>

namespace Bakery::Data {

struct MenuTaskData {
    // The event's order counter when the order was made; unique within the event.
    int32_t id = 0;
    int32_t menuLevel = 0;
    Items::Data::ItemTypeAndLevel task;
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    EnumTaskState state = EnumTaskState::None;
    int32_t stars = 0;
    int32_t experience = 0;
    int32_t coins = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("menuLevel", menuLevel);
        v("task", task);
        v("character", character);
        v("state", state);
        v("stars", stars);
        v("experience", experience);
        v("coins", coins);
    }
};

} // namespace Bakery::Data
