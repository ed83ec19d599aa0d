/*
 * Assembles two root objects, one for the JSON layer with its fixers and one for the save facade
 * with its logics. The command kinds are registered before either object exists.
 */
#include "game/save/SaveAndLoadDataBuilder.h"

#include "game/save/StoredDataForm.h"

#include "core/save/FixSaveDataFeature.h"
#include "core/save/FixSaveDataLogic.h"
#include "core/save/LoadDataLogic.h"
#include "core/save/LocalSaveAndLoadDataLogic.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/SaveAndLoadSideLogic.h"
#include "core/save/SaveCommandKinds.h"
#include "core/save/SavingDataLogic.h"
#include "game/save/fixes/FixExp.h"
#include "game/save/fixes/FixQuestsChest.h"
#include "game/save/fixes/FixRiveron.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace SaveAndLoadData {

void BuildSaveObjects(platform::Scene& scene) {
    RegisterSaveCommandKinds();
    platform::GameObject* fix = scene.CreateRoot("FixSaveData");
    // The form is kept by address, which stays valid because StoredDataForm returns a
    // function-local static.
    fix->AddComponent<FixSaveData::FixSaveDataFeature>()->form = &StoredDataForm();
    fix->AddComponent<FixSaveData::FixSaveDataLogic>();
    fix->AddComponent<FixSaveData::Fixes::_1_48_43::FixExp>();
    fix->AddComponent<FixSaveData::Fixes::_1_61_29::FixRiveron>();
    fix->AddComponent<FixSaveData::Fixes::FixQuestsChest>();

    // BuildSaveConflict looks this object up by its name, so a rename has to be made there too.
    platform::GameObject* save = scene.CreateRoot("SaveAndLoadData");
    auto* facade = save->AddComponent<SaveAndLoadDataFeature>();
    // Assigned before the logics join the object, so none of them meets a facade without its
    // settings.
    facade->settings = Settings::SaveAndLoadDataSettings::FromPackage(scene.GetEngine().Packaged());
    save->AddComponent<Logic::LocalSaveAndLoadDataLogic>();
    save->AddComponent<Logic::LoadDataLogic>();
    save->AddComponent<Logic::SavingDataLogic>();
    save->AddComponent<Logic::SaveAndLoadSideLogic>();
}

} // namespace SaveAndLoadData
