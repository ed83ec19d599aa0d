/*
 * Reacts to the tutorial's step events by preparing the quest tutorial and by locking or unlocking
 * the Christmas screen's back button. Awake subscribes to both events: a newly set step picks its
 * preparation in StepSet, and a completed step can only release the button. No step is remembered
 * here, since StepSet reads the current one from the tutorial.
 */
#include "events/xmas/XmasTutorialLogic.h"

#include "events/xmas/views/XmasTasksView.h"

#include "platform/ui/Button.h"

namespace Xmas {

using Tutorial::Data::EnumTutorialStep;

XmasTutorialLogic::XmasTutorialLogic() = default;
XmasTutorialLogic::~XmasTutorialLogic() = default;

void XmasTutorialLogic::OnAwake() {
    if (!_tutorial)
        return;
    _onStepSet = _tutorial->StepSetEvent().Subscribe([this] { StepSet(); });
    _onStepComplete = _tutorial->StepCompleteEvent().Subscribe([this](EnumTutorialStep step) { StepComplete(step); });
}

void XmasTutorialLogic::OnDestroyed() {
    _onStepSet.Disconnect();
    _onStepComplete.Disconnect();
}

void XmasTutorialLogic::StepSet() {
    if (!_tutorial || !_xmas)
        return;
    switch (_tutorial->CurrentStep()) {
    // The three board steps leave the back button as it is; they need nothing from the tasks
    // window.
    case EnumTutorialStep::Xmas1UseIce:
    case EnumTutorialStep::Xmas2MatchIces:
    case EnumTutorialStep::Xmas3MatchIces:
        return;
    case EnumTutorialStep::Xmas4OpenQuests:
        if (_questsTutorialLogic)
            _questsTutorialLogic->SetFeature(_xmas.Get());
        return;
    case EnumTutorialStep::Xmas5CompleteQuest:
        SetupQuestTutorialLogic();
        SetBackButtonEnabled(false);
        return;
    // Steps outside the Christmas ones release the button too, so the lock ends even when the
    // tutorial moves on without reporting step five complete.
    default:
        SetBackButtonEnabled(true);
        return;
    }
}

void XmasTutorialLogic::StepComplete(EnumTutorialStep step) {
    if (step == EnumTutorialStep::Xmas5CompleteQuest)
        SetBackButtonEnabled(true);
}

// The caller must have checked _xmas, which is used here without a test.
void XmasTutorialLogic::SetupQuestTutorialLogic() {
    // The cards are built at once, even while the window still waits in the queue, so that the quest tutorial
    // finds the first card's buttons.
    if (Views::XmasTasksView* window = _xmas->tasksView.Get())
        window->Rebuild(true);
    if (_questsTutorialLogic)
        _questsTutorialLogic->Setup(_xmas.Get());
}

void XmasTutorialLogic::SetBackButtonEnabled(bool enabled) {
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    if (platform::ui::Button* back = refs ? refs->backBtn.Get() : nullptr)
        back->SetEnabled(enabled);
}

} // namespace Xmas
