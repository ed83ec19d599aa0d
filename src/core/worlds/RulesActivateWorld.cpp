/*
 * Reads the rules in two steps: FromPackage fetches the packaged text and FromText parses it. A
 * failure in either step ends in a log entry and an empty rule set, so callers need no separate
 * error check.
 */
#include "core/worlds/RulesActivateWorld.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Worlds::Settings {

RulesActivateWorld RulesActivateWorld::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("World rules \"{0}\" are missing; no world opens by itself", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

RulesActivateWorld RulesActivateWorld::FromText(const std::string& text, const std::string& sourceName) {
    RulesActivateWorld rules;
    std::string error;
    if (!platform::json::FromJson(text, rules, &error)) {
        platform::Log::Error(
            fmt::format("World rules \"{0}\" could not be read: {1}; no world opens by itself", sourceName, error));
        // Returns a new object instead of the local one, so whatever a failed parse had already
        // filled in is dropped.
        return {};
    }
    return rules;
}

} // namespace Worlds::Settings
