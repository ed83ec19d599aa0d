/*
 * Runs two linked steps, opening the upgrade screen and buying an upgrade, each with its hint
 * screen and a raised button. The chain starts either when the dialog's step completes or when the
 * player enters the astronomy board with that dialog already read. Opening the upgrade screen
 * moves it to the second step, and a completed upgrade ends it. IsFinished guards these
 * transitions, so later events change nothing.
 */
#include "tutorial/TutorialAstronomyUpgradeLogic.h"

#include "common/DelayedCallUtil.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Views::Data::EnumView;

namespace {
constexpr const char* UpgradeDialogId = "a-06";
} // namespace

void TutorialAstronomyUpgradeLogic::OnAwake() {
    if (_tutorial)
        _onStepComplete = _tutorial->OnStepComplete.Subscribe([this](EnumTutorialStep step) { StepComplete(step); });
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe(
            [this](EnumView view, bool isActive) { CompleteOpenUpgradesStep(view, isActive); });
    if (_astronomy)
        _onUpgradeCompleted = _astronomy->OnUpgradeCompleted.Subscribe(
            [this](const Astronomy::Data::AstronomyUpgradeData&) { CompleteMakeUpgradeStep(); });
    if (_items)
        _onFieldChanged = _items->OnFieldChanged.Subscribe(
            [this](Items::Data::EnumField, Items::Data::EnumField current) { FieldChanged(current); });
}

void TutorialAstronomyUpgradeLogic::OnDestroyed() {
    _onStepComplete.Disconnect();
    _onSetActive.Disconnect();
    _onUpgradeCompleted.Disconnect();
    _onFieldChanged.Disconnect();
}

// Narrows the tutorial's step types to what the astronomy rules distinguish. Both upgrade steps
// report Upgrade, any type not listed reports Other, and a missing tutorial reports None.
Astronomy::AstronomyTutorialStep TutorialAstronomyUpgradeLogic::CurrentStep() const {
    using Astronomy::AstronomyTutorialStep;
    switch (_tutorial ? _tutorial->currentStepType : EnumTutorialStepType::None) {
    case EnumTutorialStepType::None:
        return AstronomyTutorialStep::None;
    case EnumTutorialStepType::Use:
        return AstronomyTutorialStep::Use;
    case EnumTutorialStepType::OpenAstronomyUpgrades:
    case EnumTutorialStepType::MakeAstronomyUpgrade:
        return AstronomyTutorialStep::Upgrade;
    default:
        return AstronomyTutorialStep::Other;
    }
}

// A missing tutorial counts as finished, so code that gets past this check can use _tutorial
// directly.
bool TutorialAstronomyUpgradeLogic::IsFinished() const {
    return !_tutorial || _tutorial->IsComplete(EnumTutorialStep::MakeAstronomyUpgrade);
}

void TutorialAstronomyUpgradeLogic::StepComplete(EnumTutorialStep step) {
    if (step == EnumTutorialStep::AstronomyDialog06 && !IsFinished())
        StartOpenUpgradesStep();
}

// Resumes an unfinished chain from the opening step, even if the player had already reached the
// purchase step.
void TutorialAstronomyUpgradeLogic::FieldChanged(Items::Data::EnumField currentField) {
    if (currentField != Items::Data::EnumField::Astronomy || IsFinished() || !_dialogs)
        return;
    const auto& done = _dialogs->completeDialogs;
    if (std::find(done.begin(), done.end(), UpgradeDialogId) != done.end())
        StartOpenUpgradesStep();
}

void TutorialAstronomyUpgradeLogic::SetOpenButtonRaised(bool raised) {
    if (_astronomy && _astronomy->view && _astronomy->view->openUpgradesBtn &&
        _astronomy->view->openUpgradesBtn->canvas)
        _astronomy->view->openUpgradesBtn->canvas->overrideSorting = raised;
}

// The button and the list are handled separately: with no entries the scroll is still held or
// released. Each hold needs a matching release, or the list stays unable to scroll.
void TutorialAstronomyUpgradeLogic::HoldFirstUpgrade(bool hold) {
    Astronomy::AstronomyUpgradesViewRefs* upgrades = _astronomy ? _astronomy->upgradesView.Get() : nullptr;
    if (!upgrades)
        return;
    if (!upgrades->upgradesViews.empty() && upgrades->upgradesViews[0] && upgrades->upgradesViews[0]->purchaseButton &&
        upgrades->upgradesViews[0]->purchaseButton->canvas)
        upgrades->upgradesViews[0]->purchaseButton->canvas->overrideSorting = hold;
    if (upgrades->scroll)
        upgrades->scroll->vertical = !hold;
}

// Callers test IsFinished first, which also proves that _tutorial is there.
void TutorialAstronomyUpgradeLogic::StartOpenUpgradesStep() {
    _tutorial->SetStep(EnumTutorialStep::OpenAstronomyUpgrades, EnumTutorialStepType::OpenAstronomyUpgrades);
    if (_views)
        _views->SetActive(EnumView::OpenAstronomyUpgradesHint, true);
    SetOpenButtonRaised(true);
}

// Subscribed through _views, so the view feature is present here without a check. The first hint
// is taken down before the second step is set, leaving one hint screen shown at a time.
void TutorialAstronomyUpgradeLogic::CompleteOpenUpgradesStep(EnumView view, bool isActive) {
    if (view != EnumView::AstronomyUpgrade || !isActive || IsFinished())
        return;
    _tutorial->CompleteStep(EnumTutorialStep::OpenAstronomyUpgrades);
    _views->SetActive(EnumView::OpenAstronomyUpgradesHint, false);
    SetOpenButtonRaised(false);
    _tutorial->SetStep(EnumTutorialStep::MakeAstronomyUpgrade, EnumTutorialStepType::MakeAstronomyUpgrade);
    _views->SetActive(EnumView::MakeAstronomyUpgradeHint, true);
    // The entries are laid out in the frame the screen opens.
    Common::DelayedCallUtil::SkipFrame(*this, [this] {
        // An upgrade may complete during the skipped frame. Holding the list after that would
        // leave it locked, since CompleteMakeUpgradeStep would already have released it.
        if (!IsFinished())
            HoldFirstUpgrade(true);
    });
}

void TutorialAstronomyUpgradeLogic::CompleteMakeUpgradeStep() {
    if (IsFinished())
        return;
    // Completing the step makes IsFinished true, so later upgrades return early and a hold still
    // waiting for its frame is dropped.
    _tutorial->CompleteStep(EnumTutorialStep::MakeAstronomyUpgrade);
    if (_views)
        _views->SetActive(EnumView::MakeAstronomyUpgradeHint, false);
    HoldFirstUpgrade(false);
}

} // namespace Tutorial::Logic
