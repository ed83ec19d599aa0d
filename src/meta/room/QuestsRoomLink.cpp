/*
 * Answers the quests window by reading the room, dialogs and events features at the moment of the
 * call, and keeps no copy of their state. In the other direction it subscribes to three room
 * events in OnAwake and raises its own matching events until OnDestroyed. When a feature is
 * absent, queries give a neutral answer: an empty list, false, no dialog part or the main world.
 */
#include "meta/room/QuestsRoomLink.h"

#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"

namespace Room {

using Quests::Views::QuestsDialogPart;
using Worlds::Data::EnumWorld;

void QuestsRoomLink::OnAwake() {
    // The subscriptions are made only here, so the room has to be found by now; if it is not, none
    // of its events are relayed later.
    if (RoomFeature* room = _room.Get()) {
        _connections.push_back(room->OnBubbleSetActive.Subscribe(
            [this](EnumCharacter character, bool active) { _onBubbleSetActive.Invoke(character, active); }));
        _connections.push_back(room->OnBubbleDialogSetActive.Subscribe(
            [this](const std::string& id, bool active) { _onBubbleDialogSetActive.Invoke(id, active); }));
        _connections.push_back(
            room->OnAddedQuest.Subscribe([this](Refs::RoomQuestRefs& marker) { _onAddedQuest.Invoke(marker); }));
    }
}

void QuestsRoomLink::OnDestroyed() {
    // The handlers capture this, so they must be disconnected before the link goes away.
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

RoomFeature* QuestsRoomLink::RoomOf(const char* operation) const {
    return _missing.Find(_room, operation, "RoomFeature", this);
}

const Dialogs::DialogsFeature* QuestsRoomLink::DialogsOf(const char* operation) const {
    return _missing.Find(_dialogs, operation, "DialogsFeature", this);
}

std::vector<QuestsRoomLink::EnumCharacter> QuestsRoomLink::Bubbles() const {
    const RoomFeature* room = RoomOf("Bubbles");
    return room ? room->bubbles : std::vector<EnumCharacter>();
}

std::vector<std::string> QuestsRoomLink::DialogBubbles() const {
    const RoomFeature* room = RoomOf("DialogBubbles");
    return room ? room->dialogBubbles : std::vector<std::string>();
}

bool QuestsRoomLink::RoomIsBusy() const {
    const RoomFeature* room = RoomOf("RoomIsBusy");
    return room && room->isBusy;
}

std::optional<QuestsDialogPart> QuestsRoomLink::DialogPart(const std::string& dialogId) const {
    const Dialogs::DialogsFeature* dialogs = DialogsOf("DialogPart");
    const Dialogs::Settings::DialogPartSettings* part = dialogs ? dialogs->ToSettings(dialogId) : nullptr;
    if (!part)
        return std::nullopt;
    return QuestsDialogPart{part->initiator, part->world};
}

QuestsRoomLink::EnumWorld QuestsRoomLink::CurrentWorld() const {
    const RoomFeature* room = RoomOf("CurrentWorld");
    Worlds::Data::World* current = room && room->WorldsCaretaker() ? room->WorldsCaretaker()->Current() : nullptr;
    return current ? current->Type() : EnumWorld::Main;
}

void QuestsRoomLink::ChangeWorld(EnumWorld world) {
    RoomFeature* room = RoomOf("ChangeWorld");
    if (room && room->WorldsCaretaker())
        room->WorldsCaretaker()->ChangeWorld(world);
}

void QuestsRoomLink::SetActiveBubble(EnumCharacter character, bool isActive) {
    // A removal goes to the click handler and returns, so this method does not ask the room as
    // well. Without _talk, a removal falls through to the room directly, the same way as an
    // addition.
    if (!isActive && _talk) {
        _talk->BubbleClicked(character, {});
        return;
    }
    if (RoomFeature* room = RoomOf("SetActiveBubble"))
        room->SetActiveBubble(character, isActive);
}

void QuestsRoomLink::SetActiveBubbleDialog(const std::string& dialogId, bool isActive) {
    if (!isActive && _talk) {
        // The dialog id alone names this bubble, so None stands in for the character.
        _talk->BubbleClicked(EnumCharacter::None, dialogId);
        return;
    }
    if (RoomFeature* room = RoomOf("SetActiveBubbleDialog"))
        room->SetActiveBubbleDialog(dialogId, isActive);
}

bool QuestsRoomLink::DialogBusy() const {
    const Dialogs::DialogsFeature* dialogs = DialogsOf("DialogBusy");
    // Any one of the three is enough: with nothing trying to show and no current dialog, a single
    // queued id still makes this true.
    return dialogs &&
           (dialogs->dialogIsTryingToShow || !dialogs->currentDialogId.empty() || !dialogs->dialogsIdsToShow.empty());
}

bool QuestsRoomLink::DialogTryingToShow() const {
    const Dialogs::DialogsFeature* dialogs = DialogsOf("DialogTryingToShow");
    return dialogs && dialogs->dialogIsTryingToShow;
}

bool QuestsRoomLink::LastPackComplete() const {
    const Events::EventsFeature* events = _missing.Find(_events, "LastPackComplete", "EventsFeature", this);
    if (!events)
        return false;
    // The first pack flagged as last decides the answer, and later ones are not looked at. Null
    // entries are skipped, and a list without a last pack counts as not complete.
    for (const auto& pack : events->settings.packs)
        if (pack && pack->isLastPack)
            return events->IsPackComplete(pack->packId);
    return false;
}

} // namespace Room
