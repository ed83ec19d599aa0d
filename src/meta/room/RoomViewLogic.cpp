/*
 * Turns the room's state into what is seen: shown objects, characters, time-of-day decorations and
 * the effects around their changes. Events mostly set flags or edit the room's lists; OnUpdate
 * then compares the lists with what was last drawn and starts the effects. The room's isBusy holds
 * back object and character drawing while an effect runs, and delayed calls end it. OnAwake must
 * subscribe before OnStart asks for the room, and OnUpdate draws nothing until OnLoadedRoom has
 * set _loadedRoom.
 */
#include "meta/room/RoomViewLogic.h"

#include "meta/room/RoomCharacterOnScene.h"
#include "meta/room/RoomObjects.h"
#include "meta/room/RoomPriorityBubbles.h"

#include "common/DelayedCallUtil.h"
#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace Room {

using Audio::Data::EnumSound;
using Common::DelayedCallUtil;
using Data::EnumCharacter;
using Data::EnumRoomObject;
using Data::EnumTime;
using Worlds::Data::EnumWorld;

namespace {

bool Holds(const std::vector<EnumRoomObject>& list, EnumRoomObject key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

} // namespace

// --- wiring ---

void RoomViewLogic::OnAwake() {
    if (!_room)
        return;
    RoomFeature& room = *_room;
    if (Worlds::WorldsCaretaker* worlds = room.WorldsCaretaker())
        _onWorldChanged = worlds->OnWorldChanged.Subscribe([this](Worlds::Data::World& w) { OnWorldChange(w); });
    _onLoadedRoom = room.OnLoadedRoom.Subscribe([this](Refs::RoomRefs* refs) { OnLoadedRoom(refs); });
    _onObjectSetActive =
        room.OnObjectSetActive.Subscribe([this](EnumRoomObject o, bool active) { OnChangedRoomObjects(o, active); });
    // Only marks the change; several changes within a frame, or during a busy period, lead to one
    // redraw.
    _onCharacterSetActive =
        room.OnCharacterSetActive.Subscribe([this](EnumCharacter, bool) { _charactersAtRoomChanged = true; });
    // The save may be read after the room was created: the saved room is then drawn as a first draw.
    if (_saveAndLoadData)
        _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool) { OnRoomDataLoaded(); });
}

void RoomViewLogic::OnStart() {
    if (_room)
        _room->LoadRoom();
}

void RoomViewLogic::OnDestroyed() {
    _onWorldChanged.Disconnect();
    _onLoadedRoom.Disconnect();
    _onObjectSetActive.Disconnect();
    _onCharacterSetActive.Disconnect();
    _onSpawnedCharacter.Disconnect();
    _onSpawnedRoomObject.Disconnect();
    _onAllDataLoaded.Disconnect();
    _onAddedLocationPart.Disconnect();
}

void RoomViewLogic::OnChangedRoomObjects(EnumRoomObject, bool) {
    _objectsAtRoomChanged = true;
    if (_room && _room->PriorityBubble)
        _room->PriorityBubble->UpdatePriority(_room->objects);
}

// --- loading ---

void RoomViewLogic::OnLoadedRoom(Refs::RoomRefs* roomRefs) {
    // With no refs _loadedRoom stays false, so OnUpdate and OnRoomDataLoaded keep returning early.
    if (!roomRefs) {
        platform::Log::Error("Room not loaded!", this);
        return;
    }
    RoomFeature& room = *_room;
    room.timesRefs = roomRefs->_roomTimes;
    if (room.RoomCharacterOnScene)
        _onSpawnedCharacter = room.RoomCharacterOnScene->OnSpawnedCharacter.Subscribe(
            [this](Refs::RoomCharacterRefs& character) { OnAddedCharacter(character); });
    _onAddedLocationPart =
        room.OnAddedLocationPart.Subscribe([this](Refs::LocationPartRefs& part) { RefreshLocationPart(part); });
    if (room.RoomObjects) {
        _onSpawnedRoomObject = room.RoomObjects->OnSpawnedRoomObject.Subscribe(
            [this](Refs::RoomObjectRefs& root) { OnAddedRoomObject(root); });
        for (const auto& ref : room.RoomObjects->ObjectRefs())
            if (ref && ref->additionalRoomObject)
                _additionalRoomRefs.push_back(ref);
    }
    // Taking the present time as the previous one keeps the first OnUpdate from playing a change
    // effect.
    _prevTime = room.currentTime;
    ChooseTimeDecorations(room.currentTime);
    // These four must be listed whatever the save held; one that is already there isn't added
    // again.
    for (EnumCharacter fixed :
         {EnumCharacter::Room, EnumCharacter::Window, EnumCharacter::Chimney, EnumCharacter::Door})
        if (std::find(room.characters.begin(), room.characters.end(), fixed) == room.characters.end())
            room.SetActiveCharacter(fixed, true);
    AddCurrentWorldBackdrop();
    _loadedRoom = true;
    room.RiseRoomSetupComplete();
    if (room.PriorityBubble)
        room.PriorityBubble->UpdatePriority(room.objects);
}

void RoomViewLogic::OnRoomDataLoaded() {
    // Before the room is loaded there is nothing to redraw: OnLoadedRoom will read the restored
    // state itself.
    if (!_loadedRoom || !_room)
        return;
    RoomFeature& room = *_room;
    _prevTime = room.currentTime;
    // A saved None keeps the decorations already chosen instead of emptying the choice.
    if (room.currentTime != EnumTime::None)
        ChooseTimeDecorations(room.currentTime);
    for (EnumCharacter fixed :
         {EnumCharacter::Room, EnumCharacter::Window, EnumCharacter::Chimney, EnumCharacter::Door})
        if (std::find(room.characters.begin(), room.characters.end(), fixed) == room.characters.end())
            room.SetActiveCharacter(fixed, true);
    AddCurrentWorldBackdrop();
    // Forgetting what was drawn makes RefreshObjectsAtRoom treat this as a first draw, so the
    // saved objects appear without sounds, effects or a busy period.
    _prevActiveObjects.reset();
    _objectsAtRoomChanged = true;
    _charactersAtRoomChanged = true;
    if (room.PriorityBubble)
        room.PriorityBubble->UpdatePriority(room.objects);
}

// --- every frame ---

void RoomViewLogic::OnUpdate() {
    if (!_loadedRoom || !_room)
        return;
    RoomFeature& room = *_room;
    // The order matters: RefreshTime needs the old _prevTime, and storing the new one right after
    // makes a change of time start its effect once. This part runs during a busy period too.
    RefreshTime();
    ActivateRoomTimeObjects();
    _prevTime = room.currentTime;
    // The flags stay set while the room is busy, so held-back changes are drawn together when it
    // ends.
    if (room.isBusy)
        return;
    if (_charactersAtRoomChanged) {
        _charactersAtRoomChanged = false;
        if (room.RoomCharacterOnScene)
            room.RoomCharacterOnScene->ChangeVisibleCharacters(room.characters);
    }
    try {
        RefreshObjectsAtRoom();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("The room's objects could not be drawn: ") + error.what(), this);
    }
    // Also reached after a caught failure: the list is recorded and the flag cleared, so the same
    // error isn't raised and logged again in each frame.
    if (_objectsAtRoomChanged) {
        _prevActiveObjects = room.objects;
        _objectsAtRoomChanged = false;
    }
}

// --- time of day ---

void RoomViewLogic::ChooseTimeDecorations(EnumTime time) {
    // With no decoration for this time the choice stays empty, and ActivateRoomTimeObjects then
    // leaves the shown ones as they are.
    _activeTimeRefs.clear();
    for (const auto& ref : _room->timesRefs)
        if (ref && ref->type == time)
            _activeTimeRefs.push_back(ref);
}

void RoomViewLogic::RefreshTime() {
    RoomFeature& room = *_room;
    if (_prevTime == room.currentTime)
        return;
    if (CurrentWorld() != EnumWorld::Main) {
        // No effect plays outside the main world, so nothing would end the busy period the change began.
        if (!_isActiveAnimationChangeWorld && _objectBusyPeriods == 0 && !_timeEffectPlaying)
            room.isBusy = false;
        return;
    }
    if (_prevTime == EnumTime::None) {
        room.isBusy = false;
        return;
    }
    if (room.timeChangeView)
        room.timeChangeView->SetActive(true);
    EnumSound sound = EnumSound::None;
    const char* trigger = "DayToEvening";
    switch (room.currentTime) {
    case EnumTime::Evening:
        sound = EnumSound::DayToEvening;
        break;
    case EnumTime::Night:
        sound = EnumSound::NewEveningNight;
        trigger = "EveningToNight";
        break;
    case EnumTime::Day:
        sound = EnumSound::NewDay;
        trigger = "NightToDay";
        break;
    default:
        break;
    }
    if (sound != EnumSound::None) {
        QueueSound(sound);
        // A counted dip over the player's volume: overlapping dips never leave the music lowered.
        if (_audio)
            _audio->DuckMusicFor(_audio->SoundLength(sound));
    }
    if (room.timeChangeAnimator)
        room.timeChangeAnimator->SetTrigger(trigger);
    room.isBusy = true;
    _timeEffectPlaying = true;
    // The decorations wait for TimeDecorationsDelay instead of changing as the effect starts. The
    // time is read when the call runs, so a further change made meanwhile is the one shown.
    DelayedCallUtil::DelayedCall(*this, TimeDecorationsDelay, [this] { ChooseTimeDecorations(_room->currentTime); });
    DelayedCallUtil::DelayedCall(*this, room.settings.timeChangeEffectDuration, [this] {
        if (_room->timeChangeView)
            _room->timeChangeView->SetActive(false);
        _timeEffectPlaying = false;
        _room->isBusy = false;
    });
}

void RoomViewLogic::ActivateRoomTimeObjects() {
    if (_activeTimeRefs.empty())
        return;
    // One additional object that is switched on is enough to hide the decorations of any time;
    // they return once none is left on.
    const bool additionalShown = std::any_of(_additionalRoomRefs.begin(), _additionalRoomRefs.end(),
                                             [](const auto& r) { return r && r->GetGameObject().ActiveSelf(); });
    for (const auto& ref : _room->timesRefs) {
        if (!ref)
            continue;
        const bool chosen = std::find(_activeTimeRefs.begin(), _activeTimeRefs.end(), ref) != _activeTimeRefs.end();
        const bool show = !additionalShown && chosen;
        if (ref->GetGameObject().ActiveSelf() != show)
            ref->GetGameObject().SetActive(show);
    }
}

// --- objects ---

void RoomViewLogic::RefreshObjectsAtRoom() {
    if (!_objectsAtRoomChanged)
        return;
    RoomFeature& room = *_room;
    if (!room.RoomObjects)
        return;
    // A first draw, or one after an empty room, sets all objects at once with no effects; only
    // later draws work from the difference.
    if (!_prevActiveObjects || _prevActiveObjects->empty()) {
        room.RoomObjects->ChangeVisibleRoomObjects(room.objects);
        RefreshLocationParts();
        return;
    }
    // Holds appeared objects first, then vanished ones. From {Main, OpenedDoor} to {DarkForest,
    // OpenedDoor} it becomes {DarkForest, Main}, and OpenedDoor is left alone.
    std::vector<EnumRoomObject> changed;
    for (EnumRoomObject key : room.objects)
        if (!Holds(*_prevActiveObjects, key))
            changed.push_back(key);
    for (EnumRoomObject key : *_prevActiveObjects)
        if (!Holds(room.objects, key))
            changed.push_back(key);
    bool repairSound = false;
    bool effect = false;
    bool cleanEffect = false;
    bool anyChanged = false;
    for (EnumRoomObject key : changed) {
        Refs::RoomObjectRefs* object = room.RoomObjects->GetRoomObject(key);
        if (!object)
            continue;
        anyChanged = true;
        // One repair sound serves the whole batch, while build effects are made per object.
        if (!repairSound && !object->withoutBuildSound) {
            QueueSound(EnumSound::RoomRepair);
            repairSound = true;
        }
        if (!object->dontShowBuildEffect) {
            ShowBuildEffect(*object);
            effect = true;
        }
        const bool show = Holds(room.objects, key);
        // One sweep per batch. During a world change it waits for SecondsAnimationChangeWorld,
        // counted from this draw, so that it doesn't start in the middle of the transition.
        if (!show && object->showCleanEffectOnHide && !cleanEffect) {
            cleanEffect = true;
            effect = true;
            if (_isActiveAnimationChangeWorld)
                DelayedCallUtil::DelayedCall(*this, room.SecondsAnimationChangeWorld, [this] { ShowCleanEffect(); });
            else
                ShowCleanEffect();
        }
        const bool instantly = show ? object->showInstantly : object->hideInstantly;
        // The change may be applied after a delay, so the lambda holds a Ref and checks it again
        // instead of keeping a raw pointer.
        platform::Ref<Refs::RoomObjectRefs> ref(object);
        auto apply = [this, ref, show, key] {
            Refs::RoomObjectRefs* target = ref.Get();
            if (!target)
                return;
            target->GetGameObject().SetActive(show);
            if (!show && key == EnumRoomObject::OpenedDoor)
                QueueSound(EnumSound::CloseDoor);
            RefreshLocationParts();
        };
        // The delayed switch uses the same delay as the removal of the build effect, so the object
        // changes as its effect goes.
        if (instantly)
            apply();
        else
            DelayedCallUtil::DelayedCall(*this, room.settings.destroyBuildEffectDelay, apply);
        room.isBusy = true;
    }
    if (!anyChanged)
        return;
    // Counts batches still running, which lets RefreshTime see that isBusy isn't its own to clear.
    ++_objectBusyPeriods;
    // A single build or sweep effect gives the whole batch buildBusyTime; ten objects with no
    // effect take objectAppearBusyTime once, not ten times.
    const float busy = effect ? room.settings.buildBusyTime : room.settings.objectAppearBusyTime;
    DelayedCallUtil::DelayedCall(*this, busy, [this] { EndObjectsBusyPeriod(); });
}

void RoomViewLogic::EndObjectsBusyPeriod() {
    if (_objectBusyPeriods > 0)
        --_objectBusyPeriods;
    _room->isBusy = false;
    if (_room->roomBusyCover)
        _room->roomBusyCover->SetActive(false);
    RefreshLocationParts();
    // The raised sorting outlasts the busy period by OverrideSortingOffDelay.
    DelayedCallUtil::DelayedCall(*this, OverrideSortingOffDelay, [this] { SetRoomCanvasOverrideSorting(false); });
}

void RoomViewLogic::SetRoomCanvasOverrideSorting(bool overrideSorting) {
    if (Refs::RoomRefs* refs = _room ? _room->RoomRef.Get() : nullptr)
        refs->SetCanvasRoomOverrideSorting(overrideSorting);
}

void RoomViewLogic::RefreshLocationParts() {
    if (!_room)
        return;
    // Walks a copy, so a change of the room's list while nodes are switched can't invalidate the
    // loop.
    for (const auto& ref : std::vector(_room->LocationPartRefs()))
        if (Refs::LocationPartRefs* part = ref.Get())
            RefreshLocationPart(*part);
}

void RoomViewLogic::RefreshLocationPart(Refs::LocationPartRefs& part) {
    // ActiveSelf reads the object's own switch. The part's node holds its objects, so a test that
    // counted parents would find them hidden in a hidden part and never show it again. A part with
    // no objects is hidden.
    const bool shown = std::any_of(part.roomObjects.begin(), part.roomObjects.end(),
                                   [](const auto& object) { return object && object->GetGameObject().ActiveSelf(); });
    if (part.GetGameObject().ActiveSelf() != shown)
        part.GetGameObject().SetActive(shown);
}

void RoomViewLogic::ShowBuildEffect(Refs::RoomObjectRefs& object) {
    RoomFeature& room = *_room;
    Refs::RoomRefs* refs = room.RoomRef.Get();
    platform::GameObject* parent = refs ? refs->buildEffectParent.Get() : nullptr;
    // Without a parent or template no effect is made, yet the cover and the raised sorting below
    // still apply.
    if (parent && room.buildEffectTemplate.build) {
        if (platform::GameObject* effect = parent->Instantiate(room.buildEffectTemplate)) {
            platform::GameObject* center =
                object.buildEffectCenter ? object.buildEffectCenter.Get() : &object.GetGameObject();
            // The effect goes to the given center, or to the object itself; the local position is
            // copied as it is and read relative to buildEffectParent.
            effect->GetTransform().localPosition = center->GetTransform().localPosition;
            platform::Ref<platform::GameObject> made(effect);
            DelayedCallUtil::DelayedCall(*this, room.settings.destroyBuildEffectDelay, [made] {
                if (platform::GameObject* e = made.Get())
                    e->GetEngine().Destroy(e);
            });
        }
    }
    if (room.roomBusyCover)
        room.roomBusyCover->SetActive(true);
    SetRoomCanvasOverrideSorting(true);
}

void RoomViewLogic::ShowCleanEffect() {
    RoomFeature& room = *_room;
    Refs::RoomRefs* refs = room.RoomRef.Get();
    if (refs && refs->cleanEffect) {
        platform::Ref<platform::animation::Animator> clean = refs->cleanEffect;
        clean->GetGameObject().SetActive(true);
        clean->SetTrigger("Show");
        DelayedCallUtil::DelayedCall(*this, CleanEffectSeconds, [clean] {
            if (platform::animation::Animator* c = clean.Get())
                c->GetGameObject().SetActive(false);
        });
    }
    if (room.roomBusyCover)
        room.roomBusyCover->SetActive(true);
    SetRoomCanvasOverrideSorting(true);
    QueueSound(EnumSound::RoomSweep);
}

// --- characters and created templates ---

void RoomViewLogic::OnAddedCharacter(Refs::RoomCharacterRefs& character) {
    if (Refs::RoomQuestRefs* marker = character._quest.Get()) {
        marker->character = character.type;
        _room->AddQuest(*marker);
    }
}

void RoomViewLogic::OnAddedRoomObject(Refs::RoomObjectRefs& root) {
    auto* container = root.GetGameObject().GetComponent<Refs::ContainerRoomObjectRef>();
    if (!container)
        return;
    RoomFeature& room = *_room;
    // Stays 0 unless the first container has a config; that one value goes to all markers of the
    // template, whatever the other containers say.
    int32_t priority = 0;
    if (!container->_containersForCharacter.empty() && container->_containersForCharacter.front() &&
        container->_containersForCharacter.front()->ContainerConfig())
        priority = container->_containersForCharacter.front()->ContainerConfig()->PriorityShowBubbleCharacter();
    for (const auto& ref : container->_quests)
        if (Refs::RoomQuestRefs* marker = ref.Get()) {
            if (marker->Bubbles())
                marker->Bubbles()->PriorityShow = priority;
            room.AddQuest(*marker);
        }
    if (!container->_containersForCharacter.empty() && room.RoomCharacterOnScene) {
        for (const auto& ref : container->_containersForCharacter)
            if (ref)
                room.RoomCharacterOnScene->AddNewContainer(*ref);
        // Drawn at once instead of through the flag, so characters already listed can fill the new
        // places without waiting for a busy period to end.
        room.RoomCharacterOnScene->ChangeVisibleCharacters(room.characters);
    }
    if (room.RoomObjects) {
        room.RoomObjects->AddRoomObjects(container->_roomObjects);
        // Template nodes may come in any state, so each is set from the list directly, without
        // effects. This comes before the parts are added, since a part's visibility is read from
        // its objects.
        for (const auto& ref : container->_roomObjects)
            if (ref)
                ref->GetGameObject().SetActive(Holds(room.objects, ref->type));
    }
    for (const auto& ref : container->_locationPartRefs)
        if (ref)
            room.AddLocationPart(*ref);
    for (const auto& ref : container->_canvases)
        if (ref)
            room.AddRoomCanvas(*ref);
}

// --- worlds ---

EnumWorld RoomViewLogic::CurrentWorld() const {
    Worlds::WorldsCaretaker* worlds = _room ? _room->WorldsCaretaker() : nullptr;
    Worlds::Data::World* current = worlds ? worlds->Current() : nullptr;
    return current ? current->Type() : EnumWorld::None;
}

void RoomViewLogic::AddCurrentWorldBackdrop() {
    // Main also serves any world without a case below, None included.
    EnumRoomObject backdrop = EnumRoomObject::Main;
    switch (CurrentWorld()) {
    case EnumWorld::DarkForest:
        backdrop = EnumRoomObject::DarkForest;
        break;
    case EnumWorld::LightForest:
        backdrop = EnumRoomObject::LightForest;
        break;
    default:
        break;
    }
    _room->SetActiveObject(backdrop, true);
}

void RoomViewLogic::RemoveAllBackdrops() {
    _room->SetActiveObject(EnumRoomObject::Main, false);
    _room->SetActiveObject(EnumRoomObject::DarkForest, false);
    _room->SetActiveObject(EnumRoomObject::LightForest, false);
}

void RoomViewLogic::OnWorldChange(Worlds::Data::World& newWorld) {
    if (!_room)
        return;
    // Away from the main field the backdrop is swapped at once, with no transition or busy period
    // started here.
    if (_items && _items->field != Items::Data::EnumField::Main) {
        RemoveAllBackdrops();
        AddCurrentWorldBackdrop();
        return;
    }
    RoomFeature& room = *_room;
    if (room.worldChangeView)
        room.worldChangeView->SetActive(true);
    // Worked out now because the delayed call shouldn't hold a reference to newWorld; None counts
    // as a return to the main world.
    const bool toMain = newWorld.Type() == EnumWorld::None || newWorld.Type() == EnumWorld::Main;
    _isActiveAnimationChangeWorld = true;
    room.isBusy = true;
    // The old backdrop leaves the list here and the new one joins it in the second call. While
    // isBusy holds, OnUpdate draws neither, so going from Main to DarkForest reaches
    // RefreshObjectsAtRoom as one batch, {DarkForest, Main}.
    DelayedCallUtil::DelayedCall(*this, room.settings.delayStartAnimationChangeWorld, [this, toMain] {
        QueueSound(EnumSound::NewEveningNight);
        if (_room->worldChangeAnimator)
            _room->worldChangeAnimator->SetTrigger(toMain ? "FromParallelWorld" : "ToParallelWorld");
        RemoveAllBackdrops();
    });
    DelayedCallUtil::DelayedCall(*this, room.SecondsAnimationChangeWorld, [this] {
        AddCurrentWorldBackdrop();
        _isActiveAnimationChangeWorld = false;
        if (_room->worldChangeView)
            _room->worldChangeView->SetActive(false);
        _room->isBusy = false;
    });
}

void RoomViewLogic::QueueSound(EnumSound sound) {
    // Only queued, at 1.0f; with no audio feature the sound is dropped.
    if (_audio)
        _audio->soundsToPlay.push_back({sound, 1.0f});
}

} // namespace Room
