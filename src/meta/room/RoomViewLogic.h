// Turns the room's state into the picture: creates the room when it starts, shows and hides the room objects
// with their build effect, sound and busy period, puts the present characters in their places, plays the
// time-of-day change (its effect, sound and music dip, then the new decorations) and the world change (the
// backdrops swap under its effect), and holds the room's busy flag while any of it plays. Changes made while
// the room is busy are drawn together in the first frame after it. A location part is shown while one of its
// objects is; a build or sweep effect raises the room canvas's sorting (its sub-canvases follow) until a
// moment after the busy period.
#pragma once

#include "meta/room/EnumRoomObject.h"
#include "meta/room/EnumTime.h"
#include "meta/room/RoomFeature.h"
#include "meta/room/RoomRefs.h"

#include "core/audio/AudioFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "platform/core/Object.h"

#include <optional>
#include <vector>

namespace Worlds::Data {
class World;
}

namespace Room {

class RoomViewLogic : public framework::UpdateSystem {
public:
    // After the story's start: the room is created over what the story's first event put in it, and its own
    // parts that act as characters join after the story's characters, whichever was created first.
    EXECUTION_ORDER(framework::Priority::Low)

    static constexpr float TimeDecorationsDelay = 1.2f;
    static constexpr float CleanEffectSeconds = 5.0f;
    static constexpr float OverrideSortingOffDelay = 0.3f;

    bool IsLoadedRoom() const { return _loadedRoom; }
    bool IsActiveAnimationChangeWorld() const { return _isActiveAnimationChangeWorld; }

    void OnLoadedRoom(Refs::RoomRefs* roomRefs);
    void OnWorldChange(Worlds::Data::World& newWorld);
    void OnChangedRoomObjects(Data::EnumRoomObject roomObject, bool isActive);
    void OnAddedCharacter(Refs::RoomCharacterRefs& character);
    void OnAddedRoomObject(Refs::RoomObjectRefs& root);
    // A location part is shown exactly while one of its objects is switched on.
    void RefreshLocationPart(Refs::LocationPartRefs& part);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnRoomDataLoaded();
    void RefreshTime();
    void ActivateRoomTimeObjects();
    void ChooseTimeDecorations(Data::EnumTime time);
    void RefreshObjectsAtRoom();
    void ShowBuildEffect(Refs::RoomObjectRefs& object);
    void ShowCleanEffect();
    void EndObjectsBusyPeriod();
    void RefreshLocationParts();
    // The room canvas's override sorting, which its sub-canvases follow.
    void SetRoomCanvasOverrideSorting(bool overrideSorting);
    void AddCurrentWorldBackdrop();
    void RemoveAllBackdrops();
    Worlds::Data::EnumWorld CurrentWorld() const;
    void QueueSound(Audio::Data::EnumSound sound);

    framework::Inject<RoomFeature> _room{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};

    Data::EnumTime _prevTime = Data::EnumTime::None;
    std::optional<std::vector<Data::EnumRoomObject>> _prevActiveObjects;
    bool _objectsAtRoomChanged = true;
    bool _charactersAtRoomChanged = true;
    bool _loadedRoom = false;
    bool _isActiveAnimationChangeWorld = false;
    // Object busy periods still running (each pass of changes starts one).
    int _objectBusyPeriods = 0;
    bool _timeEffectPlaying = false;
    std::vector<platform::Ref<Refs::RoomTimeRefs>> _activeTimeRefs;
    std::vector<platform::Ref<Refs::RoomObjectRefs>> _additionalRoomRefs;

    framework::Connection _onWorldChanged;
    framework::Connection _onLoadedRoom;
    framework::Connection _onObjectSetActive;
    framework::Connection _onCharacterSetActive;
    framework::Connection _onSpawnedCharacter;
    framework::Connection _onSpawnedRoomObject;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onAddedLocationPart;
};

} // namespace Room
