// The bakery's authored menus, as far as the game reads them yet: each menu's level and the goods its tasks
// ask for (type and level). Menu level n is at index n - 1.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Bakery::Settings {

struct BakeryMenuTaskSettings {
    Items::Data::ItemTypeAndLevel task;

    template <class V> void Fields(V& v) { v("task", task); }
};

struct BakeryMenuSettings {
    int32_t level = 0;
    std::vector<BakeryMenuTaskSettings> tasks;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("tasks", tasks);
    }
};

struct BakerySettings {
    std::vector<BakeryMenuSettings> menus;

    template <class V> void Fields(V& v) { v("menus", menus); }
};

} // namespace Bakery::Settings
