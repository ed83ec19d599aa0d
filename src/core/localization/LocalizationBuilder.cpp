/*
 * Puts the localisation feature and the three logics that work with it on one root object, and
 * gives the feature its data from the engine's package.
 */
#include "core/localization/LocalizationBuilder.h"

#include "core/localization/LocalizationConsoleLogic.h"
#include "core/localization/LocalizationFeature.h"
#include "core/localization/LocalizationLogic.h"
#include "core/localization/LocalizationSaveAndLoadLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Localization {

void BuildLocalization(platform::Scene& scene) {
    platform::Engine& engine = scene.GetEngine();
    platform::GameObject* object = scene.CreateRoot("Localization");
    auto* feature = object->AddComponent<LocalizationFeature>();
    feature->settings = Settings::LocalizationSettings::FromPackage(engine.Packaged());
    // The feature's OnAwake installs the term tables only if source is set, so this must happen
    // before the feature wakes.
    feature->source = LanguageSource::FromPackage(engine.Packaged());
    object->AddComponent<Logic::LocalizationLogic>();
    object->AddComponent<Logic::LocalizationSaveAndLoadLogic>();
    object->AddComponent<Logic::LocalizationConsoleLogic>();
}

} // namespace Localization
