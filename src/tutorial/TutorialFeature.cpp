/*
 * Holds the tutorial's running state and announces changes to it, while completing and cancelling
 * are handed to the injected ITutorialSteps. SetStep writes its fields before raising an event, so
 * a listener already reads the new step and the one it replaced. Step settings come from a map of
 * pointers into settings.steps. Until BuildStepLookup fills it, ToSettings returns null and
 * CurrentStepItemsToMatch an empty list.
 */
#include "tutorial/TutorialFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "views/ViewRefs.h"

namespace Tutorial {

void TutorialFeature::SetStep(EnumTutorialStep step, EnumTutorialStepType type) {
    // The old pair is copied before it is overwritten; setting the same step twice therefore makes
    // prevStep equal currentStep.
    prevStep = currentStep;
    prevStepType = currentStepType;
    currentStep = step;
    currentStepType = type;
    currentStepChangeTime = GetEngine().Clock().LocalNowTicks();
    OnStepSet.Invoke();
    OnStepTypeChange.Invoke(currentStepType);
}

void TutorialFeature::CompleteStep(EnumTutorialStep step) {
    if (ITutorialSteps* steps = _missing.Find(_steps, "CompleteStep", "ITutorialSteps", this))
        steps->CompleteStep(step);
}

void TutorialFeature::CancelStep() {
    if (ITutorialSteps* steps = _missing.Find(_steps, "CancelStep", "ITutorialSteps", this))
        steps->CancelStep();
}

const Settings::TutorialStepSettings* TutorialFeature::ToSettings(EnumTutorialStep step) const {
    if (step == EnumTutorialStep::None)
        return nullptr;
    const auto found = StepToSettingsDictionary.find(step);
    return found == StepToSettingsDictionary.end() ? nullptr : found->second;
}

std::vector<Items::Data::ItemTypeAndLevel> TutorialFeature::CurrentStepItemsToMatch() const {
    const StepSettings* step = ToSettings(currentStep);
    return step ? step->itemsToMatch : std::vector<Items::Data::ItemTypeAndLevel>{};
}

std::optional<bool> TutorialFeature::IsEnergyRequiredPopupShown() const {
    const Refs::EnergyRequiredPopupRefs* popup = energyRequiredPopup.Get();
    // No value means the pop-up's record is absent; a record whose view is absent or inactive
    // gives false.
    if (!popup)
        return std::nullopt;
    const ::Views::ViewRefs* screen = popup->view.Get();
    return screen && screen->isActive;
}

void TutorialFeature::RiseChangeStepTypeEvent() {
    OnStepTypeChange.Invoke(currentStepType);
}

void TutorialFeature::ShowMatchHandAnimation(Refs::HandTutorialRefs& hand, platform::Vector2 source,
                                             platform::Vector2 destination) {
    OnShowMatchHandAnimation.Invoke(hand, source, destination);
}

bool TutorialFeature::IsStepRunning() const {
    return currentStep != EnumTutorialStep::None || currentStepType != EnumTutorialStepType::None;
}

void TutorialFeature::BuildStepLookup() {
    StepToSettingsDictionary.clear();
    // The map keeps addresses of vector elements, so it must be rebuilt after settings.steps is
    // replaced or grows.
    for (const StepSettings& record : settings.steps)
        StepToSettingsDictionary.emplace(record.step, &record);
}

} // namespace Tutorial
