/*
 * Turns the packaged JSON into experience settings and finds rows in the level table. FromPackage
 * fetches the text and FromText parses it; on every path the caller gets a startPlayerLevel of at
 * least 1.
 */
#include "resources/experience/ExperienceSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Experience::Settings {

// Compares the level field, not the position, so gaps are allowed and the first of two equal
// levels wins. The pointer leads into playerLevels and is valid only while that vector is
// unchanged.
const PlayerLevelSettings* ExperienceSettings::Row(int32_t level) const {
    for (const PlayerLevelSettings& row : playerLevels)
        if (row.level == level)
            return &row;
    return nullptr;
}

ExperienceSettings ExperienceSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("Experience settings \"{0}\" are missing; the player stays at level 1", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

ExperienceSettings ExperienceSettings::FromText(const std::string& text, const std::string& sourceName) {
    ExperienceSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Experience settings \"{0}\" could not be read: {1}", sourceName, error));
        // Returns fresh defaults, so nothing a failed parse had already filled in gets out.
        return {};
    }
    if (settings.startPlayerLevel < 1) {
        platform::Log::Error(fmt::format("Experience settings \"{0}\": startPlayerLevel {1} is below 1; using 1",
                                         sourceName, settings.startPlayerLevel));
        settings.startPlayerLevel = 1;
    }
    return settings;
}

} // namespace Experience::Settings
