/*
 * Puts the pushes facade and its three logics on one root object, filling the packaged settings
 * before the logics are added. The facade comes first because the logics work through it, and its
 * operations do nothing until PushesLogic has registered itself.
 */
#include "services/pushes/PushesBuilder.h"

#include "services/pushes/GamePushesLogic.h"
#include "services/pushes/PushesFeature.h"
#include "services/pushes/PushesLogic.h"
#include "services/pushes/PushesSaveAndLoadDataLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"

namespace Pushes {

void BuildPushes(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("Pushes");
    auto* pushes = object->AddComponent<PushesFeature>();
    pushes->settings =
        platform::json::ReadPackagedSettings<PushesSettings>(scene.GetEngine().Packaged(), PushesSettings::Path);
    object->AddComponent<PushesSaveAndLoadDataLogic>();
    object->AddComponent<PushesLogic>();
    object->AddComponent<GamePushesLogic>();
}

} // namespace Pushes
