#include "resources/golden-tools/ToolsInitializationLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <algorithm>

namespace GoldenTools {

using Data::EnumTool;

ToolsInitializationLogic::ToolsInitializationLogic() = default;
ToolsInitializationLogic::~ToolsInitializationLogic() = default;

void ToolsInitializationLogic::OnAwake() {
    if (!_feature)
        return;
    ReadSettings();
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { InitializeCounters(); });
}

void ToolsInitializationLogic::OnStart() {
    // Without a save there is nothing to wait for.
    if (!_saveAndLoad)
        InitializeCounters();
}

void ToolsInitializationLogic::OnDestroyed() {
    _onAllDataLoaded.Disconnect();
}

void ToolsInitializationLogic::ReadSettings() {
    const platform::PackagedData& package = GetEngine().Packaged();
    _feature->settings.clear();
    _feature->typeToToolSettings.clear();
    std::vector<std::string> names = package.ListFiles(SettingsFolder);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json")
            continue;
        const std::string path = std::string(SettingsFolder) + "/" + name;
        std::string text;
        std::string error;
        Settings::ToolSettings tool;
        if (!package.ReadText(path, text) || !platform::json::FromJson(text, tool, &error)) {
            platform::Log::Error("Golden tool settings \"" + path + "\" are unreadable and left out: " + error, this);
            continue;
        }
        _feature->settings.push_back(tool);
        _feature->typeToToolSettings[tool.type] = tool;
    }
}

void ToolsInitializationLogic::InitializeCounters() {
    if (_initialized || !_feature)
        return;
    _initialized = true;
    _feature->typeToToolData.clear();
    for (EnumTool tool : {EnumTool::Axe, EnumTool::Flute, EnumTool::Key}) {
        auto& list = _feature->toolsDatas;
        auto found = std::find_if(list.begin(), list.end(), [tool](const auto& d) { return d && d->tool == tool; });
        std::shared_ptr<Data::ToolData> data;
        if (found != list.end()) {
            data = *found;
        } else {
            data = std::make_shared<Data::ToolData>();
            data->tool = tool;
            list.push_back(data);
        }
        // A counter saved below 0 by a broken save starts at 0.
        data->amount = std::max(data->amount, 0);
        _feature->typeToToolData[tool] = data;
    }
    OnInitialized.Invoke();
}

} // namespace GoldenTools
