/*
 * Passes the bakery's calls on to the injected tutorial, with steps and types as plain int32_t;
 * without a tutorial the answers are false or 0.
 */
#include "tutorial/BakeryTutorialProgress.h"

namespace Tutorial::Logic {

bool BakeryTutorialProgress::IsStepComplete(int32_t step) const {
    return _tutorial && _tutorial->IsComplete(static_cast<Data::EnumTutorialStep>(step));
}

int32_t BakeryTutorialProgress::CompleteStepsCount() const {
    return _tutorial ? static_cast<int32_t>(_tutorial->completeSteps.size()) : 0;
}

int32_t BakeryTutorialProgress::CurrentStepType() const {
    return _tutorial ? static_cast<int32_t>(_tutorial->currentStepType) : 0;
}

void BakeryTutorialProgress::WatchBakeryOrderButtons() {
    // Both must be present, since Setup is given the bakery itself.
    if (_questsTutorial && _bakery)
        _questsTutorial->Setup(_bakery.Get());
}

} // namespace Tutorial::Logic
