/*
 * Fills the link's function slots with lambdas that hold raw pointers to the room, the dialogs,
 * the events and the talk logic, and passes three of the room's events on to the link's own. The
 * slots read their source when they are called, so the window sees current state and not a copy
 * made at binding. Those objects therefore have to outlive the use of the slots. Bind is static
 * and takes all it needs as parameters; OnAwake feeds it the injected objects, and OnDestroyed
 * cuts the event subscriptions it collected.
 */
#include "meta/room/QuestsViewRoomBinding.h"

#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"

namespace Room {

using Quests::Views::QuestsDialogPart;
using Worlds::Data::EnumWorld;

void QuestsViewRoomBinding::OnAwake() {
    // The link and the room are required; the other three may be null, and Bind then leaves out
    // their slots or takes another route.
    if (_link && _room)
        Bind(*_link, *_room, _dialogs.Get(), _events.Get(), _talk.Get(), _connections);
}

void QuestsViewRoomBinding::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

void QuestsViewRoomBinding::Bind(Quests::Views::QuestsViewRoomLink& link, RoomFeature& room,
                                 Dialogs::DialogsFeature* dialogs, Events::EventsFeature* events,
                                 RoomBubblesDialogsLogic* talk, std::vector<framework::Connection>& connections) {
    RoomFeature* r = &room;
    link.GetBubbles = [r] { return r->bubbles; };
    link.GetDialogBubbles = [r] { return r->dialogBubbles; };
    link.IsRoomBusy = [r] { return r->isBusy; };
    link.GetCurrentWorld = [r] {
        // Without a caretaker or a current world the window is told Main.
        Worlds::Data::World* current = r->WorldsCaretaker() ? r->WorldsCaretaker()->Current() : nullptr;
        return current ? current->Type() : EnumWorld::Main;
    };
    link.ChangeWorld = [r](EnumWorld world) {
        if (r->WorldsCaretaker())
            r->WorldsCaretaker()->ChangeWorld(world);
    };
    // A card's click is the click on the character's bubble in the room.
    link.SetActiveBubble = [r, talk](Data::EnumCharacter character, bool active) {
        // Only switching off counts as a click. Switching on, or having no talk logic, writes to
        // the room directly. A click is dropped while a dialog is trying to show, so the bubble
        // then stays.
        if (!active && talk)
            talk->BubbleClicked(character, {});
        else
            r->SetActiveBubble(character, active);
    };
    link.SetActiveBubbleDialog = [r, talk](const std::string& id, bool active) {
        // With an id the click also starts that dialog. The character is not read in that case,
        // hence None.
        if (!active && talk)
            talk->BubbleClicked(Data::EnumCharacter::None, id);
        else
            r->SetActiveBubbleDialog(id, active);
    };
    if (dialogs) {
        link.GetDialogPart = [dialogs](const std::string& id) -> std::optional<QuestsDialogPart> {
            const Dialogs::Settings::DialogPartSettings* part = dialogs->ToSettings(id);
            if (!part)
                return std::nullopt;
            return QuestsDialogPart{part->initiator, part->world};
        };
        link.IsDialogBusy = [dialogs] {
            // Wider than IsDialogTryingToShow below: a dialog already running or one waiting in
            // the queue counts as well.
            return dialogs->dialogIsTryingToShow || !dialogs->currentDialogId.empty() ||
                   !dialogs->dialogsIdsToShow.empty();
        };
        link.IsDialogTryingToShow = [dialogs] { return dialogs->dialogIsTryingToShow; };
    }
    if (events)
        link.IsLastPackComplete = [events] {
            // The first pack flagged as last decides the answer; with no such pack the story is
            // never reported complete.
            for (const auto& pack : events->settings.packs)
                if (pack && pack->isLastPack)
                    return events->IsPackComplete(pack->packId);
            return false;
        };
    Quests::Views::QuestsViewRoomLink* l = &link;
    connections.push_back(room.OnBubbleSetActive.Subscribe(
        [l](Data::EnumCharacter c, bool active) { l->OnBubbleSetActive.Invoke(c, active); }));
    connections.push_back(room.OnBubbleDialogSetActive.Subscribe(
        [l](const std::string& id, bool active) { l->OnBubbleDialogSetActive.Invoke(id, active); }));
    connections.push_back(
        room.OnAddedQuest.Subscribe([l](Refs::RoomQuestRefs& marker) { l->OnAddedQuest.Invoke(marker); }));
}

} // namespace Room
