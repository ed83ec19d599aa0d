/*
 * Updates the event's state before invoking its signal, so subscribers already read the new
 * values; completing keeps EventEndTime.
 */
#include "mini-games/alchemy/AlchemyFeature.h"

namespace Alchemy {

void AlchemyFeature::StartEvent(int64_t endTime) {
    EventEndTime = endTime;
    isEventActive = true;
    OnEventStarted.Invoke();
}

void AlchemyFeature::CompleteEvent() {
    isEventActive = false;
    OnEventCompleted.Invoke();
}

} // namespace Alchemy
