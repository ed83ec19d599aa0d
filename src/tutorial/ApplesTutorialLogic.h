// The apple hint: when an opened apple of the chain's highest level lies on the main board and no step runs,
// it starts ConsumeApple and points the apples cover's hand at that apple. Any item eaten for experience
// completes the step, whichever step runs.
#pragma once

#include "tutorial/ConsumeItemHint.h"

#include "framework/Event.h"
#include "resources/experience/ExperienceFeature.h"

namespace Tutorial::Logic {

class ApplesTutorialLogic : public ConsumeItemHintLogic {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    Cover CoverOf(Refs::ApplesCoverRefs& refs) const;
    void ExperienceChanged(const Experience::Data::ExperienceTransaction& transaction);

    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Connection _onExperienceChanged;
};

} // namespace Tutorial::Logic
