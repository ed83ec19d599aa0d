// The settings of one monthly event as far as the board reads them: the event's own collectable item and
// the chances that a merge drops it, per range of merged levels.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace MonthlyEvent::Settings {

struct ProbabilityCreateItem {
    // Inclusive range of merged item levels.
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    // Percent.
    float Probability = 0.0f;

    template <class V> void Fields(V& v) {
        v("StartLevel", StartLevel);
        v("EndLevel", EndLevel);
        v("Probability", Probability);
    }
};

struct MonthlyEventSettings {
    Items::Data::ItemTypeAndLevel Item;
    std::vector<ProbabilityCreateItem> ProbabilityCreateItems;

    template <class V> void Fields(V& v) {
        v("Item", Item);
        v("ProbabilityCreateItems", ProbabilityCreateItems);
    }
};

} // namespace MonthlyEvent::Settings
