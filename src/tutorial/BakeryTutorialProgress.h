// Answers the bakery's questions about the tutorial (Bakery::ITutorialProgress) from the tutorial's facade:
// the bakery's dragons wake and its shop unlocks by the tutorial's steps.
#pragma once

#include "events/bakery/ITutorialProgress.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial::Logic {

class BakeryTutorialProgress : public framework::SingleBehaviour, public Bakery::ITutorialProgress {
public:
    bool IsStepComplete(int32_t step) const override;
    int32_t CompleteStepsCount() const override;
    int32_t CurrentStepType() const override;

private:
    framework::Inject<TutorialFeature> _tutorial{this};
};

} // namespace Tutorial::Logic
