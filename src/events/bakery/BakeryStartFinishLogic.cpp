/*
 * Drives the bakery event from its announcement to its clean-up as a state machine over
 * BakeryFeature's state. The usual path is None, StartDialog, StartingQuestInProgress, InProgress,
 * Finished, with TryingToSpawnBakeryDoor in between when the main board has no free cell. OnUpdate
 * runs the steps in a fixed order, and each returns at once unless the state is its own. Dialog
 * and item changes are found by comparing with the values UpdateLogicData kept at the end of the
 * previous update, while quest changes are queued by a subscription and taken in the next update.
 */
#include "events/bakery/BakeryStartFinishLogic.h"

#include "events/bakery/BakeryStartGate.h"
#include "events/bakery/views/BakeryViewRefs.h"
#include "events/game-events/BoardSweep.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"
#include "meta/quests/QuestsViewRefs.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Bakery {

using Data::EnumBakeryState;
using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Refs::CellRefs;
using Items::Refs::ItemRefs;
using Quests::Data::EnumQuestState;

namespace {

// Six days: a finished record without a finish date counts as finished long enough ago for every gap.
constexpr int64_t MissingFinishAgeTicks = 5'184'000'000'000LL;

// A missing item, or one whose record has no data, is not a door.
bool IsDoor(const ItemRefs* item) {
    return item && Items::RecordOf(item)->data &&
           Items::RecordOf(item)->data->typeAndLevel.type == EnumItemType::BakeryDoor;
}

} // namespace

void BakeryStartFinishLogic::OnStart() {
    if (_quests)
        _onQuestChangesApplied =
            _quests->OnQuestChangesApplied.Subscribe([this](const Quests::QuestsFeature::QuestDatasArray& batch) {
                if (batch)
                    _questBatches.push_back(batch);
            });
    if (!_bakery || !_items)
        return;
    BakeryFeature& bakery = *_bakery;
    // Has to come before the first update, where the finish date may be read by the start checks
    // of other events.
    if (bakery.state == EnumBakeryState::Finished && bakery.eventFinishDate == 0 && _time)
        bakery.eventFinishDate = _time->now - MissingFinishAgeTicks;
    // Takes the first snapshot, so a dialog completed before this point is not mistaken for a new
    // one.
    UpdateLogicData();
    _onFieldChanged = _items->OnFieldChanged.Subscribe(
        [this](EnumField previous, EnumField current) { FieldChanged(previous, current); });
}

void BakeryStartFinishLogic::OnDestroyed() {
    _onFieldChanged.Disconnect();
    _onQuestChangesApplied.Disconnect();
}

// Nothing runs until the board has items; quest batches that arrive earlier stay queued. A state
// set by one step can be picked up by a later step of the same update. UpdateLogicData must stay
// last: run first, it would make the old and new values equal, and the dialog's end would go
// unnoticed.
void BakeryStartFinishLogic::OnUpdate() {
    if (!_bakery || !_items || !_time || !_items->items || _items->items->empty())
        return;
    StartBakeryDialog();
    StartBakeryTask();
    SpawnBakeryDoorAfterTask();
    SpawnBakeryDoorOnFreeCellExist();
    ChangeBakeryStateIfBakeryDoorExist();
    CalculateBakeryTimeLeft();
    DestroyBakeryDoorWhenEventFinished();
    UpdateLogicData();
}

// Gathers what the start rule needs into a plain input and leaves the decision to BakeryStartGate.
// Sources that are absent leave their fields at the input's defaults. Once the gate agrees, the
// announcing dialog is set up and changing the room's time is blocked until the dialog is
// completed.
void BakeryStartFinishLogic::StartBakeryDialog() {
    BakeryFeature& bakery = *_bakery;
    if (bakery.state != EnumBakeryState::None || !_room || !_dialogs)
        return;
    BakeryStartGateInput in;
    in.localMonth = platform::TicksToDate(_time->now).month;
    in.xmasDisabled = _xmas && _xmas->caretaker.isDisabled;
    if (GameEvents::IGameEvent* xmas =
            _gameEvents ? _gameEvents->GetEvent(GameEvents::Data::EnumGameEventType::Xmas) : nullptr) {
        in.hasXmasEvent = true;
        in.xmasState = xmas->EventState();
        in.xmasFinishTicks = xmas->EventFinishDate();
    }
    in.state = bakery.state;
    in.roomTime = _room->currentTime;
    in.roomBusy = _room->isBusy;
    in.dialogIsTryingToShow = _dialogs->dialogIsTryingToShow;
    in.anyEventActiveOrPending = _gameEvents && _gameEvents->IsAnyEventActiveOrPending().first;
    if (_dungeons && _dungeons->dungeonData) {
        in.dungeonFinishedTicks = _dungeons->dungeonData->finishedTicks;
        in.dungeonEventsPassed = _dungeons->dungeonData->eventsPassed;
    }
    in.nowUtc = _time->nowUtc;
    if (GameEvents::IGameEvent* last = _gameEvents ? _gameEvents->GetLastCompletedEvent() : nullptr) {
        in.hasLastCompletedEvent = true;
        in.lastCompletedEventFinishTicks = last->EventFinishDate();
    }
    if (!BakeryStartGate(in))
        return;
    bakery.SetEventState(EnumBakeryState::StartDialog);
    _room->SetActiveBubbleDialog(bakery.settings.startBakeryDialogId, true);
    _room->SetTimeChangeDisabled(true);
}

void BakeryStartFinishLogic::StartBakeryTask() {
    BakeryFeature& bakery = *_bakery;
    if (bakery.state != EnumBakeryState::StartDialog || !_dialogs)
        return;
    const std::string& last = _dialogs->lastCompleteDialogId;
    // Only a completion since the last update counts, and only that of the announcing dialog.
    if (last == _lastCompleteDialogId || last != bakery.settings.startBakeryDialogId)
        return;
    if (_room)
        _room->SetTimeChangeDisabled(false);
    bakery.SetEventState(EnumBakeryState::StartingQuestInProgress);
    if (_quests)
        _quests->PostQuestChange({bakery.settings.startBakeryQuestId, EnumQuestState::InProgress});
}

void BakeryStartFinishLogic::SpawnBakeryDoorAfterTask() {
    if (_questBatches.empty())
        return;
    BakeryFeature& bakery = *_bakery;
    const Quests::Data::QuestData done{bakery.settings.startBakeryQuestId, EnumQuestState::Complete};
    // The queue is emptied before the state is checked, so a completion that arrives in an
    // unsuitable state is dropped and not kept for later.
    const auto batches = std::exchange(_questBatches, {});
    if (std::none_of(batches.begin(), batches.end(), [&](const Quests::QuestsFeature::QuestDatasArray& changes) {
            return std::find(changes->begin(), changes->end(), done) != changes->end();
        }))
        return;
    // Only a run waiting for its door: a replayed completion never restarts or revives one.
    if (bakery.state != EnumBakeryState::StartingQuestInProgress &&
        bakery.state != EnumBakeryState::TryingToSpawnBakeryDoor)
        return;
    if (CellRefs* cell = FindDoorCell()) {
        SpawnBakeryDoor(*cell);
        return;
    }
    // With no free cell the run waits in this state, shows the hint to move an item to storage,
    // and leaves the spawn to SpawnBakeryDoorOnFreeCellExist.
    bakery.SetEventState(EnumBakeryState::TryingToSpawnBakeryDoor);
    if (bakery.moveAnyItemToStorageHintView)
        bakery.moveAnyItemToStorageHintView->isActive = true;
    CloseQuestsWindow();
}

void BakeryStartFinishLogic::SpawnBakeryDoorOnFreeCellExist() {
    BakeryFeature& bakery = *_bakery;
    // Looks for a cell again only after bakery.items has changed since the last snapshot, which
    // spares a search in every update.
    if (bakery.state != EnumBakeryState::TryingToSpawnBakeryDoor || bakery.items == _bakeryItems)
        return;
    if (CellRefs* cell = FindDoorCell())
        SpawnBakeryDoor(*cell);
}

void BakeryStartFinishLogic::ChangeBakeryStateIfBakeryDoorExist() {
    const auto& all = *_items->items;
    BakeryFeature& bakery = *_bakery;
    // Covers a board that already has a door while the state is still None. The scan runs only
    // when the number of items differs from the last scan: after one at 40 items, nothing happens
    // until the count is no longer 40.
    if (static_cast<int32_t>(all.size()) == _lastItemsAmount || bakery.state != EnumBakeryState::None)
        return;
    _lastItemsAmount = static_cast<int32_t>(all.size());
    if (std::none_of(all.begin(), all.end(), IsDoor))
        return;
    StartRun();
}

void BakeryStartFinishLogic::CalculateBakeryTimeLeft() {
    BakeryFeature& bakery = *_bakery;
    if (bakery.state != EnumBakeryState::InProgress)
        return;
    // Exactly 0 seconds left still counts as running; the event finishes below zero. The timer is
    // refreshed in that last update as well.
    if (bakery.EventTimeLeftInSeconds() < 0.0f) {
        bakery.SetEventState(EnumBakeryState::Finished);
        bakery.ChangeEventState(EnumEventState::Completed);
        bakery.eventFinishDate = _time->nowUtc;
    }
    if (bakery.openBakeryTasksBtn && bakery.openBakeryTasksBtn->timer)
        bakery.openBakeryTasksBtn->timer->SetTime(bakery.EventTimeLeftInSeconds());
}

void BakeryStartFinishLogic::DestroyBakeryDoorWhenEventFinished() {
    if (_bakery->state != EnumBakeryState::Finished || _bakeryDoorDestroyed)
        return;
    // Set before the search, so the board is searched once even if it holds no door.
    _bakeryDoorDestroyed = true;
    for (ItemRefs* item : *_items->items)
        if (IsDoor(item)) {
            _items->DestroyItem(item, 0.0f);
            return;
        }
}

void BakeryStartFinishLogic::UpdateLogicData() {
    if (_dialogs)
        _lastCompleteDialogId = _dialogs->lastCompleteDialogId;
    _bakeryItems = _bakery->items;
}

// Clears the Bakery board when the player leaves it after the event has finished, so goods stay in
// place while the board is still shown. The save comes after the destroy requests, so that it
// follows the sweep.
void BakeryStartFinishLogic::FieldChanged(EnumField previous, EnumField) {
    BakeryFeature& bakery = *_bakery;
    if (previous != EnumField::Bakery || bakery.state != EnumBakeryState::Finished)
        return;
    bakery.ResetDisposables();
    // A fixed list first: each destroy request takes its item out of the board's index at once.
    const auto onBakery = GameEvents::ItemsToSweep(_items->GetRecords(EnumField::Bakery));
    for (const auto& item : onBakery)
        _items->DestroyItem(item, 0.0f);
    if (_saveAndLoad)
        _saveAndLoad->SaveData(false);
}

CellRefs* BakeryStartFinishLogic::UpperLeftFreeCell(const std::vector<CellRefs*>& cells,
                                                    const std::vector<Common::Vec2Int>& occupied) {
    std::vector<CellRefs*> candidates;
    for (CellRefs* cell : cells)
        if (cell && cell->field == EnumField::Main)
            candidates.push_back(cell);
    // Sorts by x - y, so a small x and a large y come first: (0, 3) gives -3 and is tried before
    // (1, 3) and (0, 2), which both give -2. The stable sort keeps such ties in the order of the
    // cell list.
    std::stable_sort(candidates.begin(), candidates.end(), [](const CellRefs* a, const CellRefs* b) {
        return a->position.x - a->position.y < b->position.x - b->position.y;
    });
    for (CellRefs* cell : candidates)
        if (std::find(occupied.begin(), occupied.end(), cell->position) == occupied.end())
            return cell;
    return nullptr;
}

CellRefs* BakeryStartFinishLogic::FindDoorCell() const {
    std::vector<Common::Vec2Int> occupied;
    for (const ItemRefs* item : *_items->items)
        if (const Items::Data::ItemData* data = Items::DataOf(item); data && data->field == EnumField::Main)
            occupied.push_back(data->position);
    // Items still waiting to spawn hold their cells too; otherwise the door could be given a cell
    // that is about to be filled.
    for (const auto& queued : _items->itemsToSpawn)
        if (queued && queued->data)
            occupied.push_back(queued->data->position);
    return UpperLeftFreeCell(_items->cells, occupied);
}

// Queues the door and starts the run. The start time is set before this update reaches
// CalculateBakeryTimeLeft, which already acts on the new InProgress state.
void BakeryStartFinishLogic::SpawnBakeryDoor(CellRefs& cell) {
    auto door = std::make_shared<Items::Data::ItemData>(BakeryFeature::Door(), EnumField::Main, cell.position,
                                                        Items::Data::EnumItemAccessState::Opened);
    _items->AddItemInSpawnOrder(
        std::make_shared<Items::Data::ItemSpawnData>(door, Items::Data::EnumItemSpawnReason::Bakery, 0.0f));
    _bakery->SetEventState(EnumBakeryState::InProgress);
    _bakery->ChangeEventState(EnumEventState::InProgress);
    RemoveBakerUnlessBusy();
    CloseQuestsWindow();
    if (_room)
        _room->SetTimeChangeDisabled(false);
    _bakery->startTicks = _time->now;
}

// Starts the run as SpawnBakeryDoor does, but for a door that is already on the board, so nothing
// is spawned and the quests window is left alone.
void BakeryStartFinishLogic::StartRun() {
    _bakery->SetEventState(EnumBakeryState::InProgress);
    _bakery->ChangeEventState(EnumEventState::InProgress);
    RemoveBakerUnlessBusy();
    if (_room)
        _room->SetTimeChangeDisabled(false);
    _bakery->startTicks = _time->now;
}

// Takes the baker out of the room unless a quest in progress belongs to that character. Quests
// without settings are passed over and do not hold the baker back.
void BakeryStartFinishLogic::RemoveBakerUnlessBusy() {
    if (!_room || !_quests)
        return;
    for (const Quests::Data::QuestData& quest : _quests->GetQuestDatas(EnumQuestState::InProgress))
        if (const Quests::Settings::QuestSettings* row = _quests->GetQuestSettings(quest.id))
            if (row->character == Room::Data::EnumCharacter::Baker)
                return;
    _room->SetActiveCharacter(Room::Data::EnumCharacter::Baker, false);
}

void BakeryStartFinishLogic::CloseQuestsWindow() {
    if (_quests && _quests->questsView && _quests->questsView->view)
        _quests->questsView->view->isActive = false;
}

} // namespace Bakery
