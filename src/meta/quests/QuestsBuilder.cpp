/*
 * Creates the "Quests" root object on the scene and puts the quests feature on it, together with
 * the logic components that work on that feature.
 */
#include "meta/quests/QuestsBuilder.h"

#include "meta/quests/OrdersRewardsLogic.h"
#include "meta/quests/QuestsConsoleLogic.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/quests/QuestsLogic.h"
#include "meta/quests/QuestsSaveAndLoadDataLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Quests {

void BuildQuests(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Quests");
    auto* feature = object->AddComponent<QuestsFeature>();
    // The settings are filled in before the logic components are added, so these find the rows in
    // place from the start.
    feature->settings = Settings::QuestsSettings::FromPackage(scene.GetEngine().Packaged());
    object->AddComponent<Logic::QuestsSaveAndLoadDataLogic>();
    object->AddComponent<Logic::QuestsLogic>();
    object->AddComponent<Logic::OrdersRewardsLogic>();
    object->AddComponent<Logic::QuestsConsoleLogic>();
}

} // namespace Quests
