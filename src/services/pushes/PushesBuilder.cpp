#include "services/pushes/PushesBuilder.h"

#include "services/pushes/GamePushesLogic.h"
#include "services/pushes/PushesFeature.h"
#include "services/pushes/PushesSaveAndLoadDataLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Pushes {

void BuildPushes(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Pushes");
    object->AddComponent<PushesFeature>();
    object->AddComponent<PushesSaveAndLoadDataLogic>();
    object->AddComponent<GamePushesLogic>();
}

} // namespace Pushes
