/*
 * Reads a reward step's items from either of its two forms and filters an authored ladder. Rewards
 * and HasRewards apply the same rule, so HasRewards is true exactly when Rewards returns a
 * non-empty list.
 */
#include "events/game-events/EventRewardData.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace GameEvents::Data {

std::vector<Items::Data::ItemTypeAndLevel> EventRewardData::Rewards() const {
    if (rewards.empty() && reward.type != Items::Data::EnumItemType::None)
        return {reward};
    return rewards;
}

bool EventRewardData::HasRewards() const {
    return !rewards.empty() || reward.type != Items::Data::EnumItemType::None;
}

std::vector<EventRewardPtr> ValidatedLadder(const std::vector<EventRewardPtr>& authored,
                                            const std::string& ladderName) {
    std::vector<EventRewardPtr> ladder;
    ladder.reserve(authored.size());
    // `i` counts the authored steps, including those left out, so the messages point at the place
    // in the settings.
    for (size_t i = 0; i < authored.size(); ++i) {
        const EventRewardPtr& step = authored[i];
        if (!step) {
            platform::Log::Error(fmt::format("{}: ladder step {} is missing and left out", ladderName, i));
            continue;
        }
        if (step->starsRequired <= 0) {
            platform::Log::Error(fmt::format("{}: ladder step {} (id {}) costs {} stars; a step must cost at least 1 "
                                             "star, so it is left out",
                                             ladderName, i, step->id, step->starsRequired));
            continue;
        }
        // Compared with the last kept step, not the last authored one; an equal id warns too. With
        // ids 1, 3, 2 the step with id 2 gets the warning and still goes in.
        if (!ladder.empty() && step->id <= ladder.back()->id)
            platform::Log::Warning(fmt::format("{}: ladder step {} (id {}) is not above the step before it (id {}) "
                                               "and will never be offered",
                                               ladderName, i, step->id, ladder.back()->id));
        ladder.push_back(step);
    }
    return ladder;
}

} // namespace GameEvents::Data
