/*
 * Plays one story event by finding it in the pack's record and passing its results on to the
 * dialogs, quests and room features. Each step does nothing when its feature is absent, so the
 * others still run. The dialog and room steps also look at the facade's repair flag. Nothing is
 * kept here between calls.
 */
#include "meta/events/EventsResultsLogic.h"

#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "meta/room/RoomFeature.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Events::Logic {

using Room::Data::EnumCharacter;
using Room::Data::EnumRoomObject;
using Room::Data::EnumTime;

namespace {

template <class T> bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void EventsResultsLogic::CompleteEvent(const std::string& packId, const std::string& eventId) {
    // The script must know the pack before its activation is requested, so an id that is not found
    // here starts nothing.
    if (!_events || !_events->search || !_events->packsActivation || !_events->search->GetPackSettings(packId))
        return;
    const std::shared_ptr<Data::EventsPackData> record = _events->packsActivation->ActivatePack(packId, false);
    if (!record)
        return;
    // The record's own list: a pack keeps playing the list it was started with. Held by value, since the
    // results below may complete the pack and clear the list.
    std::shared_ptr<Settings::EventSettings> event;
    for (const std::shared_ptr<Settings::EventSettings>& candidate : std::vector(record->events))
        if (candidate && candidate->id == eventId) {
            event = candidate;
            break;
        }
    // The activation requested above is not undone when the event is missing from the record.
    if (!event) {
        platform::Log::Warning(fmt::format("The story pack \"{0}\" has no event \"{1}\" to complete", packId, eventId),
                               this);
        return;
    }
    MakeDialogResultsOfEvent(*event);
    MakeQuestsResultsOfEvent(*event);
    MakeTimeResultsOfEvent(*event);
    MakeRoomResultsOfEvent(*event);
    // Completion is requested last, after all four groups of results have gone out.
    if (event->results.finishPack)
        _events->packsActivation->CompletePack(packId, false);
}

void EventsResultsLogic::MakeDialogResultsOfEvent(const Settings::EventSettings& event) {
    if (!_dialogs)
        return;
    const Settings::EventResultsSettings& results = event.results;
    if (!results.dialog.empty()) {
        if (_events && _events->isFixingEvents)
            _dialogs->CompleteDialog(results.dialog);
        else
            _dialogs->ShowDialog(results.dialog, false);
    }
    // Independent of the dialog above, so one event can set both. The id is stored during the
    // repair too and replaces one already waiting.
    if (!results.conversation.empty())
        _dialogs->conversationIdToShow = results.conversation;
}

void EventsResultsLogic::MakeQuestsResultsOfEvent(const Settings::EventSettings& event) {
    if (!_quests)
        return;
    // Starts are posted before completions, so for a task in both lists the last request is
    // Complete.
    for (const std::string& id : event.results.tasks)
        _quests->PostQuestChange(Quests::Data::QuestData{id, Quests::Data::EnumQuestState::InProgress});
    for (const std::string& id : event.results.tasksToComplete)
        _quests->PostQuestChange(Quests::Data::QuestData{id, Quests::Data::EnumQuestState::Complete});
}

void EventsResultsLogic::MakeTimeResultsOfEvent(const Settings::EventSettings& event) {
    if (!_room)
        return;
    const EnumTime time = event.results.time;
    // None means that the event leaves the time alone. When the time already matches, the door
    // below is not touched either.
    if (time == EnumTime::None || time == _room->currentTime)
        return;
    // The door is requested open before the time becomes Day, but only if the room already had a
    // time. From None to Day only the time changes; from another time to Day with OpenedDoor not
    // among the objects, the door comes first.
    if (_room->currentTime != EnumTime::None && time == EnumTime::Day &&
        !Holds(_room->objects, EnumRoomObject::OpenedDoor))
        _room->SetActiveObject(EnumRoomObject::OpenedDoor, true);
    _room->ChangeTime(time);
}

void EventsResultsLogic::MakeRoomResultsOfEvent(const Settings::EventSettings& event) {
    if (!_room)
        return;
    const Settings::EventResultsSettings& results = event.results;
    // Appearances go before disappearances, so whatever stands in both lists is last asked to
    // leave.
    for (EnumCharacter character : results.appearCharacters)
        _room->SetActiveCharacter(character, true);
    for (EnumCharacter character : results.disappearCharacters)
        _room->SetActiveCharacter(character, false);
    for (EnumRoomObject object : results.appearObjects)
        _room->SetActiveObject(object, true);
    for (EnumRoomObject object : results.disappearObjects)
        _room->SetActiveObject(object, false);
    if (!_events || !_events->isFixingEvents)
        for (EnumCharacter character : results.bubbles) {
            // A character missing from the room is brought in before its bubble is requested. As
            // this follows the disappear list, a character that list has just removed is asked
            // back if it also has a bubble.
            if (!Holds(_room->characters, character))
                _room->SetActiveCharacter(character, true);
            _room->SetActiveBubble(character, true);
        }
    for (const std::string& dialogId : results.bubblesDialogs) {
        // A dialog already waiting as a bubble or already completed is not offered again. Without
        // the dialogs feature only the room's list is checked. This part also runs during the
        // repair.
        if (Holds(_room->dialogBubbles, dialogId) || (_dialogs && Holds(_dialogs->completeDialogs, dialogId)))
            continue;
        _room->SetActiveBubbleDialog(dialogId, true);
    }
}

} // namespace Events::Logic
