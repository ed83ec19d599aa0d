/*
 * Reads the tutorial settings from packaged JSON, drops repeated steps and finds the record of a
 * step type. A failed read or parse is logged and yields default settings with an empty step list,
 * so the caller receives a usable object either way.
 */
#include "tutorial/TutorialSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Tutorial::Settings {

const TutorialStepTypeSettings* TutorialSettings::TypeSettings(Data::EnumTutorialStepType type) const {
    for (const TutorialStepTypeSettings& record : stepsTypes)
        if (record.type == type)
            return &record;
    return nullptr;
}

TutorialSettings TutorialSettings::FromPackage(const platform::PackagedData& package) {
    TutorialSettings settings;
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(
            fmt::format("Tutorial settings \"{0}\" are missing; the tutorial has no steps", PackagedPath));
        return settings;
    }
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Tutorial settings \"{0}\" could not be read: {1}; the tutorial has no steps",
                                         PackagedPath, error));
        // A fresh object, so nothing a failed parse may have written into settings reaches the
        // caller.
        return TutorialSettings{};
    }
    std::set<Data::EnumTutorialStep> seen;
    std::erase_if(settings.steps, [&seen](const TutorialStepSettings& step) {
        // insert reports true only for a step not seen before: steps 3, 5, 3 become 3, 5.
        if (seen.insert(step.step).second)
            return false;
        platform::Log::Error(
            fmt::format("Tutorial settings: step {0} is listed twice; the first record is kept", int(step.step)));
        return true;
    });
    return settings;
}

} // namespace Tutorial::Settings
