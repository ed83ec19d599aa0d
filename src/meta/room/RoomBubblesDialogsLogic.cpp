/*
 * Decides for each quest marker whether its talk button shows and which dialog a click on it
 * plays. Changes to the room's bubble lists only set flags, which OnUpdate turns into one refresh
 * once the room is free; an added marker, a quest change and a world change call RefreshBubbles
 * themselves. RefreshBubble hides the button, tries the dialog bubbles, and falls back to
 * RefreshBubbleInternal for plain ones. The dialog id it leaves on the marker is what the click
 * listener later hands to BubbleClicked.
 */
#include "meta/room/RoomBubblesDialogsLogic.h"

#include "common/DelayedCallUtil.h"
#include "core/worlds/World.h"
#include "core/worlds/WorldsCaretaker.h"
#include "meta/dialogs/DialogEnums.h"
#include "meta/events/EventsConditionsLogic.h"
#include "meta/events/EventsSearchLogic.h"
#include "meta/quests/QuestsFeature.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Room {

using Data::EnumCharacter;
using Dialogs::Settings::DialogPartSettings;

namespace {

template <class T, class V> bool Contains(const std::vector<T>& list, const V& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The marker's object is switched on too, because a button under an inactive parent would stay
// invisible.
void ShowMarker(Refs::RoomQuestRefs& marker) {
    marker.GetGameObject().SetActive(true);
    if (marker.bubbleDialogBtn)
        marker.bubbleDialogBtn->GetGameObject().SetActive(true);
}

} // namespace

void RoomBubblesDialogsLogic::OnAwake() {
    if (!_room)
        return;
    RoomFeature& room = *_room;
    _connections.push_back(
        room.OnBubbleSetActive.Subscribe([this](EnumCharacter, bool) { _bubblesAtRoomChanged = true; }));
    _connections.push_back(room.OnBubbleDialogSetActive.Subscribe(
        [this](const std::string&, bool) { _bubblesDialogsAtRoomChanged = true; }));
    _connections.push_back(room.OnRoomSetupComplete.Subscribe([this] { OnRoomSetupComplete(); }));
    _connections.push_back(room.OnAddedQuest.Subscribe([this](Refs::RoomQuestRefs& marker) { OnAddedQuest(marker); }));
    // The refresh after a world change waits for the delay in the room's settings, and reads the
    // current world only when it runs.
    if (Worlds::WorldsCaretaker* worlds = room.WorldsCaretaker())
        _connections.push_back(worlds->OnWorldChanged.Subscribe([this](Worlds::Data::World&) {
            Common::DelayedCallUtil::DelayedCall(*this, _room->settings.delayStartAnimationChangeWorld,
                                                 [this] { RefreshBubbles(); });
        }));
    if (_quests)
        _connections.push_back(
            _quests->OnQuestChanged.Subscribe([this](const Quests::Data::QuestData&) { RefreshBubbles(); }));
}

void RoomBubblesDialogsLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

void RoomBubblesDialogsLogic::OnRoomSetupComplete() {
    // Walks a copy of the list, so markers added or removed during the loop cannot break the
    // iteration.
    for (const auto& ref : std::vector(_room->QuestsRefs()))
        if (ref)
            SubscribeDialogBubble(*ref);
    // Both change flags start out true, so this draws the buttons for the first time if the room
    // is free. If it is busy the flags stay set, and OnUpdate does it later.
    TryRefreshBubbles();
    _loadedRoom = true;
}

void RoomBubblesDialogsLogic::OnAddedQuest(Refs::RoomQuestRefs& marker) {
    SubscribeDialogBubble(marker);
    RefreshBubbles();
}

void RoomBubblesDialogsLogic::SubscribeDialogBubble(Refs::RoomQuestRefs& marker) {
    // A marker can arrive both from the room's setup and from OnAddedQuest. A second listener on
    // its button would handle one click twice.
    if (!marker.bubbleDialogBtn || Contains(_subscribed, platform::Ref<Refs::RoomQuestRefs>(&marker)))
        return;
    _subscribed.emplace_back(&marker);
    // The listener keeps a reference it checks at the click, not a bare pointer, so it does
    // nothing once the marker is gone.
    platform::Ref<Refs::RoomQuestRefs> ref(&marker);
    marker.bubbleDialogBtn->onClick.AddListener([this, ref] {
        // The values the marker holds at the time of the click.
        if (Refs::RoomQuestRefs* m = ref.Get())
            BubbleClicked(m->character, m->dialogId);
    });
}

void RoomBubblesDialogsLogic::OnUpdate() {
    if (!_loadedRoom || !_room)
        return;
    // Must run before the busy state is stored, since it compares against the value of the
    // previous update. A stored 1 with a room that is now free means the room has just finished,
    // which forces one refresh; the next update finds 0 and skips it. The initial -1 counts as a
    // change too.
    TryRefreshBubbles();
    _isRoomBusy = _room->isBusy ? 1 : 0;
}

void RoomBubblesDialogsLogic::TryRefreshBubbles() {
    const bool busy = _room->isBusy;
    if (busy)
        return;
    if (_bubblesAtRoomChanged || _bubblesDialogsAtRoomChanged || _isRoomBusy != 0)
        RefreshBubbles();
}

// Does not look at the busy flag itself; TryRefreshBubbles is the variant that waits for a free
// room.
void RoomBubblesDialogsLogic::RefreshBubbles() {
    if (!_room)
        return;
    for (const auto& ref : std::vector(_room->QuestsRefs()))
        if (ref)
            RefreshBubble(*ref);
}

// Without a current world this gives None, so only dialogs set to None or marked ShowInAllWorlds
// can fit.
Worlds::Data::EnumWorld RoomBubblesDialogsLogic::CurrentWorld() const {
    Worlds::WorldsCaretaker* worlds = _room ? _room->WorldsCaretaker() : nullptr;
    Worlds::Data::World* current = worlds ? worlds->Current() : nullptr;
    return current ? current->Type() : Worlds::Data::EnumWorld::None;
}

void RoomBubblesDialogsLogic::RefreshBubble(Refs::RoomQuestRefs& marker) {
    if (marker.bubbleDialogBtn)
        marker.bubbleDialogBtn->GetGameObject().SetActive(false);
    // An empty id marks a plain bubble, so a leftover one would make the click play an old dialog.
    marker.dialogId.clear();
    bool fitted = false;
    const Worlds::Data::EnumWorld world = CurrentWorld();
    // The loop goes on after a match, so the last fitting dialog in the list wins: if "a" and "b"
    // both fit, the marker ends up with "b".
    for (const std::string& id : std::vector(_room->dialogBubbles)) {
        const DialogPartSettings* part = _dialogs ? _dialogs->ToSettings(id) : nullptr;
        if (!part || Contains(part->states, Dialogs::Data::EnumDialogState::NotShowAtRoom) ||
            part->initiator != marker.character)
            continue;
        if (part->world == world || Contains(part->parameters, Dialogs::Data::EnumDialogParameter::ShowInAllWorlds)) {
            ShowMarker(marker);
            marker.dialogId = id;
            fitted = true;
        }
    }
    if (!fitted)
        RefreshBubbleInternal(marker);
    // Cleared with each marker, not once per pass, so a pass over no markers leaves both flags
    // set.
    _bubblesAtRoomChanged = false;
    _bubblesDialogsAtRoomChanged = false;
    _room->DialogBubblesUpdated();
}

void RoomBubblesDialogsLogic::RefreshBubbleInternal(Refs::RoomQuestRefs& marker) {
    if (_room->bubbles.empty() || !_events || !_dialogs)
        return;
    Events::EventsFeature& events = *_events;
    if (!events.search || !events.conditions)
        return;
    const DialogPartSettings* found = nullptr;
    for (const auto& pack : events.search->GetActivePacks()) {
        if (!pack || Contains(pack->parameters, std::string("parallel-world")))
            continue;
        const auto eventsOfPack = pack->events;
        // Events are tried from the last to the first, and only those that lead to a dialog and
        // can be completed now are considered.
        for (auto it = eventsOfPack.rbegin(); it != eventsOfPack.rend(); ++it) {
            const auto& event = *it;
            if (!event || event->results.dialog.empty())
                continue;
            if (!events.conditions->IsEventCanBeCompleted(pack->id, *event, true))
                continue;
            const DialogPartSettings* part = _dialogs->ToSettings(event->results.dialog);
            if (!part)
                continue;
            found = part;
            // Ends the walk through this pack only. The next active pack is still searched and can
            // replace the dialog found here.
            if (found->initiator == marker.character)
                break;
        }
    }
    if (!found)
        return;
    // Two separate conditions: the character must have a plain bubble, and the dialog found must
    // play in the current world.
    if (Contains(_room->bubbles, marker.character) && found->world == CurrentWorld())
        ShowMarker(marker);
}

void RoomBubblesDialogsLogic::BubbleClicked(EnumCharacter character, const std::string& dialogId) {
    // While a dialog is trying to show, clicks are dropped whole and the bubble stays for a later
    // one.
    if (_dialogs && _dialogs->dialogIsTryingToShow)
        return;
    if (!dialogId.empty()) {
        // The bubble leaves the list before the dialog starts, so it is already gone when
        // ShowDialog runs.
        _room->SetActiveBubbleDialog(dialogId, false);
        if (_dialogs)
            _dialogs->ShowDialog(dialogId, false);
        return;
    }
    _room->SetActiveBubble(character, false);
}

} // namespace Room
