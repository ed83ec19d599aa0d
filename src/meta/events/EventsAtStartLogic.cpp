/*
 * Runs once at start and compares the saved pack records with the authored script and with the
 * state of the other features. Missing event lists are refilled first, because the later steps
 * walk the lists in the records. The repair then goes pack by pack under the shared flag
 * isFixingEvents, which the conditions logic reads when a pack completes. Events are applied
 * through the conditions logic, except the very first one of the story, which goes straight to the
 * results logic.
 */
#include "meta/events/EventsAtStartLogic.h"

#include "meta/events/EventsFeature.h"

#include "core/save/StoredData.h"
#include "core/time/TimeStoredData.h"
#include "meta/events/EventsStoredData.h"
#include "meta/quests/QuestsStoredData.h"

#include <algorithm>

namespace Events::Logic {

namespace {

template <class T> bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void EventsAtStartLogic::OnStart() {
    RefillEventLists();
    if (_events && _events->packsActivation && _saveAndLoadData && _saveAndLoadData->data &&
        !_saveAndLoadData->isNewGame) {
        EventsFeature& events = *_events;
        const auto packs = events.settings.packs;
        events.isFixingEvents = true;
        // Completions run for all packs before activations, so a first event that waits for
        // another pack already finds it complete.
        for (const auto& pack : packs)
            events.packsActivation->TryCompletePack(pack->packId, true);
        for (const auto& pack : packs)
            events.packsActivation->TryActivatePack(pack->packId, true);
        TryCompleteBrokenEventsAtActivePacks();
        // The flag is lowered before the first events are applied, so pack completions raised by
        // them are handled as in normal play.
        events.isFixingEvents = false;
        TryActivateFirstEventAtActivePacks();
    }
    // Stands outside the block above because a new game skips the repair but still has to begin
    // the story.
    TryActivateFirstPack();
}

void EventsAtStartLogic::RefillEventLists() {
    if (!_events || !_events->search)
        return;
    for (const std::shared_ptr<Data::EventsPackData>& record : _events->packs) {
        // A complete record with an empty list is normal, as a pack drops its list on completion;
        // refilling it would bring the events back.
        if (!record || record->IsComplete() || !record->events.empty())
            continue;
        // A pack the script does not know keeps its empty list, and the walks below find nothing
        // in it.
        if (const auto settings = _events->search->GetPackSettings(record->id))
            record->events = settings->events;
    }
}

void EventsAtStartLogic::TryCompleteBrokenEventsAtActivePacks() {
    if (!_events || !_events->conditions || !_events->packsActivation)
        return;
    const auto packs = _events->settings.packs;
    for (const auto& pack : packs) {
        // Tested at each pack's turn, since events applied for an earlier pack may have changed
        // this one's state.
        if (!_events->packsActivation->IsPackActive(pack->packId))
            continue;
        const auto record = std::find_if(_events->packs.begin(), _events->packs.end(),
                                         [&](const auto& r) { return r && r->id == pack->packId; });
        if (record == _events->packs.end())
            continue;
        const std::string id = (*record)->id;
        // The list it started with, even when an event completes the pack on the way.
        const std::vector<std::shared_ptr<Settings::EventSettings>> events = (*record)->events;
        // Starts at 1 because the first event has its own pass after the repair. The false
        // argument keeps out events that wait for a bubble click, as no click is being handled at
        // start.
        for (size_t i = 1; i < events.size(); ++i)
            if (events[i] && _events->conditions->IsEventCanBeCompleted(id, *events[i], false) &&
                !IsEventResultsExists(*events[i]))
                _events->conditions->TryCompleteEvent(pack->packId, *events[i]);
    }
}

void EventsAtStartLogic::TryActivateFirstEventAtActivePacks() {
    if (!_events || !_events->conditions || !_events->packsActivation)
        return;
    const auto packs = _events->settings.packs;
    for (const auto& pack : packs) {
        if (!_events->packsActivation->IsPackActive(pack->packId))
            continue;
        const auto record = std::find_if(_events->packs.begin(), _events->packs.end(),
                                         [&](const auto& r) { return r && r->id == pack->packId; });
        if (record == _events->packs.end() || (*record)->events.empty())
            continue;
        const std::shared_ptr<Settings::EventSettings> first = (*record)->events.front();
        // Without the results test, a first event whose conditions still hold would be applied
        // again at every start.
        if (_events->conditions->IsEventCanBeCompleted((*record)->id, *first, false) && !IsEventResultsExists(*first))
            _events->conditions->TryCompleteEvent(pack->packId, *first);
    }
}

void EventsAtStartLogic::TryActivateFirstPack() {
    if (!_events || !_events->results || _events->settings.packs.empty())
        return;
    // An activation time on the first record shows that the story has already begun. The call
    // below tests no conditions, so this check alone keeps the opening event from running twice.
    if (!_events->packs.empty() && _events->packs.front() && _events->packs.front()->activeTicks != 0)
        return;
    const Settings::EventsPackSettings& first = *_events->settings.packs.front();
    _events->results->CompleteEvent(first.packId, first.events.front()->id);
}

// Every listed result must be found; one missing is enough for false. An event with no time,
// tasks, dialog or bubble dialogs returns true and so is never repeated by the repair. Its other
// results, such as appearing characters, are not looked at.
bool EventsAtStartLogic::IsEventResultsExists(const Settings::EventSettings& event) const {
    const Settings::EventResultsSettings& results = event.results;
    if (results.time != Room::Data::EnumTime::None && (!_room || results.time != _room->currentTime))
        return false;
    for (const std::string& id : results.tasks) {
        // The quest only has to be known in some state other than None; a task that was given and
        // since completed counts as in place.
        const bool known = _quests && std::any_of(_quests->quests.begin(), _quests->quests.end(), [&](const auto& q) {
                               return q.id == id && q.state != Quests::Data::EnumQuestState::None;
                           });
        if (!known)
            return false;
    }
    if (!results.dialog.empty() && !(_dialogs && (Holds(_dialogs->completeDialogs, results.dialog) ||
                                                  _dialogs->currentDialogId == results.dialog)))
        return false;
    for (const std::string& id : results.bubblesDialogs) {
        // A bubble dialog may have moved on since it was given, so finished, running, stopped,
        // queued and still waiting in the room all count.
        const bool placed =
            (_dialogs && (Holds(_dialogs->completeDialogs, id) || _dialogs->currentDialogId == id ||
                          Holds(_dialogs->stoppedDialogsIds, id) || Holds(_dialogs->dialogsIdsToShow, id))) ||
            (_room && Holds(_room->dialogBubbles, id));
        if (!placed)
            return false;
    }
    return true;
}

} // namespace Events::Logic
