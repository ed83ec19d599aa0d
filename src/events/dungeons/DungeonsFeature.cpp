#include "events/dungeons/DungeonsFeature.h"

namespace Dungeons {

bool DungeonsFeature::TryFinishEventOnTimerAfterStart() {
    return TryFinishEventOnTimerAfterStartCallback && TryFinishEventOnTimerAfterStartCallback();
}

bool DungeonsFeature::TryShowDungeonBubbleForWeeklyDungeonEvent() {
    return TryShowDungeonBubbleForWeeklyDungeonEventCallback && TryShowDungeonBubbleForWeeklyDungeonEventCallback();
}

bool DungeonsFeature::TryShowTutorialOpenDungeon() {
    return TryShowTutorialOpenDungeonCallback && TryShowTutorialOpenDungeonCallback();
}

} // namespace Dungeons
