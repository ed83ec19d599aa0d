/*
 * Copies the room's live state into the save root's record when a save is asked for, and back into
 * the room when a load completes. OnAwake ties the three steps to the save feature's events, and
 * OnDestroyed unties them. The steps keep no state of their own between calls, and without a room
 * each of them does nothing.
 */
#include "meta/room/RoomSaveAndLoadDataLogic.h"

#include "meta/room/RoomFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "core/worlds/WorldsCaretaker.h"
#include "meta/room/RoomStoredData.h"

#include <memory>

namespace Room {

void RoomSaveAndLoadDataLogic::OnAwake() {
    // Runs before the save feature is checked, so the worlds start from their defaults even with
    // no save to follow.
    if (_room && _room->WorldsCaretaker())
        _room->WorldsCaretaker()->ResetToDefault();
    if (!_saveAndLoadData)
        return;
    _onSave = _saveAndLoadData->OnSave.Subscribe([this] { SaveData(); });
    _onLoad = _saveAndLoadData->OnLoad.Subscribe([this](bool complete) { LoadData(complete); });
    _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool complete) { FixData(complete); });
}

void RoomSaveAndLoadDataLogic::OnDestroyed() {
    // The handlers capture this, so they must be cut before the object goes.
    _onSave.Disconnect();
    _onLoad.Disconnect();
    _onAllDataLoaded.Disconnect();
}

void RoomSaveAndLoadDataLogic::SaveData() {
    if (!_room || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    // A reference to the root's own pointer, so a record made here stays in the save root.
    auto& record = _saveAndLoadData->data->room;
    if (!record)
        record = std::make_shared<Data::RoomStoredData>();
    const RoomFeature& room = *_room;
    record->currentTime = room.currentTime;
    record->activeBubbles = room.bubbles;
    record->activeObjects = room.objects;
    record->activeCharacters = room.characters;
    record->dialogBubbles = room.dialogBubbles;
    record->isTimeChangeDisabled = room.isTimeChangeDisabled;
    if (room.WorldsCaretaker())
        record->worldsStoreData = room.WorldsCaretaker()->GetStoredData();
}

void RoomSaveAndLoadDataLogic::LoadData(bool complete) {
    if (!complete || !_room || !_saveAndLoadData || !_saveAndLoadData->data)
        return;
    auto& record = _saveAndLoadData->data->room;
    if (!record)
        record = std::make_shared<Data::RoomStoredData>();
    RoomFeature& room = *_room;
    room.currentTime = record->currentTime;
    // The save form leaves empty lists out, so an empty list here is an absent one: the list stays.
    if (!record->activeBubbles.empty())
        room.bubbles = record->activeBubbles;
    if (!record->activeObjects.empty())
        room.objects = record->activeObjects;
    if (!record->activeCharacters.empty())
        room.characters = record->activeCharacters;
    if (!record->dialogBubbles.empty())
        room.dialogBubbles = record->dialogBubbles;
    room.SetTimeChangeDisabled(record->isTimeChangeDisabled);
    if (room.WorldsCaretaker())
        room.WorldsCaretaker()->Load(record->worldsStoreData);
}

void RoomSaveAndLoadDataLogic::FixData(bool complete) {
    // Compares the whole id, so a bubble whose id merely starts with this one stays; an incomplete
    // load changes nothing.
    if (complete && _room)
        std::erase(_room->dialogBubbles, std::string(RetiredDungeonDialogBubble));
}

} // namespace Room
