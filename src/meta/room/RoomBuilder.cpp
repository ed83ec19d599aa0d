/*
 * Assembles the "Room" root object from the facade and its two logic components, taking settings
 * and worlds from the engine's packaged data.
 */
#include "meta/room/RoomBuilder.h"

#include "meta/room/RoomFeature.h"
#include "meta/room/RoomSaveAndLoadDataLogic.h"
#include "meta/room/RoomUnsortedLogic.h"

#include "core/worlds/WorldsCaretaker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Room {

void BuildRoom(platform::Scene& scene) {
    platform::PackagedData& package = scene.GetEngine().Packaged();
    platform::GameObject* object = scene.CreateRoot("Room");
    auto* feature = object->AddComponent<RoomFeature>();
    // The facade is filled before the logic components are added, so they never meet it without
    // settings or worlds.
    feature->settings = Settings::RoomSettings::FromPackage(package);
    feature->_worldsCaretaker = &Worlds::WorldsCaretaker::Packaged(package);
    object->AddComponent<RoomUnsortedLogic>();
    object->AddComponent<RoomSaveAndLoadDataLogic>();
}

} // namespace Room
