// What the reward track shows for each step of the running event, as a pure function of its points and
// claims: how full the step's bar is, and the state of its free and its pass reward. Claims go strictly in
// step order on each side; a step whose target is 0 is always full; step 0's pass side shows what the pass
// gives every day and is never claimed. At most 46 steps are shown up front, further ones only as far as the
// points reach plus the first one not yet full.
#pragma once

#include "events/monthly-event/MonthlyEvent.h"

#include <cstdint>
#include <vector>

namespace MonthlyEvent::Views {

enum class EnumRewardState { Waiting, Available, Received, Locked, Hidden };

struct TrackStep {
    int32_t number = 0;
    // Points counted into this step and its target.
    int32_t points = 0;
    int32_t target = 0;
    bool completed = false;
    EnumRewardState free = EnumRewardState::Hidden;
    EnumRewardState pass = EnumRewardState::Hidden;
};

std::vector<TrackStep> TrackSteps(const Data::MonthlyEvent& event);
// The step the list centres on: the first with a reward to claim, else the one after the last free claim.
int32_t TrackCentre(const std::vector<TrackStep>& steps, const Data::MonthlyEvent& event);

} // namespace MonthlyEvent::Views
