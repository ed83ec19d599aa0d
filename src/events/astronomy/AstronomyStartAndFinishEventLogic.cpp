/*
 * Drives a run from idle through InProgress to Completed. OnUpdate asks the start gate, SpawnDoor
 * queues a door and remembers it, and the landing of that same door reaches TryStartEvent, which
 * stamps the start. The finish check later stamps the end, and the cleanup runs at once or waits
 * for the change of board. The remembered door links the steps: while it is set, no second door is
 * queued.
 */
#include "events/astronomy/AstronomyStartAndFinishEventLogic.h"

#include "events/astronomy/AstronomyStartGate.h"
#include "events/game-events/BoardSweep.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"

#include "platform/core/Clock.h"

namespace Astronomy {

using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;

void AstronomyStartAndFinishEventLogic::OnAwake() {
    if (!_items)
        return;
    _onAfterItemSpawned =
        _items->OnAfterItemSpawned.Subscribe([this](const Items::Data::BoardItem& item) { TryStartEvent(item); });
    // Fires on leaving the astronomy board at any time, but ClearEventEntities does nothing unless
    // the event is completed, so leaving mid-run clears nothing.
    _onFieldChanged = _items->OnFieldChanged.Subscribe([this](EnumField previous, EnumField) {
        if (previous == EnumField::Astronomy)
            ClearEventEntities();
    });
}

void AstronomyStartAndFinishEventLogic::OnDestroyed() {
    _onAfterItemSpawned.Disconnect();
    _onFieldChanged.Disconnect();
}

void AstronomyStartAndFinishEventLogic::OnStart() {
    // Runs first to sweep what a finished run left in the save, for example when the game closed
    // while the player was still on the astronomy board.
    ClearEventEntities();
    if (!_items || !_astronomy || _astronomy->eventState == EnumEventState::Completed)
        return;
    // A door on the board from the save: the event runs (its start stays as saved).
    const Items::Logic::BoardRecords doors =
        _items->GetRecords(EnumField::Main, AstronomyFeature::Door(), Items::Data::EnumItemAccessState::Opened);
    if (!doors.empty())
        _astronomy->ChangeEventState(EnumEventState::InProgress);
}

void AstronomyStartAndFinishEventLogic::OnUpdate() {
    // Both handlers dereference these without a check of their own, so this guard has to stay.
    if (!_astronomy || !_time)
        return;
    HandleEventStartCheck();
    HandleEventFinishCheck();
}

float AstronomyStartAndFinishEventLogic::GetEventLeftInSeconds() const {
    return _astronomy ? _astronomy->EventTimeLeftInSeconds() : 0.0f;
}

void AstronomyStartAndFinishEventLogic::HandleEventStartCheck() {
    // The door is on its way: it starts the event when it lands.
    if (_queuedDoor)
        return;
    AstronomyStartGateInput in;
    in.eventState = _astronomy->eventState;
    if (in.eventState != EnumEventState::None)
        return;
    if (_gameEvents) {
        in.anyEventActiveOrPending = _gameEvents->IsAnyEventActiveOrPending().first;
        if (const GameEvents::IGameEvent* last = _gameEvents->GetLastCompletedEvent())
            in.lastCompletedEventFinish = last->EventFinishDate();
    }
    in.bakeryFinished = _bakery && _bakery->state == Bakery::Data::EnumBakeryState::Finished;
    // The month is read from the local clock and nowUtc from the UTC one; the two can disagree
    // around a month's end.
    in.localMonth = platform::TicksToDate(_time->now).month;
    in.xmasState = _xmas ? _xmas->EventState() : EnumEventState::None;
    in.xmasDisabled = _xmas && _xmas->caretaker.IsDisabled();
    in.nowUtc = _time->nowUtc;
    in.lastEventDelayInSeconds = _astronomy->settings.lastEventDelayInSeconds;
    if (CheckAstronomyStartGate(in) == AstronomyStartGateResult::Open)
        SpawnDoor();
}

void AstronomyStartAndFinishEventLogic::SpawnDoor() {
    if (!_items || !_astronomy || _queuedDoor || _astronomy->eventState != EnumEventState::None)
        return;
    Items::Refs::CellRefs* cell = _items->GetClosestEmptyCell(EnumField::Main, {0, 0}, {0, 0});
    if (!cell)
        return;
    // Stored before the item is handed over, as TryStartEvent recognises the landing by this very
    // object, not by its type.
    _queuedDoor = std::make_shared<Items::Data::ItemData>(AstronomyFeature::Door(), EnumField::Main, cell->position,
                                                          Items::Data::EnumItemAccessState::Opened);
    _items->AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
        _queuedDoor, Items::Data::EnumItemSpawnReason::EventEntrance, 0.0f));
}

void AstronomyStartAndFinishEventLogic::TryStartEvent(const Items::Data::BoardItem& item) {
    // Only the door queued here starts the event, and only from idle: a door released from the inventory or
    // spawned again neither restarts nor revives it.
    if (!_queuedDoor || item.data != _queuedDoor)
        return;
    // Forgotten before the state check, so a door that lands too late does not block later start
    // checks.
    _queuedDoor.reset();
    if (!_astronomy || _astronomy->eventState != EnumEventState::None)
        return;
    // Set before the state changes, so whatever reacts to InProgress finds the new start time.
    _astronomy->eventStartTicks = Time::NowUtcOr(_time.Get(), 0);
    _astronomy->ChangeEventState(EnumEventState::InProgress);
}

void AstronomyStartAndFinishEventLogic::HandleEventFinishCheck() {
    AstronomyFeature& astronomy = *_astronomy;
    // Exactly 0 seconds left still counts as running; the event ends on the first frame below 0.
    if (astronomy.eventState != EnumEventState::InProgress || GetEventLeftInSeconds() >= 0.0f)
        return;
    astronomy.eventFinishDate = _time->nowUtc;
    astronomy.ChangeEventState(EnumEventState::Completed);
    // While the player is on the astronomy board the sweep waits, so its items do not vanish in
    // front of them; the field change subscription runs it on leaving.
    if (!_items || _items->field != EnumField::Astronomy)
        ClearEventEntities();
}

void AstronomyStartAndFinishEventLogic::ClearEventEntities() {
    if (!_astronomy || _astronomy->eventState != EnumEventState::Completed || !_items)
        return;
    Items::Logic::ItemsFeature& items = *_items;
    // Every door: one that came back from the inventory would lead nowhere too. A copy, as destroying changes
    // the board's list.
    const auto doors =
        GameEvents::ItemsToSweep(items.GetRecords(EnumField::Main), [](const Items::Data::ItemData& item) {
            return item.typeAndLevel.type == EnumItemType::AstronomyDoor;
        });
    for (const auto& door : doors)
        items.DestroyItem(door, 0.0f);
    // A door kept in the inventory would lead nowhere.
    if (_storage) {
        // Taken by value, as RemoveItem changes the storage's contents during the loop.
        const Storage::StorageFeature::ItemList stored = _storage->Items();
        for (const auto& data : stored)
            if (data && data->typeAndLevel.type == EnumItemType::AstronomyDoor)
                _storage->RemoveItem(data);
    }
    // A copy, walked from its end: a destroyed item leaves the board's list at once.
    const auto board = GameEvents::ItemsToSweep(items.GetRecords(EnumField::Astronomy));
    for (auto it = board.rbegin(); it != board.rend(); ++it)
        items.DestroyItem(*it, 0.0f);
    if (_collections)
        _collections->ResetFieldCollections(EnumField::Astronomy);
    _astronomy->ResetDisposables();
    // Comes last so that the save holds the swept boards and the reset event, not the leftovers.
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(false);
}

} // namespace Astronomy
