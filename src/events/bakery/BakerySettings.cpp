/*
 * Reads the bakery's settings from the package as JSON text, then passes the menu reward ladder
 * through validation before handing the settings out.
 */
#include "events/bakery/BakerySettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Bakery::Settings {

BakerySettings BakerySettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("Bakery settings \"{0}\" are missing; the bakery has no orders", PackagedPath));
        return {};
    }
    BakerySettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Bakery settings \"{0}\" could not be read: {1}", PackagedPath, error));
        // A new empty object goes back instead of settings, which a failed parse may have filled
        // in part.
        return {};
    }
    settings.menuRewards = GameEvents::Data::ValidatedLadder(settings.menuRewards, "BakerySettings.menuRewards");
    return settings;
}

} // namespace Bakery::Settings
