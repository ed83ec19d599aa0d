/*
 * Each trigger handler turns its signal into a predicate that picks candidate events, and the
 * scans pass the candidates to TryCompleteEvent. There every condition is tested afresh, so a
 * predicate only narrows the search and can't complete an event by itself. Events that pass go to
 * the results logic, whose effects may call back into these handlers before the scan goes on. The
 * clicked bubble and the minute timer are the only state kept between the methods.
 */
#include "meta/events/EventsConditionsLogic.h"

#include "meta/events/EventsFeature.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <vector>

namespace Events::Logic {

using Room::Data::EnumCharacter;
using Room::Data::EnumTime;
using Settings::EventSettings;

namespace {

template <class T> bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// A trigger whose feature is absent is left unconnected, and events that depend on it then wait
// for another scan to pick them.
void EventsConditionsLogic::OnAwake() {
    if (_room) {
        _onTimeChangeDisabledChanged =
            _room->OnTimeChangeDisabledChanged.Subscribe([this] { TryCompleteEventsOnTimeChangeEnabled(); });
    }
    if (_quests)
        _onQuestChanged = _quests->OnQuestChanged.Subscribe(
            [this](const Quests::Data::QuestData& quest) { TryCompleteEventsOnTaskComplete(quest); });
    if (_events && _events->packsActivation)
        _onPackComplete = _events->packsActivation->OnPackComplete.Subscribe(
            [this](const std::shared_ptr<Data::EventsPackData>& record) {
                if (record)
                    TryCompleteEventsOnPackComplete(*record);
            });
    if (_dialogs)
        _onDialogComplete = _dialogs->OnDialogComplete.Subscribe(
            [this](const std::string& id) { TryCompleteEventsOnDialogComplete(id); });
    if (_exp)
        _onLeveledUp = _exp->OnLeveledUp.Subscribe([this] { TryCompleteEventsOnNewPlayerLevel(); });
    if (_room) {
        _onTimeChanged = _room->OnTimeChanged.Subscribe([this] { TryCompleteEventsOnRoomTimeChanged(); });
        _onBubbleSetActive = _room->OnBubbleSetActive.Subscribe(
            [this](EnumCharacter bubble, bool isActive) { TryCompleteEventsOnBubbleClicked(bubble, isActive); });
    }
}

// The callbacks hold a plain pointer to this object, so they must be cut before it goes away.
void EventsConditionsLogic::OnDestroyed() {
    _onTimeChangeDisabledChanged.Disconnect();
    _onQuestChanged.Disconnect();
    _onPackComplete.Disconnect();
    _onDialogComplete.Disconnect();
    _onLeveledUp.Disconnect();
    _onTimeChanged.Disconnect();
    _onBubbleSetActive.Disconnect();
}

void EventsConditionsLogic::OnUpdate() {
    TryCompleteEventsOnHourPassed();
}

bool EventsConditionsLogic::IsPackActive(const std::string& packId) const {
    const auto record = _events && _events->search ? _events->search->GetPackData(packId) : nullptr;
    return record && record->IsActive();
}

bool EventsConditionsLogic::IsPackComplete(const std::string& packId) const {
    const auto record = _events && _events->search ? _events->search->GetPackData(packId) : nullptr;
    return record && record->IsComplete();
}

bool EventsConditionsLogic::IsEventsFromPackCanBeComplete(const std::string& packId, const EventSettings& event) const {
    if (event.conditions.code)
        return false;
    const auto pack = _events && _events->search ? _events->search->GetPackSettings(packId) : nullptr;
    // A pack the script does not have (left out as broken) never plays.
    if (!pack)
        return false;
    // A pack marked skipPack can't be started from here: its events pass only once something else
    // has made it active.
    if (pack->skipPack && !IsPackActive(packId))
        return false;
    if (IsPackComplete(packId))
        return false;
    // One listed pack that is running or finished blocks this one for good, which lets alternative
    // branches exclude each other.
    for (const std::string& id : pack->inactivePacks)
        if (IsPackActive(id) || IsPackComplete(id))
            return false;
    return true;
}

// All conditions in the list must hold, but within one condition any single pack is enough. With
// completions at 10:00 and 10:07 and minutesPassed 5, the wait counts from 10:07: at 10:11 four
// minutes have passed and the test fails, at 10:12 it holds. An empty list holds at once.
bool EventsConditionsLogic::IsPacksAtEventConditionComplete(const EventSettings& event) const {
    for (const Settings::PackConditionSettings& condition : event.conditions.packs) {
        bool anyComplete = false;
        int64_t latest = 0;
        for (const std::string& id : condition.packIds) {
            const auto found = std::find_if(_events->packs.begin(), _events->packs.end(),
                                            [&](const auto& record) { return record && record->id == id; });
            if (found == _events->packs.end() || !(*found)->IsComplete())
                continue;
            latest = anyComplete ? std::max(latest, (*found)->completeTicks) : (*found)->completeTicks;
            anyComplete = true;
        }
        if (!anyComplete)
            return false;
        const int64_t now = Time::NowUtcOr(_time.Get(), 0);
        // Integer division drops the started minute, so 4 minutes 59 seconds count as 4.
        const int64_t minutes = (now - latest) / platform::TicksPerMinute;
        if (minutes < condition.minutesPassed)
            return false;
    }
    return true;
}

bool EventsConditionsLogic::IsDialogsAtEventConditionComplete(const EventSettings& event) const {
    for (const std::string& id : event.conditions.dialogs)
        if (!_dialogs || !Holds(_dialogs->completeDialogs, id))
            return false;
    return true;
}

bool EventsConditionsLogic::IsQuestsAtEventConditionComplete(const EventSettings& event) const {
    for (const std::string& id : event.conditions.tasks) {
        const Quests::Data::QuestData quest = _quests ? _quests->GetQuestData(id) : Quests::Data::QuestData{};
        // An empty id stands for a quest that was not found, which counts as not complete.
        if (quest.id.empty() || quest.state != Quests::Data::EnumQuestState::Complete)
            return false;
    }
    return true;
}

bool EventsConditionsLogic::IsPlayerLevelCorrectAtEventCondition(const EventSettings& event) const {
    const int32_t level = _exp ? _exp->playerLevel : 0;
    return level >= event.conditions.level;
}

bool EventsConditionsLogic::IsTimeCorrectAtEventCondition(const EventSettings& event) const {
    const EnumTime current = _room ? _room->currentTime : EnumTime::None;
    if (event.conditions.time != EnumTime::None && event.conditions.time != current)
        return false;
    // An event that would change the time of day is held back while such changes are disabled;
    // other events pass regardless.
    return event.results.time == EnumTime::None || !_room || !_room->isTimeChangeDisabled;
}

bool EventsConditionsLogic::IsEventCanBeCompleted(const std::string& packId, const EventSettings& event,
                                                  bool ignoreBubbleClick) const {
    if (!_events || !IsEventsFromPackCanBeComplete(packId, event) || !IsPacksAtEventConditionComplete(event) ||
        !IsDialogsAtEventConditionComplete(event) || !IsQuestsAtEventConditionComplete(event) ||
        !IsPlayerLevelCorrectAtEventCondition(event) || !IsTimeCorrectAtEventCondition(event))
        return false;
    // The last clicked bubble is set only while a click is handled, so in any other scan an event
    // with a bubble condition fails here unless the caller ignores clicks.
    if (event.conditions.bubble == EnumCharacter::None || event.conditions.bubble == _lastClickedBubble)
        return true;
    return ignoreBubbleClick;
}

bool EventsConditionsLogic::TryCompleteEvent(const std::string& packId, const EventSettings& event) {
    if (!IsEventCanBeCompleted(packId, event, false) || !_events->results)
        return false;
    _events->results->CompleteEvent(packId, event.id);
    return true;
}

// The predicate is run first as the cheap filter. Since TryCompleteEvent checks the pack again for
// each event, the rest of a copied list is refused once one of its events has completed the pack.
void EventsConditionsLogic::TryCompleteEventsAtActivePacks(const EventPredicate& predicate, bool returnOnComplete) {
    if (!_events || !_events->search)
        return;
    const std::vector<std::shared_ptr<Data::EventsPackData>> active = _events->search->GetActivePacks();
    for (auto record = active.rbegin(); record != active.rend(); ++record) {
        // A pack completed during this scan has dropped its list.
        if ((*record)->events.empty())
            continue;
        const std::vector<std::shared_ptr<EventSettings>> events = (*record)->events;
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (!*event || !predicate(**event))
                continue;
            if (TryCompleteEvent((*record)->id, **event) && returnOnComplete)
                return;
        }
    }
}

void EventsConditionsLogic::TryCompleteFirstEventAtNonStartedPacks() {
    if (!_events)
        return;
    const auto packs = _events->settings.packs;
    for (const auto& pack : packs) {
        // Read at each pack's turn, so a pack started by an earlier one in this same walk is
        // passed over.
        if (!pack || pack->events.empty() || IsPackActive(pack->packId) || IsPackComplete(pack->packId))
            continue;
        TryCompleteEvent(pack->packId, *pack->events.front());
    }
}

void EventsConditionsLogic::TryCompleteEventsOnTaskComplete(const Quests::Data::QuestData& quest) {
    if (quest.state != Quests::Data::EnumQuestState::Complete)
        return;
    // The id is copied because the quest belongs to the caller and results applied during the scan
    // may change quests.
    const std::string id = quest.id;
    TryCompleteEventsAtActivePacks([&](const EventSettings& e) { return Holds(e.conditions.tasks, id); }, false);
}

// Considers only the first event of each pack, that is, the packs this completion may start.
// Events further down a list are not picked here, even if they name the completed pack.
void EventsConditionsLogic::TryCompleteEventsOnPackComplete(const Data::EventsPackData& record) {
    if (!_events)
        return;
    const std::string completedId = record.id;
    const auto packs = _events->settings.packs;
    for (const auto& pack : packs) {
        if (!pack || pack->events.empty())
            continue;
        const EventSettings& first = *pack->events.front();
        const bool named = std::any_of(first.conditions.packs.begin(), first.conditions.packs.end(),
                                       [&](const auto& c) { return Holds(c.packIds, completedId); });
        if (!named)
            continue;
        // During the repair at start an active pack must not have its opening event replayed; in
        // normal play it may complete again.
        if (_events->isFixingEvents && IsPackActive(pack->packId))
            continue;
        if (IsPackComplete(pack->packId))
            continue;
        TryCompleteEvent(pack->packId, first);
    }
}

void EventsConditionsLogic::TryCompleteEventsOnDialogComplete(const std::string&) {
    // The id is read from the feature instead of the argument, and copied, as a result may finish
    // another dialog while the scan still compares with it.
    const std::string id = _dialogs ? _dialogs->lastCompleteDialogId : std::string();
    TryCompleteEventsAtActivePacks([&](const EventSettings& e) { return Holds(e.conditions.dialogs, id); }, false);
    TryCompleteFirstEventAtNonStartedPacks();
}

void EventsConditionsLogic::TryCompleteEventsOnNewPlayerLevel() {
    const int32_t level = _exp ? _exp->playerLevel : 0;
    // Picks only events that name exactly the new level. On reaching level 4, an event asking for
    // 3 is not a candidate, though its level condition holds. First events of packs not yet
    // started are tried below without this filter.
    TryCompleteEventsAtActivePacks([&](const EventSettings& e) { return e.conditions.level == level; }, false);
    TryCompleteFirstEventAtNonStartedPacks();
}

void EventsConditionsLogic::TryCompleteEventsOnRoomTimeChanged() {
    const EnumTime time = _room ? _room->currentTime : EnumTime::None;
    TryCompleteEventsAtActivePacks([&](const EventSettings& e) { return e.conditions.time == time; }, false);
}

// A bubble being switched off is taken as the click; switching one on is ignored.
void EventsConditionsLogic::TryCompleteEventsOnBubbleClicked(EnumCharacter bubble, bool isActive) {
    if (isActive)
        return;
    _lastClickedBubble = bubble;
    // Stops after the first completed event, so one click advances the story by one event even if
    // several wait for the same character.
    TryCompleteEventsAtActivePacks([&](const EventSettings& e) { return e.conditions.bubble == bubble; }, true);
    // Cleared after the scan, otherwise later triggers would treat the old click as still going
    // on.
    _lastClickedBubble = EnumCharacter::None;
}

// Retries the openings of packs that were held back because their first event changes the time of
// day. The signal comes for both directions, so the current value is checked.
void EventsConditionsLogic::TryCompleteEventsOnTimeChangeEnabled() {
    if (_room && !_room->isTimeChangeDisabled)
        TryCompleteFirstEventAtNonStartedPacks();
}

void EventsConditionsLogic::TryCompleteEventsOnHourPassed() {
    if (!_time)
        return;
    const int64_t now = _time->now;
    // Ticks are subtracted as integers and divided as doubles before narrowing, since a float
    // can't hold a full clock value finely enough for one frame's step.
    _timePassed +=
        static_cast<float>(static_cast<double>(now - _prevTime) / static_cast<double>(platform::TicksPerSecond));
    _prevTime = now;
    // Strictly more than 60 seconds must add up. The timer then restarts from zero, dropping the
    // excess: a scan at 60.4 seconds does not bring the next one forward by 0.4.
    if (!(_timePassed > 60.0f))
        return;
    _timePassed = 0.0f;
    TryCompleteEventsAtActivePacks(
        [](const EventSettings& e) {
            // Events whose pack conditions have no waiting time are left out, because the passing
            // of minutes alone can't make them hold.
            return std::any_of(e.conditions.packs.begin(), e.conditions.packs.end(),
                               [](const auto& c) { return c.minutesPassed != 0; });
        },
        false);
}

} // namespace Events::Logic
