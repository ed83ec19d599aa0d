/*
 * Drives two steps in a row, each with its own cover. OnUpdate detects the pop-up closing, starts
 * the claim step, moves to the gift step when the lottery window is active, and completes that one
 * after a play. The covers follow the current step through FollowStep, and the pop-up's state is
 * stored last for the next update to compare with.
 */
#include "tutorial/EnergyLotteryTutorialLogic.h"

#include "views/View.h"
#include "views/ViewRefs.h"

#include "platform/ui/Canvas.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Views::Data::EnumView;

void EnergyLotteryTutorialLogic::OnStart() {
    if (!_tutorial)
        return;
    // A lottery step saved while it ran does not come back: the window it points into is gone. Both the step
    // and its type are cleared, so that nothing stays gated by a type without a step.
    if (_tutorial->currentStep == EnumTutorialStep::ClaimEnergyLottery ||
        _tutorial->currentStep == EnumTutorialStep::TakeEnergyLotteryGift)
        _tutorial->CancelStep();
}

// Reads _tutorial without a test, so callers must check it first.
bool EnergyLotteryTutorialLogic::EnergyRequiredPopupIsActive() const {
    const Refs::EnergyRequiredPopupRefs* popup = _tutorial->energyRequiredPopup.Get();
    return popup && popup->view && popup->view->isActive;
}

void EnergyLotteryTutorialLogic::FollowStep(Refs::TutorialCoverRefs& hint, EnumTutorialStep step,
                                            bool openGetMoreEnergy) {
    // hint.isActive remembers what was last applied, so views and sorting change just once per
    // start or end of the step, and GetMoreEnergy is not reopened on each update.
    const bool running = _tutorial->currentStep == step;
    if (running && !hint.isActive) {
        hint.isActive = true;
        if (hint.view)
            hint.view->Show();
        if (hint.canvas)
            hint.canvas->overrideSorting = true;
        if (openGetMoreEnergy && _views)
            _views->SetActive(EnumView::GetMoreEnergy, true);
    } else if (!running && hint.isActive) {
        hint.isActive = false;
        if (hint.view)
            hint.view->Hide();
        if (hint.canvas)
            hint.canvas->overrideSorting = false;
    }
}

void EnergyLotteryTutorialLogic::OnUpdate() {
    if (!_tutorial || !_energy || !_views)
        return;
    TutorialFeature& tutorial = *_tutorial;
    const bool popupActive = EnergyRequiredPopupIsActive();
    // Without a shop the lottery hint is allowed.
    const bool lotteryInsteadOfStarterPack = !_shop || !_shop->settings.showStarterPackInsteadOfLottery;
    // The closing is seen as active on the last update and inactive on this one; a pop-up that was
    // never open does not start the step.
    if (lotteryInsteadOfStarterPack && tutorial.currentStep != EnumTutorialStep::ClaimEnergyLottery &&
        !tutorial.IsComplete(EnumTutorialStep::TakeEnergyLotteryGift) && _energyRequiredPopupIsActive && !popupActive &&
        _energy->lotteryPlayedCount < 1)
        tutorial.SetStep(EnumTutorialStep::ClaimEnergyLottery, EnumTutorialStepType::ClaimEnergyLottery);
    if (Refs::TutorialCoverRefs* claim = tutorial.hintClaimLottary.Get())
        FollowStep(*claim, EnumTutorialStep::ClaimEnergyLottery, true);
    // This comes after the claim cover was followed, so that cover is hidden on the next update,
    // while the gift cover below already appears on this one.
    if (tutorial.currentStep == EnumTutorialStep::ClaimEnergyLottery && _views->IsActive(EnumView::Lottery))
        tutorial.SetStep(EnumTutorialStep::TakeEnergyLotteryGift, EnumTutorialStepType::TakeEnergyLotteryGift);
    if (Refs::TutorialCoverRefs* gift = hintView.Get())
        FollowStep(*gift, EnumTutorialStep::TakeEnergyLotteryGift, false);
    CompleteEnergyLotteryGiftStep();
    // Without the pop-up's refs the last stored state is kept, not overwritten with false.
    if (tutorial.energyRequiredPopup)
        _energyRequiredPopupIsActive = popupActive;
}

// Public, so it can be called outside OnUpdate and tests its own pointers. Any other step type
// makes it do nothing.
void EnergyLotteryTutorialLogic::CompleteEnergyLotteryGiftStep() {
    if (_tutorial && _energy && _tutorial->currentStepType == EnumTutorialStepType::TakeEnergyLotteryGift &&
        _energy->lotteryWasPlayedAtLastViewOpen)
        _tutorial->CompleteStep(EnumTutorialStep::TakeEnergyLotteryGift);
}

} // namespace Tutorial::Logic
