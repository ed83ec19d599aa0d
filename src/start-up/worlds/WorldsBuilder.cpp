/*
 * Creates one root object carrying both world checks and fills their settings from the engine's
 * packaged data.
 */
#include "start-up/worlds/WorldsBuilder.h"

#include "start-up/worlds/ActivatorParallelWorldsForOldUser.h"
#include "start-up/worlds/ActivatorWorlds.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Worlds {

void BuildWorlds(platform::Scene& scene) {
    platform::PackagedData& package = scene.GetEngine().Packaged();
    platform::GameObject* object = scene.CreateRoot("Worlds");
    auto* activator = object->AddComponent<Logic::ActivatorWorlds>();
    activator->_rulesConfig = Settings::RulesActivateWorld::FromPackage(package);
    // The caretaker is held by pointer, while the rules and the parameters are stored by value, so
    // it has to outlive this component.
    activator->_worldsCaretaker = &WorldsCaretaker::Packaged(package);
    auto* parallel = object->AddComponent<SaveAndLoadData::Logic::ActivatorParallelWorldsForOldUser>();
    parallel->_globalParameters = Tools::Settings::GlobalParametersSettings::FromPackage(package);
}

} // namespace Worlds
