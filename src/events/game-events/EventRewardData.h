// One step of a game event's star reward ladder: its order key, the items it pays, the multiplier shown on
// its slot and the stars it costs. Authored in the events' settings and shared by pointer with the events'
// saved records, which keep the paid steps and the step worked towards.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GameEvents::Data {

struct EventRewardData {
    // Steps are taken in ascending id.
    float id = 0.0f;
    std::vector<Items::Data::ItemTypeAndLevel> rewards;
    // Older single-item form of the step, kept for old data.
    Items::Data::ItemTypeAndLevel reward;
    // Multiplier shown on the step's slot; the items paid are exactly `rewards`.
    int32_t count = 0;
    int32_t starsRequired = 0;

    EventRewardData() = default;
    EventRewardData(float id, std::vector<Items::Data::ItemTypeAndLevel> rewards, int32_t count, int32_t starsRequired)
        : id(id), rewards(std::move(rewards)), count(count), starsRequired(starsRequired) {}

    // `rewards`, or the older single item when `rewards` is empty and it names an item type.
    std::vector<Items::Data::ItemTypeAndLevel> Rewards() const;
    bool HasRewards() const;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("rewards", rewards);
        v("reward", reward);
        v("count", count);
        v("starsRequired", starsRequired);
    }
};

using EventRewardPtr = std::shared_ptr<EventRewardData>;

// An authored ladder as the events use it: steps that cost no stars (or less) would be paid for nothing and
// divide the bars by zero, so they are left out with an error naming `ladderName`; a step out of ascending id
// order is kept (it is never chosen) with a warning. Missing steps are dropped.
std::vector<EventRewardPtr> ValidatedLadder(const std::vector<EventRewardPtr>& authored, const std::string& ladderName);

} // namespace GameEvents::Data
