// The scene records of the room screen, filled by its builder: the room objects (each node knows which
// object it is and how its change is drawn), the time-of-day decorations, the location parts (a node shown
// while one of its objects is), the sub-canvases, the containers that a room object template may bring, the
// change effects with their animators, and the root record of the room with everything in it.
#pragma once

#include "items/refs/BuildEffectRefs.h"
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
#include "platform/ui/Canvas.h"

#include <string>
#include <vector>

namespace Room::Refs {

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

// A part of the room (a wall, a corner) whose node holds some room objects and what they share; it is
// shown while at least one of its objects is switched on.
class LocationPartRefs : public platform::Component {
public:
    std::vector<platform::Ref<RoomObjectRefs>> roomObjects;
};

// A canvas inside the room with a sorting order of its own. While the room's canvas overrides the sorting
// (during a build or sweep effect) it is drawn at the room's order plus its own, above the room's other
// layers; otherwise it is drawn with the room, in its place in the tree.
class RoomCanvasRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Canvas> _canvas;
    int _defaultNumberLayer = 0;

    // Takes the canvas and remembers its sorting order as its own.
    void Bind(platform::ui::Canvas& canvas) {
        _canvas = &canvas;
        _defaultNumberLayer = canvas.sortingOrder;
    }
    void AddToLayer(int layer) {
        if (platform::ui::Canvas* canvas = _canvas.Get()) {
            canvas->sortingOrder = layer + _defaultNumberLayer;
            canvas->overrideSorting = true;
        }
    }
    void Clear() {
        if (platform::ui::Canvas* canvas = _canvas.Get()) {
            canvas->sortingOrder = _defaultNumberLayer;
            canvas->overrideSorting = false;
        }
    }
};

// On the root of a room object template that brings more than one object, with its own markers, places,
// location parts and sub-canvases.
class ContainerRoomObjectRef : public platform::Component {
public:
    std::vector<platform::Ref<RoomQuestRefs>> _quests;
    std::vector<platform::Ref<ContainerForCharacterRef>> _containersForCharacter;
    std::vector<platform::Ref<RoomObjectRefs>> _roomObjects;
    std::vector<platform::Ref<LocationPartRefs>> _locationPartRefs;
    std::vector<platform::Ref<RoomCanvasRefs>> _canvases;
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
    std::vector<platform::Ref<LocationPartRefs>> _locationParts;
    std::vector<platform::Ref<RoomCanvasRefs>> _roomCanvases;
    platform::Ref<platform::GameObject> _placeForSpawnRoomObjects;
    // The room's main canvas.
    platform::Ref<platform::ui::Canvas> _canvas;
    // Raised with the new flag when it is set through SetCanvasRoomOverrideSorting.
    framework::Event<bool> OnChangedCanvasRoomOverrideSorting;

    int CanvasRoomLayer() const { return _canvas ? _canvas->sortingOrder : 0; }
    bool CanvasRoomOverrideSorting() const { return _canvas && _canvas->overrideSorting; }
    void SetCanvasRoomOverrideSorting(bool overrideSorting) {
        if (platform::ui::Canvas* canvas = _canvas.Get())
            canvas->overrideSorting = overrideSorting;
        OnChangedCanvasRoomOverrideSorting.Invoke(overrideSorting);
    }
};

} // namespace Room::Refs
