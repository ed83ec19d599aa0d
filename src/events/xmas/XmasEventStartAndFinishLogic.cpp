/*
 * Drives the Christmas event through its states: idle, in progress, completed and back by a reset.
 * Each update tries the reset, then the start, then the finish. Starting takes two steps: a door
 * is queued, and its arrival on the board changes the state. Finishing comes from the timer or
 * from the last reward, and the clearing of leftovers waits while the player is still on the
 * Christmas board.
 */
#include "events/xmas/XmasEventStartAndFinishLogic.h"

#include "events/game-events/BoardSweep.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Xmas {

using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;

XmasEventStartAndFinishLogic::XmasEventStartAndFinishLogic() = default;
XmasEventStartAndFinishLogic::~XmasEventStartAndFinishLogic() = default;

void XmasEventStartAndFinishLogic::OnAwake() {
    if (_items) {
        _onAfterItemSpawned =
            _items->OnAfterItemSpawned.Subscribe([this](const Items::Data::BoardItem& item) { TryStartEvent(item); });
        _onFieldChanged =
            _items->OnFieldChanged.Subscribe([this](EnumField previous, EnumField) { FieldChanged(previous); });
    }
    if (_xmas) {
        _onActiveSet = _xmas->OnActiveSet().Subscribe([this](bool isActive) {
            if (_views)
                _views->SetActive(::Views::Data::EnumView::Xmas, isActive);
        });
        _onAllRewardsCompleted = _xmas->OnAllRewardsCompleted.Subscribe([this] { FinishEvent(); });
    }
}

void XmasEventStartAndFinishLogic::OnDestroyed() {
    _onAfterItemSpawned.Disconnect();
    _onFieldChanged.Disconnect();
    _onActiveSet.Disconnect();
    _onAllRewardsCompleted.Disconnect();
}

// Sweeps again when the event is already Completed at start, which covers a session that ended
// before the player left the Christmas board. In other states the call does nothing.
void XmasEventStartAndFinishLogic::OnStart() {
    ClearEventEntities();
}

void XmasEventStartAndFinishLogic::OnUpdate() {
    if (!_xmas || !_time)
        return;
    // The reset goes first so that the start check in the same update already sees the reset state
    // and the lowered _canStartXmas flag.
    HandleResetXmasEvent();
    HandleEventStartCheck();
    HandleEventFinishCheck();
}

void XmasEventStartAndFinishLogic::HandleResetXmasEvent() {
    XmasFeature& xmas = *_xmas;
    // A reset waits until the player is on the main board, however long ago the event finished.
    if (xmas.EventState() != EnumEventState::Completed || !_items || _items->field != EnumField::Main)
        return;
    // At exactly 35 days nothing happens yet.
    if (_time->nowUtc <= xmas.eventFinishDate + XmasFeature::ResetDelayTicks)
        return;
    xmas.ResetXmasEvent();
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(false);
    _canStartXmas = false;
}

void XmasEventStartAndFinishLogic::HandleEventStartCheck() {
    XmasFeature& xmas = *_xmas;
    // The door is on its way: it starts the event when it lands.
    if (_queuedDoor)
        return;
    XmasStartGateInput input;
    input.isDisabled = xmas.caretaker.IsDisabled();
    input.canStartXmas = _canStartXmas;
    input.eventState = xmas.EventState();
    if (_gameEvents) {
        input.anyEventActiveOrPending = _gameEvents->IsAnyEventActiveOrPending().first;
        if (const GameEvents::IGameEvent* last = _gameEvents->GetLastCompletedEvent())
            input.lastCompletedEventFinish = last->EventFinishDate();
    }
    input.dungeon = _dungeons ? _dungeons->dungeonData.get() : nullptr;
    input.nowUtc = _time->nowUtc;
    // The gate is asked again on each update until a door is queued or the event starts, so a full
    // board only delays the door.
    if (CheckXmasStartGate(input) == XmasStartGateResult::Open)
        TrySpawnXmasDoor();
}

// Also called from the console command without the gate, so it repeats the checks it depends on:
// no door queued and the event idle.
void XmasEventStartAndFinishLogic::TrySpawnXmasDoor() {
    if (!_items || !_xmas || _queuedDoor || _xmas->EventState() != EnumEventState::None)
        return;
    // A door already on the board with the event idle came from a save written between its queueing and its
    // landing: that door starts the event instead of a second one.
    for (const Items::Data::BoardItem& item : _items->GetRecords(EnumField::Main))
        if (item.data && !item.needToDestroy && item.data->typeAndLevel.type == EnumItemType::XmasDoor) {
            StartEvent();
            return;
        }
    Items::Refs::CellRefs* cell = _items->GetClosestEmptyCell(EnumField::Main, {0, 0}, {0, 0});
    if (!cell)
        return;
    // Stored before the item is handed over, because TryStartEvent recognises the door by this
    // very pointer when the spawn is reported.
    _queuedDoor = std::make_shared<Items::Data::ItemData>(XmasFeature::Door(), EnumField::Main, cell->position,
                                                          Items::Data::EnumItemAccessState::Opened);
    _items->AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
        _queuedDoor, Items::Data::EnumItemSpawnReason::EventEntrance, 0.0f));
}

void XmasEventStartAndFinishLogic::TryStartEvent(const Items::Data::BoardItem& item) {
    // Compares identity, not type, so another item of the door type does not start the event. The
    // null test comes first, since an item without data would otherwise equal an empty
    // _queuedDoor.
    if (!_queuedDoor || item.data != _queuedDoor)
        return;
    // Released whatever the state is, or the start check would stay blocked by a door that has
    // already landed.
    _queuedDoor.reset();
    if (_xmas && _xmas->EventState() == EnumEventState::None)
        StartEvent();
}

void XmasEventStartAndFinishLogic::StartEvent() {
    XmasFeature& xmas = *_xmas;
    // The start time is set before the state changes, so that listeners to the change can already
    // read it.
    xmas.SetEventStartTicks(Time::NowUtcOr(_time.Get(), 0));
    xmas.ChangeEventState(EnumEventState::InProgress);
}

void XmasEventStartAndFinishLogic::HandleEventFinishCheck() {
    // The comparison is strict: with exactly 0 seconds left the event still runs.
    if (_xmas->EventState() == EnumEventState::InProgress && _xmas->EventTimeLeftInSeconds() < 0)
        FinishEvent();
}

void XmasEventStartAndFinishLogic::FinishEvent() {
    // The timer and the rewards can both lead here; the second call finds the state already
    // Completed and leaves the finish date alone.
    if (!_xmas || _xmas->EventState() != EnumEventState::InProgress)
        return;
    XmasFeature& xmas = *_xmas;
    xmas.eventFinishDate = Time::NowUtcOr(_time.Get(), 0);
    xmas.ChangeEventState(EnumEventState::Completed);
    // On the Christmas board the items stay until the player leaves, when FieldChanged does the
    // clearing.
    if (!_items || _items->field != EnumField::Xmas)
        ClearEventEntities();
}

void XmasEventStartAndFinishLogic::FieldChanged(EnumField previous) {
    // Leaving in the middle of the event is harmless, as ClearEventEntities checks for Completed
    // itself.
    if (previous == EnumField::Xmas)
        ClearEventEntities();
}

void XmasEventStartAndFinishLogic::ClearEventEntities() {
    if (!_xmas || _xmas->EventState() != EnumEventState::Completed || !_items)
        return;
    Items::Logic::ItemsFeature& items = *_items;
    const auto doors =
        GameEvents::ItemsToSweep(items.GetRecords(EnumField::Main), [](const Items::Data::ItemData& item) {
            return item.typeAndLevel.type == EnumItemType::XmasDoor;
        });
    // At most one door is taken off the main board per call, while the storage loop below removes
    // each door it finds.
    if (!doors.empty())
        items.DestroyItem(doors.front(), 0.0f);
    if (_storage) {
        // A copy: removing changes the list.
        const Storage::StorageFeature::ItemList stored = _storage->Items();
        for (const auto& data : stored)
            if (data && data->typeAndLevel.type == EnumItemType::XmasDoor)
                _storage->RemoveItem(data);
    }
    const std::vector<EnumField>& fields = items.AllFields();
    // The Christmas field is looked up first, so its records are requested only if the board has
    // that field.
    if (std::find(fields.begin(), fields.end(), EnumField::Xmas) != fields.end()) {
        const auto board = GameEvents::ItemsToSweep(items.GetRecords(EnumField::Xmas));
        for (auto it = board.rbegin(); it != board.rend(); ++it)
            items.DestroyItem(*it, 0.0f);
    }
    // One save after all the removals, made even when there was nothing to remove.
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(false);
}

} // namespace Xmas
