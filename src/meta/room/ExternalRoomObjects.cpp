/*
 * Turns a room object key into an instance under a given place, either at once from the entry's
 * direct template or by address through the loader. Both paths take their entry from _roomObjects
 * and end in Spawn, which sets the sibling index and makes sure the new root has a RoomObjectRefs.
 * Loads still running are kept in _waitLoadingObjects, and their completion handlers clear them
 * from it.
 */
#include "meta/room/ExternalRoomObjects.h"

#include "meta/room/RoomRefs.h"

#include "meta/room/EnumRoomObjectNames.h"

#include "platform/assets/TemplateLoader.h"
#include "platform/core/Log.h"

#include <algorithm>

#include <fmt/format.h>

namespace Room::Settings {

using Data::EnumRoomObject;
using Refs::RoomObjectRefs;

namespace {

std::string KeyName(EnumRoomObject key) {
    const std::string_view name = Extensions::EnumName(key);
    return name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name);
}

} // namespace

const RoomObjectSpawnData* ExternalRoomObjects::Entry(EnumRoomObject key) const {
    for (const RoomObjectSpawnData& entry : _roomObjects)
        if (entry.typeObject == key)
            return &entry;
    return nullptr;
}

RoomObjectRefs* ExternalRoomObjects::LoadObject(EnumRoomObject key, platform::GameObject& placeSpawn) const {
    const RoomObjectSpawnData* entry = Entry(key);
    // An entry of the key's own wins over a container that lists it. Otherwise the whole container
    // is created and the record of its root is returned, not that of the inner object: if only a
    // Graveyard entry lists BackGrave1, asking for BackGrave1 gives a root that had no record the
    // type Graveyard.
    if (!entry)
        for (const RoomObjectSpawnData& candidate : _roomObjects)
            if (std::find(candidate.innerObjects.begin(), candidate.innerObjects.end(), key) !=
                candidate.innerObjects.end()) {
                entry = &candidate;
                break;
            }
    if (!entry) {
        platform::Log::Error(fmt::format("Don't load room object with {0}", KeyName(key)));
        return nullptr;
    }
    return Spawn(entry->objectTemplate, *entry, placeSpawn, nullptr);
}

void ExternalRoomObjects::LoadObjectByAddress(EnumRoomObject key, platform::GameObject& placeSpawn, OnLoaded onLoaded) {
    // Unlike LoadObject, this does not search innerObjects, and a key without an entry is dropped
    // without a log line.
    const RoomObjectSpawnData* entry = Entry(key);
    if (!entry)
        return;
    // A template that is already loaded is spawned right here, so onLoaded can run before this
    // method returns.
    if (loader)
        if (const platform::ObjectTemplate* loaded = loader->Loaded(entry->templateAddress)) {
            Spawn(*loaded, *entry, placeSpawn, onLoaded);
            return;
        }
    if (!loader) {
        platform::Log::Error(fmt::format("Room object {0} cannot be loaded by address without a loader", KeyName(key)));
        return;
    }
    std::shared_ptr<platform::TemplateLoadHandle>& pending = _waitLoadingObjects[key];
    if (!pending)
        pending = loader->LoadAsync(entry->templateAddress);
    // The entry is copied: the list may change before the load completes.
    platform::Ref<platform::GameObject> place(&placeSpawn);
    pending->Completed([this, key, data = *entry, place, onLoaded](platform::TemplateLoadHandle& handle) {
        // Requests that share a handle each run this: the first erases the slot and the others
        // find it gone. Comparing the handle keeps a late handler from erasing a newer load under
        // the same key. It comes before the failure check, so a failed load leaves no slot behind
        // and the key can be requested again.
        if (auto found = _waitLoadingObjects.find(key);
            found != _waitLoadingObjects.end() && found->second.get() == &handle)
            _waitLoadingObjects.erase(found);
        if (!handle.Result()) {
            platform::Log::Error(
                fmt::format("Room object {0} could not be loaded from \"{1}\"", KeyName(key), handle.Address()));
            return;
        }
        platform::GameObject* parent = place.Get();
        if (!parent) {
            platform::Log::Error(fmt::format("Room object {0} loaded after its place was gone", KeyName(key)));
            return;
        }
        Spawn(*handle.Result(), data, *parent, onLoaded);
    });
}

RoomObjectRefs* ExternalRoomObjects::Spawn(const platform::ObjectTemplate& objectTemplate,
                                           const RoomObjectSpawnData& data, platform::GameObject& placeSpawn,
                                           const OnLoaded& onLoaded) {
    platform::GameObject* instance = placeSpawn.Instantiate(objectTemplate);
    if (!instance)
        return nullptr;
    instance->SetSiblingIndex(data.siblingIndex);
    auto* refs = instance->GetComponent<RoomObjectRefs>();
    if (!refs) {
        // A container's root carries no object of its own: it stands for the object it was created for.
        refs = instance->AddComponent<RoomObjectRefs>();
        refs->type = data.typeObject;
    }
    if (onLoaded)
        onLoaded(refs);
    return refs;
}

bool ExternalRoomObjects::ExistObjectInChild(EnumRoomObject key, const Refs::ContainerRoomObjectRef& container) {
    return std::any_of(container._roomObjects.begin(), container._roomObjects.end(),
                       [key](const auto& ref) { return ref && ref->type == key; });
}

} // namespace Room::Settings
