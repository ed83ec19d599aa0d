/*
 * Builds the loading screen as one object tree and registers the scene that creates it. The root
 * carries LoaderFeature, and each part of the screen that LoaderLogic later drives is stored in it
 * as the tree is made. The two logic components are added last, because LoaderLogic reads those
 * references and the settings as soon as it wakes.
 */
#include "core/loading/LoaderBuilder.h"

#include "core/loading/CandleRefs.h"
#include "core/loading/LoaderFeature.h"
#include "core/loading/LoaderLogic.h"
#include "core/loading/LoaderSimpleDebug.h"
#include "core/loading/PreInitLogic.h"
#include "framework/dev/LogsDisable.h"
#include "views/ScreenWidgets.h"
#include "views/View.h"
#include "views/components/DontDestroy.h"
#include "views/toast/ToastView.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Loader {

using namespace Views::ScreenWidgets;

namespace {

// LoaderLogic takes the number of candles from the list filled below, so a change here also
// changes how much progress each candle stands for: with five, one candle is 20 %.
constexpr int CandleCount = 5;
constexpr float CandleSpacing = 170;
// Above every screen of the game, below the consent window.
constexpr int SortingOrder = 1000;
constexpr platform::Color Paper{0.98f, 0.95f, 0.88f, 1};
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// A missing file leaves the defaults of DevSettings in place. The null argument means that the
// reason for a failed parse is not collected.
framework::DevSettings ReadDevSettings(const platform::PackagedData& packaged) {
    framework::DevSettings settings;
    std::string text;
    if (packaged.ReadText("settings/DevSettings.json", text))
        platform::json::FromJson(text, settings, nullptr);
    return settings;
}

// The four layers of a candle are separate images on the same area, so LoaderLogic can fade the
// half, light and flash ones while the dark one keeps its alpha.
platform::ui::Image* Layer(platform::GameObject& candle, const std::string& name, const std::string& sprite) {
    return AddImage(*Stretched(candle, name), sprite);
}

} // namespace

void BuildLoadingScene(platform::Scene& scene) {
    platform::Engine& engine = scene.GetEngine();
    platform::GameObject* root = scene.CreateRoot("Loader");
    root->AddComponent<LoaderSimpleDebug>();
    // The root must outlive the scene switch: LoaderLogic's routines run on it, and they hide the
    // screen or start a reload after the next scene is active.
    root->AddComponent<Common::DontDestroy>();
    root->AddComponent<platform::ui::Canvas>()->sortingOrder = SortingOrder;
    root->AddComponent<platform::ui::CanvasScaler>();

    auto* loader = root->AddComponent<LoaderFeature>();
    loader->devSettings = ReadDevSettings(engine.Packaged());
    loader->settings = LoaderSettings::Load(engine.Packaged());

    platform::GameObject* screen = Stretched(*root, "Screen");
    Views::View* panel = AddFadingPanel(*screen);
    // The panel has to be visible from the start, since LoaderLogic calls Show on it only for a
    // reload.
    panel->activeAtStart = true;
    loader->views.emplace_back(panel);
    AddImage(*Stretched(*screen, "Background"), "white", Paper);

    platform::GameObject* row = Centered(*screen, "Candles", {CandleSpacing * CandleCount, 200}, {0, 0});
    for (int i = 0; i < CandleCount; ++i) {
        // Centres the row on x = 0: the five candles land at -340, -170, 0, 170 and 340. Dividing
        // by 2.0f keeps the half step that an even count would need.
        const float x = (static_cast<float>(i) - (CandleCount - 1) / 2.0f) * CandleSpacing;
        platform::GameObject* candle = Centered(*row, "Candle" + std::to_string(i + 1), {140, 200}, {x, 0});
        auto* refs = candle->AddComponent<CandleRefs>();
        refs->darkImage = Layer(*candle, "Dark", "loader_candle_dark");
        refs->halfImage = Layer(*candle, "Half", "loader_candle_half");
        refs->lightImage = Layer(*candle, "Light", "loader_candle_light");
        refs->flashImage = Layer(*candle, "Flash", "loader_candle_flash");
        // Added from left to right, which is the order in which UpdateProgress lights them.
        loader->candles.emplace_back(refs);
    }
    loader->progressText = AddText(*Centered(*screen, "Progress", {600, 100}, {0, 200}), 64, Ink);
    loader->playerIDLabel = AddText(*Centered(*screen, "PlayerID", {900, 60}, {0, 880}), 32, Ink);
    platform::GameObject* dev = Centered(*screen, "Dev", {600, 60}, {0, 800});
    // Off until LoaderLogic wakes and sets it from devSettings.disabled.
    dev->SetActive(false);
    AddText(*dev, 32, Ink)->text = "developer mode";
    loader->devObj = dev;

    // Must stay below the lines that fill the loader, because waking starts the loading routine.
    root->AddComponent<LoaderLogic>();
    root->AddComponent<PreInitLogic>();
    // The consent window's links say on screen that they open their page.
    Views::BuildToast(scene);
}

void RegisterLoadingScene(platform::Engine& engine) {
    framework::LogsDisable::AddStartupHook(engine);
    LoaderSimpleDebug::AddStartupHooks(engine);
    engine.RegisterScene(LoadingSceneName, BuildLoadingScene);
}

} // namespace Loader
