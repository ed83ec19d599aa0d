// What the tutorial keeps in the saved game: the completed steps and the step running at the save.
#pragma once

#include "items/tutorial/EnumTutorialStep.h"
#include "items/tutorial/EnumTutorialStepType.h"

#include <vector>

namespace Tutorial::Data {

struct TutorialStoredData {
    std::vector<EnumTutorialStep> completeSteps;
    EnumTutorialStep currentStep = EnumTutorialStep::None;
    EnumTutorialStepType currentStepType = EnumTutorialStepType::None;

    template <class V> void Fields(V& v) {
        v("completeSteps", completeSteps);
        v("currentStep", currentStep);
        v("currentStepType", currentStepType);
    }
};

} // namespace Tutorial::Data
