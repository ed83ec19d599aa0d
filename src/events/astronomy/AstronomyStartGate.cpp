/*
 * Decides whether the astronomy event may start by returning the first reason that blocks it, or
 * Open when none does; it reads nothing but its input, so the caller supplies the clock and the
 * event states.
 */
#include "events/astronomy/AstronomyStartGate.h"

namespace Astronomy {

using GameEvents::Data::EnumEventState;

AstronomyStartGateResult CheckAstronomyStartGate(const AstronomyStartGateInput& in) {
    if (in.eventState != EnumEventState::None)
        return AstronomyStartGateResult::NotIdle;
    if (in.anyEventActiveOrPending)
        return AstronomyStartGateResult::OtherEventRunning;
    if (!in.bakeryFinished)
        return AstronomyStartGateResult::BakeryNotFinished;
    if (in.localMonth == 12 && in.xmasState != EnumEventState::Completed && !in.xmasDisabled)
        return AstronomyStartGateResult::ChristmasFirst;
    // A finished bakery is a completed event; without one on record nothing is waited for.
    if (in.lastCompletedEventFinish) {
        // Ticks are 100 ns: a finish 36'000'000'000 ticks ago gives 3600 s, which passes a delay
        // of 3600.
        const double seconds = static_cast<double>(in.nowUtc - *in.lastCompletedEventFinish) / 10'000'000.0;
        if (seconds < static_cast<double>(in.lastEventDelayInSeconds))
            return AstronomyStartGateResult::LastEventTooRecent;
    }
    return AstronomyStartGateResult::Open;
}

} // namespace Astronomy
