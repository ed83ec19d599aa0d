// Finds, creates and shows the room's objects by kind: the room template's own objects are known from the
// start, the others are created from their own templates (ExternalRoomObjects) the first time they are
// needed and stay, shown or hidden, for the rest of the run. Each created template is announced, so the
// room view can register what a container brings while the announcement runs.
#pragma once

#include "meta/room/EnumRoomObject.h"
#include "meta/room/ExternalRoomObjects.h"
#include "meta/room/RoomRefs.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace Room {

class IRoomObjects {
public:
    virtual ~IRoomObjects() = default;
    framework::Event<Refs::RoomObjectRefs&> OnSpawnedRoomObject;
    virtual const std::vector<platform::Ref<Refs::RoomObjectRefs>>& ObjectRefs() const = 0;
    virtual void Init(const std::vector<platform::Ref<Refs::RoomObjectRefs>>& internalObjects,
                      platform::GameObject* holderForExternalObjects) = 0;
    virtual void ChangeVisibleRoomObjects(const std::vector<Data::EnumRoomObject>& activeRoomObjectKeys) = 0;
    virtual Refs::RoomObjectRefs* GetRoomObject(Data::EnumRoomObject key) = 0;
    virtual void AddRoomObjects(const std::vector<platform::Ref<Refs::RoomObjectRefs>>& roomObjects) = 0;
};

class RoomObjects : public framework::SingleBehaviour, public IRoomObjects {
public:
    Settings::ExternalRoomObjects _externalRoomObjects;

    const std::vector<platform::Ref<Refs::RoomObjectRefs>>& ObjectRefs() const override { return _objectRefs; }
    void Init(const std::vector<platform::Ref<Refs::RoomObjectRefs>>& internalObjects,
              platform::GameObject* holderForExternalObjects) override;
    // Shows exactly the active objects, creating the missing ones.
    void ChangeVisibleRoomObjects(const std::vector<Data::EnumRoomObject>& activeRoomObjectKeys) override;
    // The object of that kind, created when missing; none when nothing provides it.
    Refs::RoomObjectRefs* GetRoomObject(Data::EnumRoomObject key) override;
    // Appends the objects not known yet (the inner objects of a created container).
    void AddRoomObjects(const std::vector<platform::Ref<Refs::RoomObjectRefs>>& roomObjects) override;
    void DisableAll();
    void LoadAndSetVisibleRoomObject(Data::EnumRoomObject key, bool visible);
    static Refs::RoomObjectRefs* FindChild(Data::EnumRoomObject key, Refs::RoomObjectRefs& parent);
    static void SetVisibleRoomObject(bool visible, platform::GameObject& roomObject) { roomObject.SetActive(visible); }

private:
    Refs::RoomObjectRefs* Known(Data::EnumRoomObject key) const;
    void OnSpawned(Refs::RoomObjectRefs& roomObject);

    platform::Ref<platform::GameObject> _holderForExternalObjects;
    std::vector<platform::Ref<Refs::RoomObjectRefs>> _objectRefs;
};

} // namespace Room
