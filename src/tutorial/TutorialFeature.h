// The tutorial's facade, as far as the game has it: the step running now and its kind (None when no step
// runs). The tutorial is not in the game yet, so no step ever runs.
#pragma once

#include "tutorial/EnumTutorialStep.h"
#include "tutorial/EnumTutorialStepType.h"

#include "framework/SingleBehaviour.h"

namespace Tutorial {

class TutorialFeature : public framework::SingleBehaviour {
public:
    Data::EnumTutorialStep currentStep = Data::EnumTutorialStep::None;
    Data::EnumTutorialStepType currentStepType = Data::EnumTutorialStepType::None;
};

} // namespace Tutorial
