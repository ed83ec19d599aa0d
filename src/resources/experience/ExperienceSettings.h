// The experience settings asset, packaged as data/settings/ExperienceSettings.json: the player-level table
// (its last row is the highest level that can be reached), the experience an apple gives when it is double
// tapped (by apple level - 1) and the level a new game starts at.
#pragma once

#include "resources/experience/PlayerLevelSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Experience::Settings {

struct ExperienceSettings {
    static constexpr const char* PackagedPath = "settings/ExperienceSettings.json";

    std::vector<PlayerLevelSettings> playerLevels;
    std::vector<int32_t> experienceForApplesDoubleTapped;
    int32_t startPlayerLevel = 1;

    // The row of that level, or none.
    const PlayerLevelSettings* Row(int32_t level) const;

    template <class V> void Fields(V& v) {
        v("playerLevels", playerLevels);
        v("experienceForApplesDoubleTapped", experienceForApplesDoubleTapped);
        v("startPlayerLevel", startPlayerLevel);
    }

    // The packaged settings; a missing or unreadable file is logged and the start values (no level table,
    // level 1) stand.
    static ExperienceSettings FromPackage(const platform::PackagedData& package);
    static ExperienceSettings FromText(const std::string& text, const std::string& sourceName);
};

} // namespace Experience::Settings
