/*
 * Ties a console command to the component's lifetime and, when it is run, completes the tutorial's
 * steps and returns a text with the result. The handler captures this, so the command has to be
 * unregistered before the component is gone.
 */
#include "tutorial/TutorialConsoleLogic.h"

#include "platform/core/Engine.h"

#include <fmt/format.h>

namespace Tutorial::Logic {

namespace {

constexpr const char* CompleteCommand = "complete_tutorial";

} // namespace

void TutorialConsoleLogic::OnAwake() {
    GetEngine().Console().Register(CompleteCommand, "Completes every tutorial step",
                                   [this](const std::string&) { return CompleteTutorial(); });
}

void TutorialConsoleLogic::OnDestroyed() {
    GetEngine().Console().Unregister(CompleteCommand);
}

std::string TutorialConsoleLogic::CompleteTutorial() {
    TutorialFeature* tutorial = _tutorial.Get();
    if (!tutorial)
        return "Tutorial is not running";
    // Counted before anything is completed, since afterwards the steps would no longer show as
    // open. With ten records of which four are complete, the reply says 6.
    int completed = 0;
    for (const Settings::TutorialStepSettings& record : tutorial->settings.steps)
        completed += tutorial->IsComplete(record.step) ? 0 : 1;
    // The running step first, so that its hint ends as on any completion; then every other one.
    tutorial->CompleteStep(tutorial->currentStep);
    if (tutorial->IsStepRunning())
        tutorial->CancelStep();
    for (const Settings::TutorialStepSettings& record : tutorial->settings.steps)
        tutorial->CompleteStep(record.step);
    return fmt::format("{0} tutorial steps were completed", completed);
}

} // namespace Tutorial::Logic
