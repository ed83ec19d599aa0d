// The scene records of the room screen, filled by its builder: the room objects (each node knows which
// object it is and how its change is drawn), the time-of-day decorations, the containers that a room object
// template may bring, the change effects with their animators, and the root record of the room with
// everything in it.
#pragma once

#include "meta/room/ContainerCharacters.h"
#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"
#include "meta/room/RoomCharacterRefs.h"

#include "framework/Event.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleSystem.h"

#include <string>
#include <vector>

namespace Room::Refs {

// The cloud over an object being built: its animated picture and the dust thrown out when the work is
// done. The room makes one per changed object; the board's metal generator keeps one to show while it is
// repaired.
class RoomBuildEffectRefs : public platform::Component {
public:
    platform::Ref<platform::animation::Animator> animator;
    platform::Ref<platform::particles::ParticleSystem> effectPs;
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
    platform::Ref<platform::animation::Animator> animator;
};

class RoomRefs : public platform::Component {
public:
    // The chimney fire, shown while an order is in progress.
    std::vector<platform::Ref<platform::GameObject>> chimneyFireObj;
    platform::Ref<platform::GameObject> buildEffectParent;
    platform::Ref<platform::animation::Animator> cleanEffect;
    std::vector<platform::Ref<RoomObjectRefs>> _roomsObjects;
    std::vector<platform::Ref<RoomQuestRefs>> _quests;
    std::vector<platform::Ref<RoomTimeRefs>> _roomTimes;
    std::vector<platform::Ref<ContainerForCharacterRef>> _containerForCharacter;
    platform::Ref<platform::GameObject> _placeForSpawnRoomObjects;
};

} // namespace Room::Refs
