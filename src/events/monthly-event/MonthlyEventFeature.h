// The monthly event's facade, as far as the game has it: its four start-up checks and the notice that the
// start-up checks are over. The event is not in the game yet: until its logic binds a check, it has nothing to show.
#pragma once

#include "framework/SingleBehaviour.h"

#include <functional>

namespace MonthlyEvent {

class MonthlyEventFeature : public framework::SingleBehaviour {
public:
    // Bound by the feature's logic; a check without one has nothing to show.
    std::function<bool()> TryShowMonthlyEventLastChanceCallback;
    std::function<bool()> TryShowMonthlyEventStartDialogOnStartCallback;
    std::function<bool()> TryShowMonthlyEventInfoOnStartCallback;
    std::function<bool()> TryShowMonthlyEventDailyRewardOnStartCallback;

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
