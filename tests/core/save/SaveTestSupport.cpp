/*
 * Builds the save system's scene on a headless engine and steps it frame by frame for the tests.
 * The constructor mounts the data folder before the framework starts; a test then seeds the store,
 * loads the scene and runs frames, every one of which ends by waiting for the engine's pool. Disk
 * reads go through a separate store on the same file, so they show what was written and not what
 * the running engine holds in memory.
 */
#include "core/save/SaveTestSupport.h"

#include "game/save/SaveAndLoadDataBuilder.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Clock.h"
#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include "support/HeadlessEngine.h"

#include <memory>

namespace savetest {

int64_t StartTicks() {
    return testsupport::TestStartTicks();
}

SaveSceneTest::SaveSceneTest() : engine(testsupport::HeadlessEngineOptions()) {
    engine.MountDataFolder(folder.Path() / "data");
    framework::GameFrameworkHandler::Initialize(engine);
}

SaveSceneTest::~SaveSceneTest() = default;

// The lambda keeps its own copy of extra, so the registered scene does not depend on the caller's
// argument. The save objects are built first, so extra can add to a scene that already has them.
void SaveSceneTest::LoadScene(const std::function<void(platform::Scene&)>& extra) {
    engine.RegisterScene("Game", [extra](platform::Scene& scene) {
        SaveAndLoadData::BuildSaveObjects(scene);
        if (extra)
            extra(scene);
    });
    engine.LoadScene("Game");
}

void SaveSceneTest::StartScene(const std::function<void(platform::Scene&)>& extra) {
    LoadScene(extra);
    Frames(2);
}

void SaveSceneTest::Frame(double seconds) {
    engine.Tick(seconds);
    engine.Pool().WaitIdle();
}

void SaveSceneTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

// Half a frame is added before the cast cuts the fraction off, so a product just under a whole
// number does not lose a frame: 5.5 s gives 330 frames.
void SaveSceneTest::Run(double seconds) {
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

SaveAndLoadData::SaveAndLoadDataFeature& SaveSceneTest::Facade() {
    auto* facade = engine.FindObjectOfType<SaveAndLoadData::SaveAndLoadDataFeature>(true);
    if (!facade)
        throw std::runtime_error("the save facade is not in the scene");
    return *facade;
}

// A key that was never written to disk reads as an empty string, which is how the tests check that
// no save has happened.
std::string SaveSceneTest::OnDisk(const std::string& key) const {
    platform::KeyValueStore store((folder.Path() / "data" / "prefs.sqlite").string());
    return store.GetString(key, "");
}

std::string SaveSceneTest::SaveText(int sessionsCount, int playerLevel) {
    SaveAndLoadData::Data::StoredData root;
    root.sessionsCount = sessionsCount;
    // Level 0 leaves the experience record unset, so SaveText(4) describes a root without one.
    if (playerLevel != 0) {
        root.experience = std::make_shared<Experience::Data::ExperienceStoredData>();
        root.experience->playerLevel = playerLevel;
    }
    return platform::json::ToSaveJson(root);
}

} // namespace savetest
