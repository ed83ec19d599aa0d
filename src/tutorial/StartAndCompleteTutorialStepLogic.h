// The tutorial's step engine. At the start of a game it rolls back the step a restart interrupted and
// completes the steps due at game start; then, in every frame in which something it reads has changed (the
// completed steps and dialogs, the board's visibility, the active board, the latest spawned items, a screen
// opening or closing, the quests, a game event's task, or only the idle seconds), it walks the authored steps
// of the active board in order, starting, cancelling and completing them. It implements the facade's
// complete and cancel slots and the any-action completion.
#pragma once

#include "items/data/EnumGameEventType.h"
#include "events/game-events/GameEventsFeature.h"
#include "framework/Event.h"
#include "items/data/EnumField.h"
#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tutorial::Logic {

class StartAndCompleteTutorialStepLogic : public framework::UpdateSystem, public ITutorialSteps {
public:
    using EnumTutorialStep = Data::EnumTutorialStep;
    using StepSettings = Settings::TutorialStepSettings;

    void CompleteStep(EnumTutorialStep step) override;
    void CancelStep() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // --- start of a game ---
    void RollbackInterruptedStep();
    void CompleteStepsAtGameStart();

    // --- a pass over the steps ---
    void RunPass(bool onlyIdleTimeChanged);
    bool TryStart(const StepSettings& record, bool onlyIdleTimeChanged);
    void CheckCancel(const StepSettings& record);
    void CheckComplete(const StepSettings& record);
    bool StartPredecessorDone(const StepSettings& record) const;

    void OnActionRegistered();

    // --- what the conditions read ---
    bool IsFieldVisible() const;
    bool EnergyPopupUp() const;
    bool DialogComplete(const std::string& dialogId) const;
    bool QuestComplete(const std::string& questId) const;
    int32_t CompleteDialogsCount() const;
    int32_t QuestsCount() const;
    double SecondsSinceStepChange() const;

    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<GameEvents::GameEventsFeature> _gameEvents{this};

    // --- the snapshot ---
    int32_t _completeTutorialStepsCount = 0;
    int32_t _completeDialogsCount = 0;
    Items::Data::EnumField _field = Items::Data::EnumField::None;
    Items::Logic::ItemsFeature::ItemViewsArray _lastSpawnedItems;
    bool _isFieldVisible = false;
    int32_t _secondsFromLastAction = 0;
    int32_t _questsCount = 0;
    GameEvents::Data::EnumGameEventType _eventWithChangedCompleteTasksCount = GameEvents::Data::EnumGameEventType::None;
    bool _activeViewsChanged = false;
    std::vector<std::shared_ptr<const Items::Data::ItemData>> _newItemsOnField;
    // The board's first spawn pass, which places the saved (or the start) items: none of them is new.
    Items::Logic::ItemsFeature::ItemViewsArray _gameStartSpawnedItems;
    bool _gameStartSpawnSeen = false;

    framework::Connection _onSetActive;
    framework::Connection _onActionRegistered;
    framework::Connection _onTaskComplete;
};

} // namespace Tutorial::Logic
