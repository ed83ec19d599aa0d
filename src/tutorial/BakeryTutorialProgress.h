// Answers the bakery's questions about the tutorial (Bakery::ITutorialProgress) from the tutorial's facade:
// the bakery's dragons wake and its shop unlocks by the tutorial's steps. It also points the quest hints at the
// bakery's order buttons when the bakery asks (Bakery::IBakeryQuestsTutorial), before its board is shown.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/IBakeryQuestsTutorial.h"
#include "events/bakery/ITutorialProgress.h"
#include "tutorial/QuestsTutorialLogic.h"
#include "tutorial/TutorialFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Tutorial::Logic {

class BakeryTutorialProgress : public framework::SingleBehaviour,
                               public Bakery::ITutorialProgress,
                               public Bakery::IBakeryQuestsTutorial {
public:
    bool IsStepComplete(int32_t step) const override;
    int32_t CompleteStepsCount() const override;
    int32_t CurrentStepType() const override;
    void WatchBakeryOrderButtons() override;

private:
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<QuestsTutorialLogic> _questsTutorial{this};
    framework::Inject<Bakery::BakeryFeature> _bakery{this};
};

} // namespace Tutorial::Logic
