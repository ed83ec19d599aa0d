/*
 * Runs the cloud side of a test app: the constructor starts the command system, a local cloud
 * service and the account on top of it, and the helpers step the engine until the account has
 * answered. Writes go through the account, while CloudSave reads the cloud folder directly, so a
 * test compares what was asked for with what was stored. InitializeCloud comes before
 * PutCloudSave.
 */
#include "core/save/CloudSaveTestSupport.h"

#include "core/cloud/PlayFabActivationLogic.h"
#include "core/commands/CommandsActivatorLogic.h"
#include "core/localization/LocalizationBuilder.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/conflict/SaveConflictBuilder.h"
#include "game/save/conflict/SaveConflictLogic.h"
#include "views/ViewsBuilder.h"

#include "platform/cloud/CloudBackOffice.h"

#include <filesystem>

namespace savetest {

CloudSaveTest::CloudSaveTest() {
    std::filesystem::create_directories(CloudDir());
    Commands::CommandsActivatorLogic::Initialize(engine);
    cloud = std::make_unique<platform::LocalCloudService>(engine, platform::LocalCloudOptions{CloudDir()});
    playFab = &PlayFab::PlayFabActivationLogic::Initialize(engine);
    // The account gets a bare pointer; the fixture's unique_ptr owns the service.
    playFab->SetServices({cloud.get(), nullptr, std::string("US")});
    // Settled-in-process is the app's, not the scene's; each test is a new app.
    SaveAndLoadData::Logic::SaveConflictLogic::ForgetConflictResolvedInProcess();
    Frames(2);
}

CloudSaveTest::~CloudSaveTest() {
    SaveAndLoadData::Logic::SaveConflictLogic::ForgetConflictResolvedInProcess();
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last frame, which may be the one that met it.
bool CloudSaveTest::RunUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit && !condition(); ++i)
        Frame();
    return condition();
}

bool CloudSaveTest::InitializeCloud() {
    playFab->Initialize(false);
    const bool initialized = RunUntil([&] { return playFab->Status() == PlayFab::PlayFabStatus::Initialized; });
    playFab->EnableDataEdit();
    return initialized;
}

void CloudSaveTest::PutCloudSave(const std::string& text) {
    bool answered = false;
    playFab->UserData->ModifyUserDataOnServer(SaveAndLoadData::SaveAndLoadDataFeature::UserDataKey, text,
                                              [&](PlayFab::EnumPlayFabRequestResult) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
}

std::string CloudSaveTest::CloudSave() const {
    // An absent key and a stored empty text both come back as "".
    platform::CloudBackOffice office(CloudDir(), const_cast<platform::Engine&>(engine).Clock());
    const auto record = office.ReadKey(cloud->PlayerId(), SaveAndLoadData::SaveAndLoadDataFeature::UserDataKey);
    return record ? record->value : std::string();
}

void CloudSaveTest::BuildConflictScene(platform::Scene& scene) {
    Views::BuildViews(scene);
    Localization::BuildLocalization(scene);
    SaveAndLoadData::BuildSaveConflict(scene);
}

} // namespace savetest
