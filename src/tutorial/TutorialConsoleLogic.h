// The tutorial's developer command: "complete_tutorial" marks every authored step complete and ends the
// running one, so that a developer (or a scripted run about something else) starts on a board without the
// tutorial. It grants nothing (no items, currency or rewards), so it is not limited to developer mode. The
// command is registered while the component lives; its handler holds it.
#pragma once

#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>

namespace Tutorial::Logic {

class TutorialConsoleLogic : public framework::SingleBehaviour {
public:
    std::string CompleteTutorial();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<TutorialFeature> _tutorial{this};
};

} // namespace Tutorial::Logic
