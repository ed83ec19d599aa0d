/*
 * Keeps one flat list of known room objects and looks them up by type, creating an object under
 * the holder when the list has none. Init replaces the list with the room's own objects; OnSpawned
 * appends each created one and announces it, and AddRoomObjects lets a listener add what a
 * container holds. A created object may be a container of another type than the key asked for, in
 * which case FindChild looks for the wanted object inside it. Without a holder nothing can be
 * created and lookups of unknown keys give null.
 */
#include "meta/room/RoomObjects.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Room {

using Data::EnumRoomObject;
using Refs::RoomObjectRefs;

void RoomObjects::Init(const std::vector<platform::Ref<RoomObjectRefs>>& internalObjects,
                       platform::GameObject* holderForExternalObjects) {
    _objectRefs = internalObjects;
    _holderForExternalObjects = holderForExternalObjects;
}

// The first live match wins; references whose object is gone are skipped.
RoomObjectRefs* RoomObjects::Known(EnumRoomObject key) const {
    for (const auto& ref : _objectRefs)
        if (RoomObjectRefs* object = ref.Get(); object && object->type == key)
            return object;
    return nullptr;
}

void RoomObjects::ChangeVisibleRoomObjects(const std::vector<EnumRoomObject>& activeRoomObjectKeys) {
    auto active = [&](EnumRoomObject key) {
        return std::find(activeRoomObjectKeys.begin(), activeRoomObjectKeys.end(), key) != activeRoomObjectKeys.end();
    };
    // With A and B known and B and C active, this pass hides A and shows B, and the next one
    // creates C. The copy keeps the loop valid should the list grow meanwhile.
    for (const auto& ref : std::vector(_objectRefs))
        if (RoomObjectRefs* object = ref.Get())
            SetVisibleRoomObject(active(object->type), object->GetGameObject());
    // A key created with an earlier key's container is known by now.
    for (EnumRoomObject key : activeRoomObjectKeys)
        if (!Known(key))
            LoadAndSetVisibleRoomObject(key, true);
}

RoomObjectRefs* RoomObjects::GetRoomObject(EnumRoomObject key) {
    RoomObjectRefs* object = Known(key);
    if (!object) {
        platform::GameObject* holder = _holderForExternalObjects.Get();
        object = holder ? _externalRoomObjects.LoadObject(key, *holder) : nullptr;
        if (!object)
            return nullptr;
        // Announced before the inner lookup, and without touching visibility: the caller of
        // GetRoomObject decides whether the object is shown.
        OnSpawned(*object);
    }
    return object->type == key ? object : FindChild(key, *object);
}

void RoomObjects::LoadAndSetVisibleRoomObject(EnumRoomObject key, bool visible) {
    platform::GameObject* holder = _holderForExternalObjects.Get();
    RoomObjectRefs* created = holder ? _externalRoomObjects.LoadObject(key, *holder) : nullptr;
    if (!created)
        return;
    // Only the object of the wanted type is switched; a container around it keeps its own active
    // state.
    if (created->type == key)
        SetVisibleRoomObject(visible, created->GetGameObject());
    else if (RoomObjectRefs* inner = FindChild(key, *created))
        SetVisibleRoomObject(visible, inner->GetGameObject());
    // Comes after the switch, so listeners meet the object with its visibility already set.
    OnSpawned(*created);
}

RoomObjectRefs* RoomObjects::FindChild(EnumRoomObject key, RoomObjectRefs& parent) {
    auto* container = parent.GetGameObject().GetComponent<Refs::ContainerRoomObjectRef>();
    if (!container)
        return nullptr;
    for (const auto& ref : container->_roomObjects)
        if (ref && ref->type == key)
            return ref.Get();
    return nullptr;
}

void RoomObjects::AddRoomObjects(const std::vector<platform::Ref<RoomObjectRefs>>& roomObjects) {
    for (const auto& ref : roomObjects) {
        RoomObjectRefs* object = ref.Get();
        if (!object)
            continue;
        // Compared by identity, not by type: a second object of a known type is still added,
        // though Known keeps returning the earlier one.
        const bool known =
            std::any_of(_objectRefs.begin(), _objectRefs.end(), [object](const auto& k) { return k.Get() == object; });
        if (!known)
            _objectRefs.emplace_back(object);
    }
}

void RoomObjects::DisableAll() {
    for (const auto& ref : _objectRefs)
        if (RoomObjectRefs* object = ref.Get())
            SetVisibleRoomObject(false, object->GetGameObject());
}

void RoomObjects::OnSpawned(RoomObjectRefs& roomObject) {
    // Appended first so that listeners already find the object in ObjectRefs().
    _objectRefs.emplace_back(&roomObject);
    if (OnSpawnedRoomObject.HasSubscribers())
        OnSpawnedRoomObject.Invoke(roomObject);
}

} // namespace Room
