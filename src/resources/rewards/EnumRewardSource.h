// The kinds of pending rewards: one reward window, and at most one pending record, per kind.
#pragma once

namespace Rewards::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumRewardSource {
    None = 0,
    DungeonDailyReward = 1,
    DungeonPrize = 2,
    DungeonGrandPrizes = 3,
    Event = 4,
};

} // namespace Rewards::Data
