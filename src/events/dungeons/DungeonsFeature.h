// The weekly dungeons' facade, as far as the game has it: its three start-up checks. The dungeons are not
// in the game yet, so each check has nothing to show.
#pragma once

#include "framework/SingleBehaviour.h"

namespace Dungeons {

class DungeonsFeature : public framework::SingleBehaviour {
public:
    // Each opens or queues its window and answers true, or answers false when it has nothing to show.
    bool TryFinishEventOnTimerAfterStart();
    bool TryShowDungeonBubbleForWeeklyDungeonEvent();
    bool TryShowTutorialOpenDungeon();
};

} // namespace Dungeons
