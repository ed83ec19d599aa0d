// The alchemy event's outside face: whether it runs and until when (UTC ticks of 100 ns; 0, the minimum,
// until set), with its start and completion. Who starts it is the event's run logic above this layer.
// Main thread only.
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Alchemy {

class AlchemyFeature : public framework::SingleBehaviour {
public:
    // The end moment in UTC ticks.
    int64_t EventEndTime = 0;
    bool isEventActive = false;

    framework::Event<> OnEventStarted;
    framework::Event<> OnEventCompleted;

    // Runs the event until endTime (UTC ticks).
    void StartEvent(int64_t endTime);
    void CompleteEvent();
    // Starts it for two minutes from nowUtc.
    void DebugStartEvent(int64_t nowUtc) { StartEvent(nowUtc + 2LL * 60 * 10'000'000); }

    AlchemyInternalFeature* Internal() const { return alchemyInternal.Get(); }

private:
    framework::Inject<AlchemyInternalFeature> alchemyInternal{this};
};

} // namespace Alchemy
