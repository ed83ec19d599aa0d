/*
 * Decides whether a requested change of the room's lists takes place and makes it, answering true
 * only when a list was altered. The four rules share one add-or-remove helper; characters and
 * dialog bubbles put checks of their own before it. The lists live in the room, so the rules hold
 * no state.
 */
#include "meta/room/RoomUnsortedLogic.h"

#include "meta/dialogs/DialogsFeature.h"
#include "meta/room/RoomFeature.h"

#include "meta/room/IRoomCharacterKeeper.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace Room {

using Data::EnumCharacter;

namespace {

// Removes a present value on false, appends an absent one on true; true when the list changed.
template <class T> bool ApplyListRule(std::vector<T>& list, const T& value, bool isActive) {
    // The first match is enough, since the append below runs only for an absent value. With {Room,
    // Door}, adding Door gives false; removing it leaves {Room} and gives true.
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end() && !isActive) {
        list.erase(found);
        return true;
    }
    if (found != list.end() || !isActive)
        return false;
    list.push_back(value);
    return true;
}

} // namespace

// Each rule changes the room's lists; with no room on the scene there is nothing to change.
bool RoomUnsortedLogic::SetActiveBubble(EnumCharacter character, bool isActive) {
    return _room && ApplyListRule(_room->bubbles, character, isActive);
}

bool RoomUnsortedLogic::SetActiveObject(Data::EnumRoomObject roomObject, bool isActive) {
    return _room && ApplyListRule(_room->objects, roomObject, isActive);
}

bool RoomUnsortedLogic::SetActiveCharacter(EnumCharacter character, bool isActive) {
    if (!_room)
        return false;
    // Only leaving can be refused; without a keeper nobody is held back.
    if (!isActive && _keeper && _keeper->KeepsCharacterInRoom(character))
        return false;
    std::vector<EnumCharacter>& characters = _room->characters;
    if (!isActive && std::find(characters.begin(), characters.end(), character) != characters.end()) {
        // Drops every copy, not just the first: {Door, Room, Door} becomes {Room}.
        std::erase(characters, character);
        return true;
    }
    return ApplyListRule(characters, character, isActive);
}

bool RoomUnsortedLogic::SetActiveBubbleDialog(const std::string& dialogId, bool isActive) {
    if (!_room)
        return false;
    const Dialogs::Settings::DialogPartSettings* part = nullptr;
    if (_dialogs)
        for (const Dialogs::Settings::DialogPartSettings& row : _dialogs->settings.dialogs)
            if (row.id == dialogId) {
                part = &row;
                break;
            }
    if (!part) {
        platform::Log::Error("Can't display dialog " + dialogId, this);
        return false;
    }
    const EnumCharacter initiator = part->initiator;
    const bool notShownAtRoom = std::find(part->states.begin(), part->states.end(),
                                          Dialogs::Data::EnumDialogState::NotShowAtRoom) != part->states.end();
    // Asked of the room instead of written to the list here; a speaker of None, one already
    // present or a dialog marked NotShowAtRoom skips it.
    if (initiator != EnumCharacter::None && !notShownAtRoom &&
        std::find(_room->characters.begin(), _room->characters.end(), initiator) == _room->characters.end())
        _room->SetActiveCharacter(initiator, true);
    return ApplyListRule(_room->dialogBubbles, dialogId, isActive);
}

} // namespace Room
