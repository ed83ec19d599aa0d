#include "tutorial/TutorialFeature.h"

namespace Tutorial {

const Settings::TutorialStepSettings* TutorialFeature::ToSettings(Data::EnumTutorialStep step) const {
    for (const Settings::TutorialStepSettings& settings : steps)
        if (settings.step == step)
            return &settings;
    return nullptr;
}

} // namespace Tutorial
