/*
 * Starts an engine with the framework on it, builds a scene and runs frames for the screen tests.
 * ScreensTest makes a bare scene with the manager and an empty root for made-to-order screens,
 * while GameScreensTest uses the game's builder. In both, the constructor only prepares the
 * engine, so a test must call Start before it looks anything up. Lookups for the manager, its
 * logic and objects by path throw with a message when nothing is found.
 */
#include "views/ScreensTestSupport.h"

#include "views/AddressableLoadHelper.h"
#include "views/ViewsBuilder.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <stdexcept>

namespace screenstest {

ScreensTest::ScreensTest() {
    framework::GameFrameworkHandler::Initialize(engine);
}

ScreensTest::~ScreensTest() = default;

void ScreensTest::Start(const std::function<void(platform::Scene&)>& extra) {
    // The callback is captured by copy because the scene is built later, when LoadScene runs this
    // function.
    engine.RegisterScene("Game", [extra](platform::Scene& scene) {
        platform::GameObject* views = scene.CreateRoot("Views");
        views->AddComponent<Views::ViewsFeature>();
        views->AddComponent<Views::AddressableLoadHelper>();
        views->AddComponent<Views::Logic::ViewsBaseLogic>();
        // This root must exist before the extra step runs, because AddScreen finds it by name and
        // hangs its screens under it.
        scene.CreateRoot("Screens");
        if (extra)
            extra(scene);
    });
    engine.LoadScene("Game");
    Frames(2);
    // Subscribed after the two starting frames, so events raised while the scene wakes are not
    // recorded.
    _onSetActive = Feature().OnSetActive.Subscribe([this](EnumView view, bool isActive) {
        _events.push_back(std::string(Extensions::EnumName(view)) + (isActive ? "+" : "-"));
    });
}

void ScreensTest::Frame() {
    engine.Tick(1.0 / 60);
    engine.Pool().WaitIdle();
}

void ScreensTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

int ScreensTest::FramesUntil(const std::function<bool()>& condition, int limit) {
    // The condition is tested before each frame, so 0 means it held already. With a limit of 30
    // the last test comes after 30 frames.
    for (int frames = 0; frames <= limit; ++frames) {
        if (condition())
            return frames;
        Frame();
    }
    return -1;
}

// Call it from the step passed to Start, once the "Screens" root is there. The type goes into both
// the record and its settings so that the two agree, and the returned record stays owned by its
// object.
Views::ViewRefs& ScreensTest::AddScreen(platform::Scene& scene, EnumView type, float priority,
                                        std::vector<EnumViewProperty> properties, bool withPanel) {
    platform::GameObject* object = scene.Find("Screens")->CreateChild(std::string(Extensions::EnumName(type)), false);
    auto* record = object->AddComponent<Views::ViewRefs>();
    record->type = type;
    record->settings = Views::Data::ViewSettings{type, priority, std::move(properties)};
    if (withPanel)
        record->views.emplace_back(object->AddComponent<Views::View>());
    return *record;
}

Views::ViewsFeature& ScreensTest::Feature() {
    auto* feature = engine.FindObjectOfType<Views::ViewsFeature>(true);
    if (!feature)
        throw std::runtime_error("the screen manager is not in the scene");
    return *feature;
}

Views::Logic::ViewsBaseLogic& ScreensTest::Logic() {
    auto* logic = engine.FindObjectOfType<Views::Logic::ViewsBaseLogic>(true);
    if (!logic)
        throw std::runtime_error("the screen logic is not in the scene");
    return *logic;
}

GameScreensTest::GameScreensTest() {
    framework::GameFrameworkHandler::Initialize(engine);
}

GameScreensTest::~GameScreensTest() = default;

void GameScreensTest::Start(const std::function<void(platform::Scene&)>& extra) {
    engine.RegisterScene("Game", [extra](platform::Scene& scene) {
        Views::BuildViews(scene);
        if (extra)
            extra(scene);
    });
    engine.LoadScene("Game");
    Frames(2);
}

void GameScreensTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.Tick(1.0 / 60);
        engine.Pool().WaitIdle();
    }
}

platform::GameObject& GameScreensTest::At(const char* path) {
    platform::GameObject* object = engine.FindByPath(path);
    if (!object)
        throw std::runtime_error(std::string("no object at ") + path);
    return *object;
}

std::string GameScreensTest::TextAt(const char* path) {
    return At(path).GetComponent<platform::ui::Text>()->text;
}

void GameScreensTest::Click(const char* path) {
    At(path).GetComponent<platform::ui::Button>()->onClick.Invoke();
}

std::string GameScreensTest::Console(const std::string& line) {
    std::string reply;
    engine.Console().Run(line, reply);
    return reply;
}

} // namespace screenstest
