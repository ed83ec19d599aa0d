/*
 * Walks the steps in order and hands the event's points out to them, taking each target off what
 * is left. The remainder decides how full a step is, and together with the last claimed numbers it
 * decides the reward states. TrackCentre then reads those states to pick a step.
 */
#include "events/monthly-event/views/MonthlyEventTrack.h"

#include <algorithm>

namespace MonthlyEvent::Views {

std::vector<TrackStep> TrackSteps(const Data::MonthlyEvent& event) {
    const auto& rewards = event.Settings->Rewards;
    const auto total = static_cast<int32_t>(rewards.size());
    const int32_t upFront = std::min(total, Data::MonthlyEvent::DEFAULT_COUNT_SHOW_REWARD);
    std::vector<TrackStep> steps;
    int32_t left = event.Progress();
    for (int32_t k = 0; k < total; ++k) {
        // A negative `left` means an earlier step was not filled, so past the up-front steps the
        // first unfilled one is still added and the next one ends the list.
        if (k >= upFront && left < 0)
            break;
        const auto& settings = rewards[static_cast<std::size_t>(k)];
        TrackStep step;
        step.number = k;
        step.target = settings.TargetReward;
        // With targets 10, 20 and 30 and 15 points, the steps get 10, 5 and 0.
        step.points = std::clamp(left, 0, std::max(0, settings.TargetReward));
        step.completed = left >= settings.TargetReward;
        left -= settings.TargetReward;
        if (!settings.SimpleRewards.empty())
            step.free = event.NumberRewardReceived() >= k                         ? EnumRewardState::Received
                        : step.completed && k == event.NumberRewardReceived() + 1 ? EnumRewardState::Available
                                                                                  : EnumRewardState::Waiting;
        if (k == 0)
            step.pass = event.IsActiveSeasonPass() ? EnumRewardState::Received : EnumRewardState::Locked;
        else if (!settings.SeasonPassRewards.empty())
            step.pass = !event.IsActiveSeasonPass()                                         ? EnumRewardState::Locked
                        : event.NumberSeasonPassRewardReceived() >= k                       ? EnumRewardState::Received
                        : step.completed && k == event.NumberSeasonPassRewardReceived() + 1 ? EnumRewardState::Available
                                                                                            : EnumRewardState::Waiting;
        steps.push_back(step);
    }
    return steps;
}

int32_t TrackCentre(const std::vector<TrackStep>& steps, const Data::MonthlyEvent& event) {
    for (const TrackStep& step : steps)
        if (step.free == EnumRewardState::Available || step.pass == EnumRewardState::Available)
            return step.number;
    const int32_t next = event.NumberRewardReceived() + 1;
    // The next step may lie past the end of the list, as when all are claimed, hence the cap.
    return steps.empty() ? 0 : std::min(next, static_cast<int32_t>(steps.size()) - 1);
}

} // namespace MonthlyEvent::Views
