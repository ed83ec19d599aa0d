/*
 * Reads and changes the tutorial's own state and keeps none here, so an answer follows the
 * completed steps and the running step at the moment of the call. Without a tutorial the questions
 * answer false and the commands do nothing.
 */
#include "tutorial/MonthlyEventTutorialLink.h"

#include "items/tutorial/EnumTutorialStep.h"
#include "items/tutorial/EnumTutorialStepType.h"

#include <algorithm>

namespace Tutorial {

using Data::EnumTutorialStep;

bool MonthlyEventTutorialLink::IsFirstQuestsTutorialDone() const {
    if (!_tutorial)
        return false;
    // Our first-game tutorial may teach one quest only; then its step is the last of the quests' steps.
    const auto& steps = _tutorial->settings.steps;
    // Looks at the authored steps, not at progress. If they include CompleteQuest2, finishing
    // CompleteQuest1 alone still gives false; if they do not, CompleteQuest1 is enough.
    const bool hasSecond = std::any_of(steps.begin(), steps.end(), [](const Settings::TutorialStepSettings& step) {
        return step.step == EnumTutorialStep::CompleteQuest2;
    });
    return _tutorial->completeSteps.contains(hasSecond ? EnumTutorialStep::CompleteQuest2
                                                       : EnumTutorialStep::CompleteQuest1);
}

bool MonthlyEventTutorialLink::IsCollectHintCompleted() const {
    return _tutorial && _tutorial->completeSteps.contains(EnumTutorialStep::MonthlyEventCollectItem);
}

// Removes only the record of completion, after which IsCollectHintCompleted answers false again. A
// running step is not touched.
void MonthlyEventTutorialLink::ForgetCollectHint() {
    if (_tutorial)
        _tutorial->completeSteps.erase(EnumTutorialStep::MonthlyEventCollectItem);
}

void MonthlyEventTutorialLink::StartCollectHint() {
    if (_tutorial)
        _tutorial->SetStep(EnumTutorialStep::MonthlyEventCollectItem,
                           Data::EnumTutorialStepType::MonthlyEventCollectItem);
}

bool MonthlyEventTutorialLink::IsCollectHintRunning() const {
    return _tutorial && _tutorial->currentStep == EnumTutorialStep::MonthlyEventCollectItem;
}

void MonthlyEventTutorialLink::CompleteCollectHint() {
    if (_tutorial)
        _tutorial->CompleteStep(EnumTutorialStep::MonthlyEventCollectItem);
}

} // namespace Tutorial
