/*
 * Reads the localisation settings from packaged JSON text; a failure is logged and the caller
 * still gets a settings object, with no error to handle.
 */
#include "core/localization/LocalizationSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Localization::Settings {

LocalizationSettings LocalizationSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("Localization settings \"{0}\" are missing; using the built-in values", PackagedPath));
        // The start values are enabled = true and an empty language list, so the device's language
        // is followed although no languages are listed.
        return {};
    }
    return FromText(text, PackagedPath);
}

LocalizationSettings LocalizationSettings::FromText(const std::string& text, const std::string& sourceName) {
    LocalizationSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("Localization settings \"{0}\" could not be read: {1}", sourceName, error));
    return settings;
}

} // namespace Localization::Settings
