// The step engine as the tutorial's facade hands its step changes on (implemented by
// StartAndCompleteTutorialStepLogic, found by injection).
#pragma once

#include "items/tutorial/EnumTutorialStep.h"

namespace Tutorial {

class ITutorialSteps {
public:
    // Ends the step when it is the running one, and adds it to the completed steps (announced once).
    virtual void CompleteStep(Data::EnumTutorialStep step) = 0;
    // Ends the running step without completing it.
    virtual void CancelStep() = 0;

protected:
    ~ITutorialSteps() = default;
};

} // namespace Tutorial
