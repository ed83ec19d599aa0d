// What the monthly event keeps in the saved game: which event runs ("" when none), its points and pass
// level, the last claimed daily reward, free step and pass step, and whether the season pass was bought
// and the introduction shown.
#pragma once

#include <cstdint>
#include <string>

namespace MonthlyEvent::Data {

struct MonthlyEventStoredData {
    std::string idEvent;
    int32_t progress = 0;
    int32_t eventLevel = 0;
    int32_t numberDailyRewardReceived = 0;
    int32_t numberRewardReceived = 0;
    int32_t numberSeasonPassRewardReceived = 0;
    bool isActiveSeasonPass = false;
    bool shownStartDialog = false;

    template <class V> void Fields(V& v) {
        v("idEvent", idEvent);
        v("progress", progress);
        v("eventLevel", eventLevel);
        v("numberDailyRewardReceived", numberDailyRewardReceived);
        v("numberRewardReceived", numberRewardReceived);
        v("numberSeasonPassRewardReceived", numberSeasonPassRewardReceived);
        v("isActiveSeasonPass", isActiveSeasonPass);
        v("shownStartDialog", shownStartDialog);
    }
};

} // namespace MonthlyEvent::Data
