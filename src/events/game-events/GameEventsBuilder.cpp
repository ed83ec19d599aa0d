/*
 * Creates one root object and puts the facade, the registry and the components around them on it.
 * The facade, registry, ladder and console command reach each other through their Inject members,
 * so nothing is wired by hand here.
 */
#include "events/game-events/GameEventsBuilder.h"

#include "events/game-events/GameEventsBaseLogic.h"
#include "events/game-events/GameEventsConsoleLogic.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "events/game-events/RewardBarsLogic.h"
#include "events/game-events/views/EventPreviewsAtQuestsViewLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace GameEvents {

void BuildGameEvents(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("GameEvents");
    root->AddComponent<GameEventsFeature>();
    root->AddComponent<GameEventsBaseLogic>();
    root->AddComponent<GameEventsRewardsLogic>();
    root->AddComponent<RewardBarsLogic>();
    root->AddComponent<GameEventsConsoleLogic>();
    root->AddComponent<Views::EventPreviewsAtQuestsViewLogic>();
}

} // namespace GameEvents
