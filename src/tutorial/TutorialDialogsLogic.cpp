/*
 * Links dialog steps to the dialogs by polling: each update compares the current step and the
 * number of finished dialogs with the values kept from the update before. A new step of dialog
 * type shows its dialog, and a changed count completes the step if its dialog is among the
 * finished ones.
 */
#include "tutorial/TutorialDialogsLogic.h"

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStepType;

void TutorialDialogsLogic::OnStart() {
    if (_tutorial)
        _tutorialStep = _tutorial->currentStep;
}

void TutorialDialogsLogic::OnUpdate() {
    if (!_tutorial || !_dialogs)
        return;
    TutorialFeature& tutorial = *_tutorial;
    const std::vector<std::string>& done = _dialogs->completeDialogs;
    if (tutorial.currentStep != _tutorialStep)
        if (const Settings::TutorialStepSettings* record = tutorial.ToSettings(tutorial.currentStep);
            record && record->type == EnumTutorialStepType::Dialog)
            _dialogs->ShowDialog(record->dialogId, false);
    // Read after ShowDialog through a reference to the list, so a dialog finished during that call
    // would already be counted.
    const int32_t completeDialogs = static_cast<int32_t>(done.size());
    if (completeDialogs != _completeDialogsCount && tutorial.currentStepType == EnumTutorialStepType::Dialog)
        if (const Settings::TutorialStepSettings* record = tutorial.ToSettings(tutorial.currentStep);
            record && std::find(done.begin(), done.end(), record->dialogId) != done.end())
            tutorial.CompleteStep(record->step);
    _tutorialStep = tutorial.currentStep;
    _completeDialogsCount = completeDialogs;
}

} // namespace Tutorial::Logic
