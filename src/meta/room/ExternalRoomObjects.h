// The room objects that live in templates of their own, created into the room only when the story first
// needs one of them: each entry names its object, its template (directly and by address) and its place
// among the siblings. A template may be a container that brings further objects, markers and character
// places. Loading by address goes through the engine's template loader: requests for a key whose load is
// pending share that load, and each of them gets its own instance when it completes.
#pragma once

#include "meta/room/EnumRoomObject.h"

#include "platform/core/GameObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TemplateLoader;
class TemplateLoadHandle;
} // namespace platform

namespace Room::Refs {
class RoomObjectRefs;
class ContainerRoomObjectRef;
} // namespace Room::Refs

namespace Room::Settings {

struct RoomObjectSpawnData {
    std::string templateAddress;
    platform::ObjectTemplate objectTemplate;
    Data::EnumRoomObject typeObject = Data::EnumRoomObject::None;
    int32_t siblingIndex = 0;
    // The object types inside the template when it is a container (what the direct template brings).
    std::vector<Data::EnumRoomObject> innerObjects;
};

class ExternalRoomObjects {
public:
    using OnLoaded = std::function<void(Refs::RoomObjectRefs*)>;

    std::vector<RoomObjectSpawnData> _roomObjects;
    // Loads by address that have not completed, by object.
    std::map<Data::EnumRoomObject, std::shared_ptr<platform::TemplateLoadHandle>> _waitLoadingObjects;
    platform::TemplateLoader* loader = nullptr;

    // Creates the object from its direct template (or the container that holds it); none, with the error
    // logged, when no entry provides it.
    Refs::RoomObjectRefs* LoadObject(Data::EnumRoomObject key, platform::GameObject& placeSpawn) const;
    // Creates it from the template loaded by address; onLoaded is never called for a key without an entry or
    // a load that failed (logged).
    void LoadObjectByAddress(Data::EnumRoomObject key, platform::GameObject& placeSpawn, OnLoaded onLoaded);
    static Refs::RoomObjectRefs* Spawn(const platform::ObjectTemplate& objectTemplate, const RoomObjectSpawnData& data,
                                       platform::GameObject& placeSpawn, const OnLoaded& onLoaded);
    static bool ExistObjectInChild(Data::EnumRoomObject key, const Refs::ContainerRoomObjectRef& container);

private:
    const RoomObjectSpawnData* Entry(Data::EnumRoomObject key) const;
};

} // namespace Room::Settings
