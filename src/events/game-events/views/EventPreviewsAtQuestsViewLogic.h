// The quests window's event previews: each preview shows while its event is in progress, with the event's
// time left and its earned stars towards the next ladder step (redrawn every frame), and the next step's
// item picture (redrawn when the event assigns its next step). Play closes the quests window and shows the
// event.
#pragma once

#include "events/game-events/GameEventsFeature.h"

#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace GameEvents::Views {

class EventPreviewAtQuestsViewRefs;

class EventPreviewsAtQuestsViewLogic : public framework::UpdateSystem {
public:
    EventPreviewsAtQuestsViewLogic();
    ~EventPreviewsAtQuestsViewLogic() override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // Puts the events' previews at the head of the quests window's list, once.
    void BuildPreviews();
    std::vector<EventPreviewAtQuestsViewRefs*> Previews() const;
    EventPreviewAtQuestsViewRefs* PreviewOf(const IGameEvent& gameEvent) const;
    void DrawPreview(const IGameEvent& gameEvent);
    void DrawNextReward(const IGameEvent& gameEvent, const Data::EventRewardPtr& nextReward);
    void PlayBtnClicked(const EventPreviewAtQuestsViewRefs& preview);

    framework::Inject<GameEventsFeature> _gameEvents{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Connection _onStateChanged;
    framework::Connection _onNextRewardSet;
};

} // namespace GameEvents::Views
