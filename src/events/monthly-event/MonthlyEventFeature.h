// The monthly event's facade, as far as the game has it: its four start-up checks and the notice that the
// start-up checks are over. The event is not in the game yet, so each check has nothing to show.
#pragma once

#include "framework/SingleBehaviour.h"

namespace MonthlyEvent {

class MonthlyEventFeature : public framework::SingleBehaviour {
public:
    // The start-up checks of every feature have run.
    bool startCheckCompleted = false;

    // Each opens or queues its window and answers true, or answers false when it has nothing to show.
    bool TryShowMonthlyEventLastChance();
    bool TryShowMonthlyEventStartDialogOnStart();
    bool TryShowMonthlyEventInfoOnStart();
    bool TryShowMonthlyEventDailyRewardOnStart();
    void CompleteStartCheck();
};

} // namespace MonthlyEvent
