/*
 * Loads the parallel world's ids from packaged JSON and returns a settings object even after a
 * failure.
 */
#include "tools/GlobalParametersSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Tools::Settings {

GlobalParametersSettings GlobalParametersSettings::FromPackage(const platform::PackagedData& package) {
    GlobalParametersSettings settings;
    std::string text;
    std::string error;
    // Parsing is tried only once the text has been read, so a failed load logs one message, not
    // two.
    if (!package.ReadText(PackagedPath, text))
        platform::Log::Error(fmt::format("Global parameters \"{0}\" are missing", PackagedPath));
    else if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("Global parameters \"{0}\" could not be read: {1}", PackagedPath, error));
    return settings;
}

} // namespace Tools::Settings
