/*
 * Turns the packaged JSON into the settings of the loading screen and always returns a usable
 * object. A missing file or unparsable text gives the built-in values as a whole, while an empty
 * scene name or a bad fade timing is replaced on its own and the rest of the file is kept.
 */
#include "core/loading/LoaderSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Loader {

LoaderSettings LoaderSettings::Load(const platform::PackagedData& packaged) {
    const LoaderSettings defaults;
    std::string text;
    if (!packaged.ReadText(FileName, text)) {
        platform::Log::Error(
            fmt::format("Loading screen settings \"{0}\" are missing; the built-in settings are used", FileName));
        return defaults;
    }
    // Starts from the built-in values. When parsing fails this object is dropped, so a half-filled
    // one never gets out.
    LoaderSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(
            fmt::format("Loading screen settings \"{0}\" could not be read ({1}); the built-in settings are used",
                        FileName, error));
        return defaults;
    }
    if (settings.nextSceneName.empty()) {
        platform::Log::Error(fmt::format("Loading screen settings \"{0}\": no nextSceneName; \"{1}\" is used", FileName,
                                         defaults.nextSceneName));
        settings.nextSceneName = defaults.nextSceneName;
    }
    // Entry i here is repaired from entry i of builtIn, so both arrays must list the same fields
    // in the same order. maxFillTime is not checked.
    float* timings[] = {&settings.halfFadeDelay,     &settings.halfFadeTime,     &settings.lightFadeDelay,
                        &settings.lightFadeTime,     &settings.flashFadeInDelay, &settings.flashFadeInTime,
                        &settings.flashFadeOutDelay, &settings.flashFadeOutTime};
    const float* builtIn[] = {&defaults.halfFadeDelay,     &defaults.halfFadeTime,     &defaults.lightFadeDelay,
                              &defaults.lightFadeTime,     &defaults.flashFadeInDelay, &defaults.flashFadeInTime,
                              &defaults.flashFadeOutDelay, &defaults.flashFadeOutTime};
    // The range is 0 to 10 inclusive: 10 is kept, 10.5 and -0.1 are replaced. The negated test
    // also catches NaN, for which both comparisons are false.
    for (size_t i = 0; i < std::size(timings); ++i)
        if (!(*timings[i] >= 0 && *timings[i] <= 10)) {
            platform::Log::Error(fmt::format(
                "Loading screen settings \"{0}\": a fade timing is out of range; the built-in one is used", FileName));
            *timings[i] = *builtIn[i];
        }
    return settings;
}

} // namespace Loader
