/*
 * Puts the developer components on one root object and the frame-rate label on a canvas of its
 * own, then links the two. The root is created switched off and switched on as the last step, when
 * everything its components read has been assigned. Settings that are missing or unreadable leave
 * developer mode off.
 */
#include "framework/dev/DevToolsBuilder.h"

#include "framework/dev/DevCoreLogic.h"
#include "framework/dev/DevFeature.h"
#include "framework/dev/DevProfilerEndpoint.h"
#include "framework/dev/FpsShowLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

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
        // A fresh value instead of `settings`, so that nothing from a half-read file can switch
        // developer mode on.
        return DevSettings{};
    }
    return settings;
}
} // namespace

// Above the pop-ups and the tutorial.
constexpr int FpsSortingOrder = 1000;

void BuildDevObjects(platform::Scene& scene) {
    platform::Engine& engine = scene.GetEngine();
    platform::GameObject* root = scene.CreateRoot("Dev", false);
    root->AddComponent<DevFeature>()->settings = ReadSettings(engine);
    root->AddComponent<DevCoreLogic>();
    auto* fps = root->AddComponent<FpsShowLogic>();
    // The frame-rate label stands above every screen, in the top left corner.
    platform::GameObject* fpsCanvas = scene.CreateRoot("DevFps");
    fpsCanvas->AddComponent<platform::ui::Canvas>()->sortingOrder = FpsSortingOrder;
    fpsCanvas->AddComponent<platform::ui::CanvasScaler>();
    // Starts switched off; FpsShowLogic::ShowLabel activates it once the logic has started in
    // developer mode.
    platform::GameObject* labelObject = fpsCanvas->CreateChild("Fps", false);
    platform::Transform& t = labelObject->GetTransform();
    // Anchors and pivot share one corner, so LabelArea's x and y act as the offset from it: 10 and
    // 10.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {static_cast<float>(FpsShowLogic::LabelArea.width), static_cast<float>(FpsShowLogic::LabelArea.height)};
    t.localPosition = {static_cast<float>(FpsShowLogic::LabelArea.x), static_cast<float>(FpsShowLogic::LabelArea.y)};
    auto* label = labelObject->AddComponent<platform::ui::Text>();
    label->fontSize = FpsShowLogic::LabelFontSize;
    label->color = platform::Color{1, 1, 0, 1};
    // The label lies over every screen and must not catch the touches meant for them.
    label->raycastTarget = false;
    fps->label = label;
    auto* profiler = root->AddComponent<DevProfilerEndpoint>();
    if (engine.HasDataFolder())
        profiler->persistentDataPath = engine.Files().Root().string();
    // DevCoreLogic reads the switch when it wakes, so the settings have to be in place before
    // this.
    root->SetActive(true);
}

} // namespace framework
