/*
 * Reads the save settings from the package or from a given text and makes sure the three periods
 * are usable. FromPackage only fetches the text and leaves parsing and checks to FromText, so both
 * sources follow the same rules. Problems are logged and replaced by built-in values; the caller
 * gets a usable record in every case.
 */
#include "core/save/SaveAndLoadDataSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace SaveAndLoadData::Settings {

namespace {

// The test is written as "greater than zero" so that zero, negative numbers and NaN all fall
// through to the replacement. A cloud period of -5, for example, is logged and becomes 30.
void KeepPositive(float& period, float fallback, const char* name, const std::string& sourceName) {
    if (period > 0)
        return;
    platform::Log::Error(fmt::format("{0}: {1} must be a positive number of seconds, not {2}; using {3}", sourceName,
                                     name, period, fallback));
    period = fallback;
}

} // namespace

SaveAndLoadDataSettings SaveAndLoadDataSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Save settings \"{0}\" are missing; using the built-in values", PackagedPath));
        return {};
    }
    return FromText(text, PackagedPath);
}

SaveAndLoadDataSettings SaveAndLoadDataSettings::FromText(const std::string& text, const std::string& sourceName) {
    // A second, untouched record supplies the replacements, because the read may already have
    // overwritten the values in settings.
    const SaveAndLoadDataSettings fallback;
    SaveAndLoadDataSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Save settings \"{0}\" could not be read: {1}", sourceName, error));
        // A value of the wrong type keeps its start value; the others read stay.
    }
    KeepPositive(settings.savingDelayInSecondsExternal, fallback.savingDelayInSecondsExternal,
                 "savingDelayInSecondsExternal", sourceName);
    KeepPositive(settings.savingDelayInSecondsPlayFab, fallback.savingDelayInSecondsPlayFab,
                 "savingDelayInSecondsPlayFab", sourceName);
    KeepPositive(settings.savingDelayInSecondsPlayerPrefs, fallback.savingDelayInSecondsPlayerPrefs,
                 "savingDelayInSecondsPlayerPrefs", sourceName);
    return settings;
}

} // namespace SaveAndLoadData::Settings
