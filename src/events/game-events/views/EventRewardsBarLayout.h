// The arithmetic of a reward-ladder bar, apart from its widgets so it can be checked over tables: how many
// slots the ladder needs, which step each slot draws, how wide the stars fill is and which slot the bar
// scrolls to. EventRewardsBarRefs draws what these answer.
#pragma once

#include "events/game-events/EventRewardData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace GameEvents::Views {

// A step worked towards that pays items; a missing step or one without items counts as none.
bool HasNextStep(const Data::EventRewardPtr& nextReward);

// The paid steps, plus the next step, plus every ladder step whose id is above the next step's.
size_t RewardSlotsNeeded(const std::vector<Data::EventRewardPtr>& allRewards, size_t paidCount,
                         const Data::EventRewardPtr& nextReward);

struct RewardSlotPlan {
    Data::EventRewardPtr step;
    bool isComplete = false;
};

// What each slot draws, in slot order: the paid steps as paid, then the next step itself (the same object,
// which the scrolling looks for), then fresh copies of the later ladder steps. Without a next step only the
// paid steps.
std::vector<RewardSlotPlan> PlanRewardSlots(const std::vector<Data::EventRewardPtr>& allRewards,
                                            const std::vector<Data::EventRewardPtr>& completeRewards,
                                            const Data::EventRewardPtr& nextReward);

struct StarsFillMetrics {
    float rectWidthPerReward = 0;
    float starsFillImageRectOffset = 0;
    float minWidthStarsFillImageRect = 0;
    // The width of the fill's background: the fill's largest width.
    float maxWidth = 0;
};

// The width of the stars fill: full without a next step; otherwise the offset before the first slot, one
// slot per paid step and the share of the next slot that the visible stars cover, kept between the minimum
// and the background's width. A step that costs no stars (never authored: ladders are validated) fills
// its slot rather than dividing by zero.
float StarsFillWidth(const StarsFillMetrics& metrics, size_t paidCount, int32_t starsVisible,
                     const Data::EventRewardPtr& nextReward);

// The slot to centre: the one after the slot drawing the next step (that slot itself when it is the
// last), or the last slot without a next step. None when no slot draws the next step or there is no slot.
std::optional<size_t> ScrollTargetSlot(const std::vector<Data::EventRewardPtr>& slotRewards,
                                       const Data::EventRewardPtr& nextReward);

} // namespace GameEvents::Views
