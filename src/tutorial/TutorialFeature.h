// The tutorial as the board sees it: the step running now, its type, and the settings of a step. The
// tutorial's own logic sets the running step; until it is in the game no step runs.
#pragma once

#include "tutorial/EnumTutorialStep.h"
#include "tutorial/EnumTutorialStepType.h"
#include "tutorial/TutorialStepSettings.h"

#include "framework/SingleBehaviour.h"

#include <vector>

namespace Tutorial {

class TutorialFeature : public framework::SingleBehaviour {
public:
    Data::EnumTutorialStep currentStep = Data::EnumTutorialStep::None;
    Data::EnumTutorialStepType currentStepType = Data::EnumTutorialStepType::None;
    // Every authored step.
    std::vector<Settings::TutorialStepSettings> steps;

    // The settings of a step, or none when it has none.
    const Settings::TutorialStepSettings* ToSettings(Data::EnumTutorialStep step) const;
};

} // namespace Tutorial
