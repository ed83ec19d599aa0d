#include "events/dungeons/DungeonsFeature.h"

namespace Dungeons {

bool DungeonsFeature::TryFinishEventOnTimerAfterStart() {
    return false;
}

bool DungeonsFeature::TryShowDungeonBubbleForWeeklyDungeonEvent() {
    return false;
}

bool DungeonsFeature::TryShowTutorialOpenDungeon() {
    return false;
}

} // namespace Dungeons
