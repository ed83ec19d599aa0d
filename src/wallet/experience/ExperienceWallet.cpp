/*
 * Each change to a counter is stored before its event is raised, so a listener that reads the
 * wallet back sees the new value. The level-up calls raise events and leave the level and the
 * balance to their listeners.
 */
#include "wallet/experience/ExperienceWallet.h"

#include <limits>

namespace Experience {

namespace {

// Debug grants and authored rewards are unbounded; a sum past the int range must not wrap around.
int32_t SaturatingAdd(int32_t value, int32_t delta) {
    // The sum is taken in 64 bits because signed 32-bit overflow is undefined; 2147483647 + 1
    // comes back as 2147483647.
    const int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

} // namespace

void ExperienceWallet::AddExperience(const Data::ExperienceTransaction& transaction) {
    experience = SaturatingAdd(experience, transaction.delta);
    OnExperienceChanged.Invoke(transaction);
}

void ExperienceWallet::AddExperienceVisible(int32_t delta) {
    experienceVisible = SaturatingAdd(experienceVisible, delta);
    OnVisibleExperienceChanged.Invoke();
}

void ExperienceWallet::SetExperienceVisible(int32_t value) {
    experienceVisible = value;
    OnVisibleExperienceChanged.Invoke();
}

void ExperienceWallet::EnoughExperienceForLevelUp() {
    OnEnoughExpForLevelUp.Invoke();
}

void ExperienceWallet::LevelUp() {
    OnMakeLevelUp.Invoke();
    OnLeveledUp.Invoke();
}

} // namespace Experience
