// What a game event asks of the quest hints (implemented by the tutorial's quest hint logic, found by
// injection): to point them at the event's own quest list instead of the main one.
#pragma once

#include "meta/quests/IFeatureWithTutorialQuest.h"

namespace Tutorial {

class IQuestsTutorial {
public:
    // Watches the feature's three buttons instead of the current feature's.
    virtual void Setup(IFeatureWithTutorialQuest* feature) = 0;
    // Makes the feature current and watches only its open button; the previous feature's buttons stay watched.
    virtual void SetFeature(IFeatureWithTutorialQuest* feature) = 0;

protected:
    ~IQuestsTutorial() = default;
};

} // namespace Tutorial
