// What the monthly event asks of the tutorial, which lies above it: whether the first quests' steps are done
// (no event starts before), and the collect hint's step, which every new event shows once again. The tutorial
// implements it (Tutorial::MonthlyEventTutorialLink); without it no event starts and no hint is shown.
#pragma once

namespace MonthlyEvent {

class IMonthlyEventTutorial {
public:
    // The step that completes the second quest is among the completed steps.
    virtual bool IsFirstQuestsTutorialDone() const = 0;
    virtual bool IsCollectHintCompleted() const = 0;
    // Takes the collect hint's step out of the completed steps.
    virtual void ForgetCollectHint() = 0;
    // Makes the collect hint's step the running one.
    virtual void StartCollectHint() = 0;
    virtual bool IsCollectHintRunning() const = 0;
    virtual void CompleteCollectHint() = 0;

protected:
    ~IMonthlyEventTutorial() = default;
};

} // namespace MonthlyEvent
