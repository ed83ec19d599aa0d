// "quest_action" for each change of a story quest (a quest handed out sends nothing): its id, its new state,
// who gives it, its type, its reward ("exp_" + experience, then "/" + each reward item) and what it asks for.
// The bakery's orders and the astronomy's tasks report the same event from their own folders.
#pragma once

#include "services/analytics/AnalyticsFeature.h"

#include "meta/quests/QuestsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Analytics {

class QuestsAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void OnQuestChanged(const Quests::Data::QuestData& quest);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onQuestChanged;
};

} // namespace Analytics
