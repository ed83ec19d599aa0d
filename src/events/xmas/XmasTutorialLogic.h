// Hooks the last two Christmas tutorial steps to the event's tasks window: "open the tasks" points the quest
// tutorial at the screen's Tasks button, "complete the task" at the window's first card (built at once), and
// locks the screen's back button until that step is done.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "meta/quests/IQuestsTutorial.h"
#include "items/tutorial/ITutorialState.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Xmas {

class XmasTutorialLogic : public framework::SingleBehaviour {
public:
    XmasTutorialLogic();
    ~XmasTutorialLogic() override;

    void StepSet();
    void StepComplete(Tutorial::Data::EnumTutorialStep step);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    // Builds the tasks window's cards and points the quest tutorial at the first one.
    void SetupQuestTutorialLogic();
    void SetBackButtonEnabled(bool enabled);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<Tutorial::IQuestsTutorial> _questsTutorialLogic{this};
    framework::Connection _onStepSet;
    framework::Connection _onStepComplete;
};

} // namespace Xmas
