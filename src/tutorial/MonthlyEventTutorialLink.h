// The tutorial's side of the monthly event: answers IMonthlyEventTutorial with the tutorial's completed
// steps and its running step. CompleteQuest2 gates the event's start, or CompleteQuest1 when the authored
// tutorial teaches only the first quest; MonthlyEventCollectItem is the collect hint's step.
#pragma once

#include "events/monthly-event/IMonthlyEventTutorial.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial {

class MonthlyEventTutorialLink : public framework::SingleBehaviour, public MonthlyEvent::IMonthlyEventTutorial {
public:
    bool IsFirstQuestsTutorialDone() const override;
    bool IsCollectHintCompleted() const override;
    void ForgetCollectHint() override;
    void StartCollectHint() override;
    bool IsCollectHintRunning() const override;
    void CompleteCollectHint() override;

private:
    framework::Inject<TutorialFeature> _tutorial{this};
};

} // namespace Tutorial
