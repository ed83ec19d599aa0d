/*
 * Decides which tutorial step is current and which are complete, and keeps both in
 * TutorialFeature, where other tutorial logics read them. OnUpdate compares a snapshot and a few
 * marks left by event handlers with the present state; a difference leads to RunPass, which hands
 * the authored steps in turn to TryStart, CheckCancel and CheckComplete. CompleteStep and
 * CancelStep empty the current slot and announce it through the feature's events. OnStart settles
 * the saved progress, and a step completed by a pass is noticed in the next frame.
 */
#include "tutorial/StartAndCompleteTutorialStepLogic.h"

#include "events/game-events/GameEventsFeature.h"
#include "events/game-events/IGameEvent.h"
#include "items/logic/ItemRecordOf.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "tutorial/TutorialItemsRule.h"
#include "views/ViewRefs.h"
#include "wallet/energy/EnergyFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Tutorial::Logic {

using Data::EnumTutorialStepType;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemSpawnReason;
using Items::Refs::ItemRefs;
using Views::Data::EnumView;

namespace {

// An action completes a step only 0.3 s or more after the step change: a tap at 0.2 s is ignored.
// Without the wait, a tap made just as the step appears could finish it unseen.
constexpr double AnyActionMinSeconds = 0.3;
constexpr double TicksPerSecond = 10'000'000.0;

} // namespace

void StartAndCompleteTutorialStepLogic::OnAwake() {
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](EnumView, bool) { _activeViewsChanged = true; });
    if (_tutorial) {
        _onActionRegistered = _tutorial->OnActionRegistered.Subscribe([this] { OnActionRegistered(); });
    }
    if (_gameEvents)
        _onTaskComplete = _gameEvents->OnTaskComplete.Subscribe([this](GameEvents::IGameEvent* event) {
            if (event)
                _eventWithChangedCompleteTasksCount = event->EventType();
        });
    // Raised by hand so that the first OnUpdate runs a full pass even if the other values equal
    // their snapshot defaults.
    _activeViewsChanged = true;
}

// The order matters: the rollback may take steps out of completeSteps, and the game-start
// conditions may then put some of them back. OnInitialized comes last, so its listeners find the
// outcome of both.
void StartAndCompleteTutorialStepLogic::OnStart() {
    if (!_tutorial)
        return;
    RollbackInterruptedStep();
    CompleteStepsAtGameStart();
    _tutorial->OnInitialized.Invoke();
}

void StartAndCompleteTutorialStepLogic::OnDestroyed() {
    _onSetActive.Disconnect();
    _onActionRegistered.Disconnect();
    _onTaskComplete.Disconnect();
}

// --- start of a game ---

void StartAndCompleteTutorialStepLogic::RollbackInterruptedStep() {
    // Walks back along the completeStep links. With C interrupted, C needing B and B needing A,
    // both B and A leave completeSteps if all three types have rollbackOnGameRestart; if B's type
    // lacks it, the walk ends there and A stays complete as well.
    TutorialFeature& tutorial = *_tutorial;
    if (tutorial.currentStep == EnumTutorialStep::None) {
        // A save that names a type without a step: nothing runs, so the type must not gate anything either.
        if (tutorial.currentStepType != EnumTutorialStepType::None) {
            platform::Log::Error(fmt::format("Tutorial: the saved step type {0} had no step; it was cleared",
                                             int(tutorial.currentStepType)),
                                 this);
            CancelStep();
        }
        return;
    }
    const EnumTutorialStep interrupted = tutorial.currentStep;
    tutorial.SetStep(EnumTutorialStep::None, EnumTutorialStepType::None);
    const StepSettings* record = tutorial.ToSettings(interrupted);
    const Settings::TutorialStepTypeSettings* type = record ? tutorial.settings.TypeSettings(record->type) : nullptr;
    if (!type)
        return;
    // The slot has been emptied, so CompleteStep leaves prevStep alone. The two flags are
    // independent: with both set, the interrupted step ends up complete while its predecessors are
    // rolled back.
    if (type->completeOnGameRestart)
        CompleteStep(interrupted);
    if (!type->rollbackOnGameRestart)
        return;
    // The authored chains are acyclic; a chain that comes back to a step it passed stops there.
    std::set<EnumTutorialStep> visited{interrupted};
    EnumTutorialStep predecessor = record->startConditions.completeStep.step;
    while (predecessor != EnumTutorialStep::None) {
        // insert reports false for a step already seen. If 5 needs 4 and 4 needs 5, an
        // interruption of 5 erases 4 and then meets 5 again, which would otherwise loop for ever.
        if (!visited.insert(predecessor).second) {
            platform::Log::Error(fmt::format("Tutorial: the rollback of step {0} came back to step {1}; it stops "
                                             "there",
                                             int(interrupted), int(predecessor)),
                                 this);
            return;
        }
        const StepSettings* previous = tutorial.ToSettings(predecessor);
        const Settings::TutorialStepTypeSettings* previousType =
            previous ? tutorial.settings.TypeSettings(previous->type) : nullptr;
        if (!previousType || !previousType->rollbackOnGameRestart)
            return;
        tutorial.completeSteps.erase(predecessor);
        predecessor = previous->startConditions.completeStep.step;
    }
}

void StartAndCompleteTutorialStepLogic::CompleteStepsAtGameStart() {
    for (const StepSettings& record : _tutorial->settings.steps) {
        if (_tutorial->IsComplete(record.step) || !record.completeConditionsAtGameStart.enabled)
            continue;
        // With no dialog condition, the enabled block alone completes the step.
        const Settings::ConditionCompleteDialog& dialog = record.completeConditionsAtGameStart.completeDialog;
        if (!dialog.enabled || DialogComplete(dialog.dialogId))
            CompleteStep(record.step);
    }
}

// --- per frame ---

void StartAndCompleteTutorialStepLogic::OnUpdate() {
    if (!_tutorial || !_items)
        return;
    const int32_t completeSteps = static_cast<int32_t>(_tutorial->completeSteps.size());
    const int32_t completeDialogs = CompleteDialogsCount();
    const bool fieldVisible = IsFieldVisible();
    const Items::Data::EnumField field = _items->field;
    const auto lastSpawned = _items->lastSpawnedItems;
    // Latched once, in the first update that finds the flag set. A later spawn must not replace
    // it, or RunPass would leave out items that are new.
    if (!_gameStartSpawnSeen && _items->isItemsSpawnedAtGameStart) {
        _gameStartSpawnSeen = true;
        _gameStartSpawnedItems = lastSpawned;
    }
    const int32_t questsCount = QuestsCount();
    // Conditions are looked at again only when a value compared here or the idle counter moves, so
    // a condition that reads a new kind of state needs its own term and snapshot field.
    const bool changed = completeSteps != _completeTutorialStepsCount || completeDialogs != _completeDialogsCount ||
                         fieldVisible != _isFieldVisible || field != _field || lastSpawned != _lastSpawnedItems ||
                         _activeViewsChanged || questsCount != _questsCount ||
                         _eventWithChangedCompleteTasksCount != GameEvents::Data::EnumGameEventType::None;
    const bool idleChanged = _tutorial->secondsFromLastAction != _secondsFromLastAction;

    // Snapshot and marks are settled before the pass, not after it. If a pass raises the number of
    // complete steps from 3 to 4, the next frame compares 4 with 3 and runs again; a screen that
    // opens during the pass sets its mark anew. Settling them afterwards would lose both.
    _completeTutorialStepsCount = completeSteps;
    _completeDialogsCount = completeDialogs;
    _isFieldVisible = fieldVisible;
    _field = field;
    _lastSpawnedItems = lastSpawned;
    _secondsFromLastAction = _tutorial->secondsFromLastAction;
    _questsCount = questsCount;
    _eventWithChangedCompleteTasksCount = GameEvents::Data::EnumGameEventType::None;
    _activeViewsChanged = false;

    // An idle pass lets only steps with a secondsFromLastAction condition start, but it checks
    // cancelling and completing like a full one.
    if (changed)
        RunPass(false);
    else if (idleChanged)
        RunPass(true);
}

// One pass may finish a step and start another. If A completes and B, which needs A, is listed
// after it, B can start at once; listed before it, B waits for the next frame's pass.
void StartAndCompleteTutorialStepLogic::RunPass(bool onlyIdleTimeChanged) {
    _newItemsOnField.clear();
    // Restored items keep the reason they were first spawned for, so the game-start pass is left out whole.
    if (_items->lastSpawnedItems && _items->lastSpawnedItems != _gameStartSpawnedItems)
        for (ItemRefs* item : *_items->lastSpawnedItems)
            if (item && Items::RecordOf(item)->data &&
                Items::RecordOf(item)->data->spawnReason != EnumItemSpawnReason::GameStart)
                _newItemsOnField.push_back(Items::RecordOf(item)->data);

    TutorialFeature& tutorial = *_tutorial;
    for (const StepSettings& record : tutorial.settings.steps) {
        if (record.field != _items->field || tutorial.IsComplete(record.step))
            continue;
        // While a step is current, no other record gets to TryStart. A step started here goes on
        // to the cancel and completion checks in the same turn.
        if (tutorial.currentStep == EnumTutorialStep::None)
            TryStart(record, onlyIdleTimeChanged);
        if (tutorial.currentStep != EnumTutorialStep::None)
            CheckCancel(record);
        // A step marked completeIfNotCurrent can complete without ever having been shown, but not
        // before its start predecessor, so it can't overtake its chain.
        if (record.step == tutorial.currentStep)
            CheckComplete(record);
        else if (record.completeConditions.enabled && record.completeConditions.completeIfNotCurrent.enabled &&
                 StartPredecessorDone(record))
            CheckComplete(record);
    }
}

bool StartAndCompleteTutorialStepLogic::StartPredecessorDone(const StepSettings& record) const {
    const Settings::TutorialStepStartConditionsSettings& start = record.startConditions;
    if (!start.enabled || !start.completeStep.enabled)
        return true;
    return _tutorial->IsComplete(start.completeStep.step);
}

bool StartAndCompleteTutorialStepLogic::TryStart(const StepSettings& record, bool onlyIdleTimeChanged) {
    TutorialFeature& tutorial = *_tutorial;
    const Settings::TutorialStepStartConditionsSettings& start = record.startConditions;
    if (onlyIdleTimeChanged && !start.secondsFromLastAction.enabled)
        return false;
    const Settings::TutorialStepTypeSettings* type = tutorial.settings.TypeSettings(record.type);
    if (type && type->startViaCode)
        return false;
    if (_items->field != record.field)
        return false;
    // With the conditions disabled the step starts at once: no visible board is needed, and none
    // of the find or custom code events is raised.
    if (!start.enabled) {
        tutorial.SetStep(record.step, record.type);
        return true;
    }

    // The data stage.
    bool dataStage = (!start.completeStep.enabled || tutorial.IsComplete(start.completeStep.step)) &&
                     (!start.completeDialog.enabled || DialogComplete(start.completeDialog.dialogId)) &&
                     (!start.viewActive.enabled || (_views && _views->IsActive(start.viewActive.view))) &&
                     (!start.completeQuest.enabled || QuestComplete(start.completeQuest.questId));
    // Listeners supply the items the step would point at. itemsForHint is overwritten even if the
    // search fails or a later check turns the step down, so its contents don't prove that a step
    // is running.
    if (dataStage) {
        Data::FindItemsResult found;
        tutorial.OnFindItemsForStep.Invoke(record, found);
        tutorial.itemsForHint = found.items;
        dataStage = found.itemsFound;
    }

    // The board stage.
    bool boardStage = false;
    if (dataStage) {
        boardStage = IsFieldVisible() || (type && type->noNeedFieldVisible);
        if (boardStage && start.completeTasksCountAtEvent.enabled) {
            const GameEvents::IGameEvent* event =
                _gameEvents ? _gameEvents->GetEvent(start.completeTasksCountAtEvent.eventType) : nullptr;
            boardStage = event && event->CompleteTasksCount() >= start.completeTasksCountAtEvent.count;
        }
        if (boardStage && type && type->requireEnergy)
            boardStage = _energy && _energy->energyVisible >= 1;
        // Mirrors CheckCancel: with an energy popup up, the step would start and be cancelled in
        // the same turn. A panel that is still hiding holds the start back too.
        if (boardStage && type && type->cancelWhenGetMoreEnergyShown) {
            const Views::View* panel = tutorial.energyRequiredPopup && tutorial.energyRequiredPopup->view
                                           ? tutorial.energyRequiredPopup->view->FirstPanel()
                                           : nullptr;
            boardStage = !EnergyPopupUp() && !(panel && panel->IsHiding());
        }
        if (boardStage && start.secondsFromLastAction.enabled)
            boardStage = tutorial.secondsFromLastAction >= start.secondsFromLastAction.seconds;
        if (boardStage) {
            Data::FindFreeCellsResult cells;
            // Preset to true, so a step no listener answers for passes; a listener objects by
            // clearing it. custom.success below works the same way.
            cells.freeCellsFound = true;
            tutorial.OnFindFreeCellsForStep.Invoke(record, cells);
            boardStage = cells.freeCellsFound;
        }
    }

    // Raised even if the data or board stage failed or customCode is disabled, so a listener must
    // not take the call to mean that the step is about to start.
    Data::CustomCodeConditionResult custom;
    custom.success = true;
    tutorial.OnCustomCodeConditionStep.Invoke(record, custom);
    if (!boardStage)
        return false;
    if (start.customCode.enabled && !custom.success)
        return false;
    if (start.items.enabled && !BoardHoldsItems(*_items, record.field, start.items))
        return false;
    tutorial.SetStep(record.step, record.type);
    return true;
}

// A cancelled step isn't added to completeSteps, so a later pass can start it again once the popup
// is gone.
void StartAndCompleteTutorialStepLogic::CheckCancel(const StepSettings& record) {
    if (record.step != _tutorial->currentStep)
        return;
    const Settings::TutorialStepTypeSettings* type = _tutorial->settings.TypeSettings(record.type);
    if (type && type->cancelWhenGetMoreEnergyShown && EnergyPopupUp())
        CancelStep();
}

void StartAndCompleteTutorialStepLogic::CheckComplete(const StepSettings& record) {
    const Settings::TutorialStepTypeSettings* type = _tutorial->settings.TypeSettings(record.type);
    if (type && type->completeViaCode)
        return;
    const Settings::TutorialStepCompleteConditionsSettings& complete = record.completeConditions;
    if (!complete.enabled)
        return;
    // The timer overrides the rest: once secondsPassed is reached, the step completes even with
    // viaCode set or its items missing from the board.
    const bool timerDone = complete.secondsPassedFromStepStart.enabled &&
                           SecondsSinceStepChange() >= complete.secondsPassedFromStepStart.secondsPassed;
    if (!timerDone) {
        if (complete.viaCode.enabled)
            return;
        if (complete.newItemSpawned.enabled) {
            // Level 0 and access None act as wildcards: a condition with level 0 takes the type at
            // level 1 as well as at level 4.
            const Settings::ConditionNewItemSpawned& c = complete.newItemSpawned;
            const bool any = std::any_of(_newItemsOnField.begin(), _newItemsOnField.end(), [&](const auto& item) {
                const Items::Data::ItemData& data = *item;
                return data.field == record.field && data.typeAndLevel.type == c.item.type &&
                       (c.item.level == 0 || data.typeAndLevel.level == c.item.level) &&
                       (c.access == EnumItemAccessState::None || data.accessState == c.access);
            });
            if (!any)
                return;
        }
        // Here type and level must both match exactly; there is no wildcard, and the board isn't
        // compared.
        if (complete.dropFromChest.enabled) {
            const bool any = std::any_of(_newItemsOnField.begin(), _newItemsOnField.end(), [&](const auto& item) {
                return item->typeAndLevel == complete.dropFromChest.item &&
                       item->spawnReason == EnumItemSpawnReason::Chest;
            });
            if (!any)
                return;
        }
        if (complete.items.enabled && !BoardHoldsItems(*_items, record.field, complete.items))
            return;
    }
    CompleteStep(record.step);
    // Keeps one spawned item from completing a further step later in the same pass.
    _newItemsOnField.clear();
}

// --- the slots ---

void StartAndCompleteTutorialStepLogic::CompleteStep(EnumTutorialStep step) {
    if (step == EnumTutorialStep::None || !_tutorial)
        return;
    TutorialFeature& tutorial = *_tutorial;
    // The slot is emptied before the events go out, so listeners find this step no longer current;
    // StorageTutorialLogic relies on that to take its drag cover down in OnStepComplete.
    if (step == tutorial.currentStep) {
        tutorial.prevStep = tutorial.currentStep;
        tutorial.prevStepType = tutorial.currentStepType;
        tutorial.currentStep = EnumTutorialStep::None;
        tutorial.currentStepType = EnumTutorialStepType::None;
        tutorial.OnStepTypeChange.Invoke(EnumTutorialStepType::None);
    }
    // A step that was already complete is still cleared from the slot above, but OnStepComplete
    // isn't raised for it again.
    if (tutorial.IsComplete(step))
        return;
    tutorial.itemsForHint.clear();
    tutorial.completeSteps.insert(step);
    tutorial.OnStepComplete.Invoke(step);
}

void StartAndCompleteTutorialStepLogic::CancelStep() {
    if (!_tutorial)
        return;
    // Unlike CompleteStep, this leaves prevStep and completeSteps as they were and raises no
    // OnStepComplete.
    _tutorial->currentStep = EnumTutorialStep::None;
    _tutorial->currentStepType = EnumTutorialStepType::None;
    _tutorial->OnStepTypeChange.Invoke(EnumTutorialStepType::None);
}

void StartAndCompleteTutorialStepLogic::OnActionRegistered() {
    TutorialFeature& tutorial = *_tutorial;
    if (tutorial.currentStep == EnumTutorialStep::None)
        return;
    const StepSettings* record = tutorial.ToSettings(tutorial.currentStep);
    if (record && record->completeConditions.enabled && record->completeConditions.anyAction.enabled &&
        SecondsSinceStepChange() >= AnyActionMinSeconds)
        CompleteStep(record->step);
}

// --- what the conditions read ---

bool StartAndCompleteTutorialStepLogic::IsFieldVisible() const {
    return _views && _views->IsFieldVisible();
}

bool StartAndCompleteTutorialStepLogic::EnergyPopupUp() const {
    if (_views && _views->IsActive(EnumView::GetMoreEnergy))
        return true;
    const auto& popup = _tutorial->energyRequiredPopup;
    return popup && popup->view && popup->view->isActive;
}

bool StartAndCompleteTutorialStepLogic::DialogComplete(const std::string& dialogId) const {
    if (!_dialogs)
        return false;
    const std::vector<std::string>& done = _dialogs->completeDialogs;
    return std::find(done.begin(), done.end(), dialogId) != done.end();
}

bool StartAndCompleteTutorialStepLogic::QuestComplete(const std::string& questId) const {
    if (!_quests)
        return false;
    // The quest must still be listed, with the state Complete; one that is not in the list counts
    // as not complete.
    return std::any_of(_quests->quests.begin(), _quests->quests.end(), [&](const Quests::Data::QuestData& quest) {
        return quest.id == questId && quest.state == Quests::Data::EnumQuestState::Complete;
    });
}

int32_t StartAndCompleteTutorialStepLogic::CompleteDialogsCount() const {
    return _dialogs ? static_cast<int32_t>(_dialogs->completeDialogs.size()) : 0;
}

int32_t StartAndCompleteTutorialStepLogic::QuestsCount() const {
    return _quests ? static_cast<int32_t>(_quests->quests.size()) : 0;
}

double StartAndCompleteTutorialStepLogic::SecondsSinceStepChange() const {
    // The ticks are subtracted before the conversion, since a large tick count may lose its last
    // digits as a double.
    return static_cast<double>(GetEngine().Clock().LocalNowTicks() - _tutorial->currentStepChangeTime) / TicksPerSecond;
}

} // namespace Tutorial::Logic
