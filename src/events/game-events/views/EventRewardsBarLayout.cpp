/*
 * Works out the slots, the fill and the scroll target from the ladder and the paid steps alone,
 * without touching a widget or keeping state. RewardSlotsNeeded and PlanRewardSlots apply the same
 * rules, so the count matches the length of the plan and must be kept so when either changes.
 */
#include "events/game-events/views/EventRewardsBarLayout.h"

#include <algorithm>
#include <memory>

namespace GameEvents::Views {

bool HasNextStep(const Data::EventRewardPtr& nextReward) {
    return nextReward && nextReward->HasRewards();
}

namespace {

// Reads nextReward unchecked, so callers must pass HasNextStep first. The comparison is strict,
// which keeps the next step from being counted twice.
bool IsLaterStep(const Data::EventRewardPtr& step, const Data::EventRewardPtr& nextReward) {
    return step && step->id > nextReward->id;
}

} // namespace

size_t RewardSlotsNeeded(const std::vector<Data::EventRewardPtr>& allRewards, size_t paidCount,
                         const Data::EventRewardPtr& nextReward) {
    if (!HasNextStep(nextReward))
        return paidCount;
    const auto later = std::count_if(allRewards.begin(), allRewards.end(),
                                     [&](const Data::EventRewardPtr& step) { return IsLaterStep(step, nextReward); });
    // In a ladder with ids 1 to 5, two paid and step 3 next, this is 2 + 1 + 2 = 5.
    return paidCount + 1 + static_cast<size_t>(later);
}

std::vector<RewardSlotPlan> PlanRewardSlots(const std::vector<Data::EventRewardPtr>& allRewards,
                                            const std::vector<Data::EventRewardPtr>& completeRewards,
                                            const Data::EventRewardPtr& nextReward) {
    std::vector<RewardSlotPlan> plan;
    for (const Data::EventRewardPtr& paid : completeRewards)
        plan.push_back({paid, true});
    if (!HasNextStep(nextReward))
        return plan;
    plan.push_back({nextReward, false});
    for (const Data::EventRewardPtr& step : allRewards)
        if (IsLaterStep(step, nextReward))
            plan.push_back(
                {std::make_shared<Data::EventRewardData>(step->id, step->rewards, step->count, step->starsRequired),
                 false});
    return plan;
}

float StarsFillWidth(const StarsFillMetrics& metrics, size_t paidCount, int32_t starsVisible,
                     const Data::EventRewardPtr& nextReward) {
    if (!HasNextStep(nextReward))
        return metrics.maxWidth;
    const float share = nextReward->starsRequired > 0
                            ? static_cast<float>(starsVisible) / static_cast<float>(nextReward->starsRequired)
                            : 1.0f;
    // With an offset of 30, slots of 190, one step paid and 5 of 10 stars, the width is 30 + 95 +
    // 190 = 315.
    const float width = metrics.starsFillImageRectOffset + metrics.rectWidthPerReward * share +
                        metrics.rectWidthPerReward * static_cast<float>(paidCount);
    // The upper limit wins when the two cross (a background narrower than the minimum).
    return std::min(std::max(width, metrics.minWidthStarsFillImageRect), metrics.maxWidth);
}

std::optional<size_t> ScrollTargetSlot(const std::vector<Data::EventRewardPtr>& slotRewards,
                                       const Data::EventRewardPtr& nextReward) {
    if (slotRewards.empty())
        return std::nullopt;
    if (!HasNextStep(nextReward))
        return slotRewards.size() - 1;
    // Compares pointers, not ids: a copy of the next step would not be found.
    const auto found = std::find(slotRewards.begin(), slotRewards.end(), nextReward);
    if (found == slotRewards.end())
        return std::nullopt;
    const size_t index = static_cast<size_t>(found - slotRewards.begin());
    // Of five slots, a next step at index 2 gives 3, and one at index 4 stays at 4.
    return index + 1 < slotRewards.size() ? index + 1 : index;
}

} // namespace GameEvents::Views
