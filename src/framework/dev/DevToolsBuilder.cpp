#include "framework/dev/DevToolsBuilder.h"

#include "framework/dev/DevCoreLogic.h"
#include "framework/dev/DevFeature.h"
#include "framework/dev/DevProfilerEndpoint.h"
#include "framework/dev/FpsShowLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/PackagedData.h"

namespace framework {

namespace {
constexpr const char* SettingsPath = "settings/DevSettings.json";

DevSettings ReadSettings(platform::Engine& engine) {
    DevSettings settings;
    std::string text;
    if (!engine.Packaged().ReadText(SettingsPath, text)) {
        platform::Log::Error(std::string("Developer settings missing: ") + SettingsPath + "; developer mode stays off");
        return settings;
    }
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(std::string("Developer settings unreadable: ") + error + "; developer mode stays off");
        return DevSettings{};
    }
    return settings;
}
} // namespace

void BuildDevObjects(platform::Scene& scene) {
    platform::Engine& engine = scene.GetEngine();
    platform::GameObject* root = scene.CreateRoot("Dev", false);
    root->AddComponent<DevFeature>()->settings = ReadSettings(engine);
    root->AddComponent<DevCoreLogic>();
    root->AddComponent<FpsShowLogic>();
    auto* profiler = root->AddComponent<DevProfilerEndpoint>();
    if (engine.HasDataFolder())
        profiler->persistentDataPath = engine.Files().Root().string();
    root->SetActive(true);
}

} // namespace framework
