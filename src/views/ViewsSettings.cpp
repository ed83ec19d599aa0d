/*
 * Reads the fallback screen settings from JSON text and looks entries up by screen id; FromPackage
 * fetches the text and leaves the parsing to FromText.
 */
#include "views/ViewsSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Views::Settings {

const Data::ViewSettings* ViewsSettings::Find(Data::EnumView type) const {
    // With two entries of one type the earlier wins. The pointer refers into views, so it holds
    // only until that vector changes.
    for (const Data::ViewSettings& entry : views)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

ViewsSettings ViewsSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("Views settings \"{0}\" are missing; no fallback screen settings", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

ViewsSettings ViewsSettings::FromText(const std::string& text, const std::string& sourceName) {
    ViewsSettings settings;
    std::string error;
    // sourceName serves just to name the source in the log.
    if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("Views settings \"{0}\" could not be read: {1}", sourceName, error));
    return settings;
}

} // namespace Views::Settings
