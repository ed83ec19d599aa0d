// Dialog steps: when a step of type Dialog becomes the running step its dialog is asked for, and the step
// completes once that dialog is among the completed dialogs.
#pragma once

#include "meta/dialogs/DialogsFeature.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>

namespace Tutorial::Logic {

class TutorialDialogsLogic : public framework::UpdateSystem {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};

    Data::EnumTutorialStep _tutorialStep = Data::EnumTutorialStep::None;
    int32_t _completeDialogsCount = 0;
};

} // namespace Tutorial::Logic
