// The tutorial's facade: its settings, the scene records of its hints and pop-ups, its state (the running
// step and type, the ones before, when the step was set, the completed steps, what the hint points at and
// the idle seconds) and its events. Completing and cancelling a step is asked of ITutorialSteps (the step
// engine, found by injection); with none on the scene each such call logs once and does nothing. Other
// features read the state fields directly and change steps only through SetStep, CompleteStep and CancelStep.
#pragma once

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "items/tutorial/EnumTutorialStep.h"
#include "items/tutorial/EnumTutorialStepType.h"
#include "items/tutorial/ITutorialState.h"
#include "tutorial/ITutorialSteps.h"
#include "tutorial/TutorialResults.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialStepSettings.h"
#include "tutorial/TutorialViewRefs.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Tutorial {

class TutorialFeature : public framework::SingleBehaviour, public ITutorialState {
public:
    using EnumTutorialStep = Data::EnumTutorialStep;
    using EnumTutorialStepType = Data::EnumTutorialStepType;
    using StepSettings = Settings::TutorialStepSettings;

    // --- events ---
    // Once, at the end of the engine's start-of-game pass.
    framework::Event<> OnInitialized;
    framework::Event<> OnStepSet;
    // With the new running type: on SetStep, completion or cancellation of the running step, and after load.
    framework::Event<EnumTutorialStepType> OnStepTypeChange;
    framework::Event<EnumTutorialStep> OnStepComplete;
    framework::Event<const StepSettings&, Data::CustomCodeConditionResult&> OnCustomCodeConditionStep;
    framework::Event<const StepSettings&, Data::FindFreeCellsResult&> OnFindFreeCellsForStep;
    framework::Event<const StepSettings&, Data::FindItemsResult&> OnFindItemsForStep;
    // The player touched or released the screen.
    framework::Event<> OnActionRegistered;
    // A hint asks for the hand that drags from source to destination (played by the hint logic).
    framework::Event<Refs::HandTutorialRefs&, platform::Vector2, platform::Vector2> OnShowMatchHandAnimation;

    // --- settings and scene records ---
    Settings::TutorialSettings settings;
    platform::Ref<Refs::PlayerLevelRequiredPopupRefs> playerLevelRequiredPopup;
    platform::Ref<Refs::TutorialHandMatchViewRefs> handMatchView;
    platform::Ref<Refs::TutorialHandUseViewRefs> handUseView;
    platform::Ref<Refs::MatchWithLockedItemFirstPopupRefs> matchWithLockedItemFirstPopup;
    platform::Ref<Refs::EnergyRequiredPopupRefs> energyRequiredPopup;
    platform::Ref<Refs::ItemWasOpenedPopupRefs> itemWasOpenedPopup;
    platform::Ref<Refs::DragItemsToMortarPopupRefs> dragItemsToMortarPopup;
    platform::Ref<Refs::ApplesCoverRefs> applesCover;
    platform::Ref<Refs::BeansCoverRefs> beansCover;
    platform::Ref<Refs::TutorialCoverRefs> hintClaimLottary;
    platform::Ref<Refs::DragToStorageCoverRefs> dragToStorageCover;
    platform::Ref<Refs::TutorialCoverRefs> hintOpenStorage;
    platform::Ref<Refs::BuyBakeryStoveHintViewRefs> buyBakeryStoveHintView;
    platform::Ref<Refs::SolitaireTutorialRefs> solitaire;

    // --- state ---
    EnumTutorialStep currentStep = EnumTutorialStep::None;
    EnumTutorialStep prevStep = EnumTutorialStep::None;
    EnumTutorialStepType currentStepType = EnumTutorialStepType::None;
    EnumTutorialStepType prevStepType = EnumTutorialStepType::None;
    // Device-local ticks of the last SetStep.
    int64_t currentStepChangeTime = 0;
    std::set<EnumTutorialStep> completeSteps;
    // What the running step's hint points at: filled by the start check, cleared on completion.
    std::vector<Items::Refs::ItemRefs*> itemsForHint;
    // The items the apple, bean, inventory and mortar hints point at; other features read them. Each is
    // cleared by its hint when the item leaves the board.
    Items::Refs::ItemRefs* apple = nullptr;
    Items::Refs::ItemRefs* bean = nullptr;
    Items::Refs::ItemRefs* itemForDragToStorage = nullptr;
    Items::Refs::ItemRefs* mortar = nullptr;
    // Whole seconds since the player last touched or released the screen.
    int32_t secondsFromLastAction = 0;
    // Set by the dungeon's open button; the pop-up logic shows the event-level pop-up once and clears it.
    bool needShowPlayerLevelRequiredForEvent = false;
    // Filled once from settings.steps (BuildStepLookup); points into settings.steps.
    std::map<EnumTutorialStep, const StepSettings*> StepToSettingsDictionary;

    // --- operations ---
    // Makes step the running one (the caller decides whether another may be replaced) and raises OnStepSet,
    // then OnStepTypeChange.
    void SetStep(EnumTutorialStep step, EnumTutorialStepType type);
    // Completes a step through the engine.
    void CompleteStep(EnumTutorialStep step);
    // Cancels the running step through the engine.
    void CancelStep();
    // The step's settings; none for None, for a step without a record and before BuildStepLookup.
    const StepSettings* ToSettings(EnumTutorialStep step) const;
    void RiseChangeStepTypeEvent();
    // Raises OnShowMatchHandAnimation.
    void ShowMatchHandAnimation(Refs::HandTutorialRefs& hand, platform::Vector2 source, platform::Vector2 destination);
    // A step or a step type is set: other features hold back (the back key, the start-up pop-ups).
    bool IsStepRunning() const;
    bool IsComplete(EnumTutorialStep step) const override { return completeSteps.count(step) > 0; }
    // What the features below the tutorial read through ITutorialState.
    EnumTutorialStep CurrentStep() const override { return currentStep; }
    EnumTutorialStepType CurrentStepType() const override { return currentStepType; }
    EnumTutorialStepType PrevStepType() const override { return prevStepType; }
    std::vector<Items::Data::ItemTypeAndLevel> CurrentStepItemsToMatch() const override;
    std::optional<bool> IsEnergyRequiredPopupShown() const override;
    framework::Event<>& StepSetEvent() override { return OnStepSet; }
    framework::Event<EnumTutorialStep>& StepCompleteEvent() override { return OnStepComplete; }
    // Fills StepToSettingsDictionary from settings.steps.
    void BuildStepLookup();

private:
    framework::Inject<ITutorialSteps> _steps{this};
    framework::MissingImplementation _missing{"TutorialFeature"};
};

} // namespace Tutorial
