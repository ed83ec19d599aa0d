// The tutorial's facade, as far as the board reads it: the step that runs and its type (None while no step
// runs). The step engine that sets them comes with the tutorial itself.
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
