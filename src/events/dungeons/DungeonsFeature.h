// The weekly dungeons' facade, as far as the game has it: its three start-up checks and the event's record.
// The dungeons are not in the game yet: until their logic binds a check, it has nothing to show, and until
// their save fills the record there is none.
#pragma once

#include "events/dungeons/DungeonData.h"

#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Dungeons {

class DungeonsFeature : public framework::SingleBehaviour {
public:
    struct Settings {
        // The player level the dungeon event needs.
        int32_t dungeonEventPlayerLevelRequirement = 0;
    };
    Settings settings;

    // The dungeon event's record; replaced by a new object when an event ends, so readers fetch it here
    // each time. Null until the dungeons' save has filled it: no dungeon event has run then.
    std::shared_ptr<Data::DungeonData> dungeonData;

    // Bound by the feature's logic; a check without one has nothing to show.
    std::function<bool()> TryFinishEventOnTimerAfterStartCallback;
    std::function<bool()> TryShowDungeonBubbleForWeeklyDungeonEventCallback;
    std::function<bool()> TryShowTutorialOpenDungeonCallback;

    // Each opens or queues its window and answers true, or answers false when it has nothing to show.
    bool TryFinishEventOnTimerAfterStart();
    bool TryShowDungeonBubbleForWeeklyDungeonEvent();
    bool TryShowTutorialOpenDungeon();
};

} // namespace Dungeons
