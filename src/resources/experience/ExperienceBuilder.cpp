/*
 * Sets up the player's experience on one new root object, with the feature filled from packaged
 * settings before the logics that share its object are added.
 */
#include "resources/experience/ExperienceBuilder.h"

#include "resources/experience/ExperienceConsoleLogic.h"
#include "resources/experience/ExperienceCoreLogic.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/experience/ExperienceSaveAndLoadLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Experience {

void BuildExperience(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Experience");
    auto* feature = object->AddComponent<ExperienceFeature>();
    feature->settings = Settings::ExperienceSettings::FromPackage(scene.GetEngine().Packaged());
    // Must follow the settings' assignment: taken earlier, the level would come from
    // default-constructed settings.
    feature->playerLevel = feature->settings.startPlayerLevel;
    object->AddComponent<Logic::ExperienceCoreLogic>();
    object->AddComponent<Logic::ExperienceSaveAndLoadLogic>();
    object->AddComponent<Logic::ExperienceConsoleLogic>();
}

} // namespace Experience
