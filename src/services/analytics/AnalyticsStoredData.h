// What analytics keeps in the saved game: the first launch (ticks), whether the day-2 event went out, the
// days of play, when each screen was last shown and hidden, and the A/B group with every group used.
#pragma once

#include "services/analytics/ViewData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Analytics::Data {

struct AnalyticsStoredData {
    int64_t launchTicks = 0;
    bool day2Sent = false;
    int32_t dayOfPlayNotInARow = 0;
    std::vector<ViewData> viewsDatas;
    std::string abGroup;
    std::vector<std::string> allUsedAbGroups;

    template <class V> void Fields(V& v) {
        v("launchTicks", launchTicks);
        v("day2Sent", day2Sent);
        v("dayOfPlayNotInARow", dayOfPlayNotInARow);
        v("viewsDatas", viewsDatas);
        v("abGroup", abGroup);
        v("allUsedAbGroups", allUsedAbGroups);
    }
};

} // namespace Analytics::Data
