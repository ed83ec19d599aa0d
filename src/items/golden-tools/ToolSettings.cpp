/*
 * Loads the tools' settings one JSON file at a time, so a bad file costs only its own tool.
 */
#include "items/golden-tools/ToolSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <algorithm>

namespace GoldenTools::Settings {

std::vector<ToolSettings> ToolSettings::AllFromPackage(const platform::PackagedData& package) {
    std::vector<ToolSettings> all;
    std::vector<std::string> names = package.ListFiles(PackagedFolder);
    // Sorting makes the result independent of the order in which the package lists its files.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // The length is tested first because size() - 5 would wrap around for a shorter name.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json")
            continue;
        const std::string path = std::string(PackagedFolder) + "/" + name;
        std::string text;
        std::string error;
        ToolSettings tool;
        if (!package.ReadText(path, text) || !platform::json::FromJson(text, tool, &error)) {
            platform::Log::Error("Golden tool settings \"" + path + "\" are unreadable and left out: " + error);
            continue;
        }
        all.push_back(tool);
    }
    return all;
}

} // namespace GoldenTools::Settings
