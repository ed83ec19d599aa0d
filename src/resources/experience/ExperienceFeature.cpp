/*
 * Answers what reaching a level costs; a level without a row gets the last row's threshold, an
 * empty table none.
 */
#include "resources/experience/ExperienceFeature.h"

namespace Experience {

std::optional<int32_t> ExperienceFeature::ExperienceForLevelUpTo(int32_t level) const {
    if (settings.playerLevels.empty())
        return std::nullopt;
    const Settings::PlayerLevelSettings* row = settings.Row(level);
    return row ? row->experienceForLevelUp : settings.playerLevels.back().experienceForLevelUp;
}

} // namespace Experience
