// One astronomy task: the generator it belongs to, the item to hand in, its state and what it pays.
#pragma once

#include "events/bakery/EnumTaskState.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>

namespace Astronomy::Data {

struct AstronomyTaskData {
    Items::Data::ItemTypeAndLevel generator;
    Items::Data::ItemTypeAndLevel task;
    Bakery::Data::EnumTaskState state = Bakery::Data::EnumTaskState::None;
    int32_t stars = 0;
    int32_t experience = 0;
    int32_t coins = 0;

    friend bool operator==(const AstronomyTaskData&, const AstronomyTaskData&) = default;

    template <class V> void Fields(V& v) {
        v("generator", generator);
        v("task", task);
        v("state", state);
        v("stars", stars);
        v("experience", experience);
        v("coins", coins);
    }
};

} // namespace Astronomy::Data
