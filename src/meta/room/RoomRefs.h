// The scene records of the room screen, filled by its builder: the room objects (each node knows which
// object it is and how its change is drawn), the time-of-day decorations, the containers that a room object
// template may bring, the change effects, and the root record of the room with everything in it.
#pragma once

#include "meta/room/ContainerCharacters.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"
#include "meta/room/RoomCharacterRefs.h"

#include "framework/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace Room::Refs {

// Our engine has no animation clips: an animator remembers the trigger it was given last and how often.
class RoomAnimator : public platform::Component {
public:
    std::string lastTrigger;
    int triggersFired = 0;

    void SetTrigger(const std::string& trigger) {
        lastTrigger = trigger;
        ++triggersFired;
    }
};

class RoomObjectRefs : public platform::Component {
public:
    Data::EnumRoomObject type = Data::EnumRoomObject::None;
    bool dontShowBuildEffect = false;
    bool showInstantly = false;
    bool hideInstantly = false;
    bool withoutBuildSound = false;
    // Where the build effect is placed; none: at the object itself.
    platform::Ref<platform::GameObject> buildEffectCenter;
    bool showCleanEffectOnHide = false;
    // While it is shown the time-of-day decorations are hidden.
    bool additionalRoomObject = false;
};

class RoomTimeRefs : public platform::Component {
public:
    Data::EnumTime type = Data::EnumTime::None;
};

// On the root of a room object template that brings more than one object, with its own markers and places.
class ContainerRoomObjectRef : public platform::Component {
public:
    std::vector<platform::Ref<RoomQuestRefs>> _quests;
    std::vector<platform::Ref<ContainerForCharacterRef>> _containersForCharacter;
    std::vector<platform::Ref<RoomObjectRefs>> _roomObjects;
};

// A full-screen effect with its animator (time of day, world change).
struct EffectViewRefs {
    platform::Ref<platform::GameObject> view;
    platform::Ref<RoomAnimator> animator;
};

class RoomRefs : public platform::Component {
public:
    // The chimney fire, shown while an order is in progress.
    std::vector<platform::Ref<platform::GameObject>> chimneyFireObj;
    platform::Ref<platform::GameObject> buildEffectParent;
    platform::Ref<RoomAnimator> cleanEffect;
    std::vector<platform::Ref<RoomObjectRefs>> _roomsObjects;
    std::vector<platform::Ref<RoomQuestRefs>> _quests;
    std::vector<platform::Ref<RoomTimeRefs>> _roomTimes;
    std::vector<platform::Ref<ContainerForCharacterRef>> _containerForCharacter;
    platform::Ref<platform::GameObject> _placeForSpawnRoomObjects;
};

} // namespace Room::Refs
