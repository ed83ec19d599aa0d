// The registry behind GameEventsFeature. It takes every event component of the scene by injection (in
// registration order), subscribes to each event's four notifications when it wakes and re-raises them on the
// facade, and keeps the list of events in progress: an event enters when it reports InProgress and leaves
// when it reports anything else, so the list is a set in order of entry. Once the save has loaded it replays
// every event's state silently, which is how an event already in progress at start-up is known as such.
#pragma once

#include "events/game-events/GameEvent.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/game-events/IGameEvent.h"

#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/InjectList.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace GameEvents {

class GameEventsBaseLogic : public framework::SingleBehaviour, public IGameEventsRegistry {
public:
    GameEventsBaseLogic();
    ~GameEventsBaseLogic() override;

    std::vector<IGameEvent*> Events() const override;
    const std::vector<GameEvent>& ActiveEvents() const override { return _activeEvents; }
    std::pair<bool, Data::EnumGameEventType> IsAnyEventActiveOrPending() const override;
    std::pair<bool, Data::EnumGameEventType> IsAnyEventActive() const override;
    IGameEvent* GetLastCompletedEvent() const override;
    IGameEvent* GetEvent(Data::EnumGameEventType type) const override;

    // The events of a scene assembled by code rather than found by injection; subscribes to them as waking
    // does (the previous ones are let go).
    void SetEvents(const std::vector<IGameEvent*>& events);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Subscribe();
    void AllDataLoaded(bool result);
    void EventStateSet(Data::EnumEventState state, IGameEvent* gameEvent);

    framework::InjectList<IGameEvent> _events{this};
    framework::Inject<GameEventsFeature> _gameEvents{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    std::vector<GameEvent> _activeEvents;
    std::vector<framework::Connection> _connections;
    framework::Connection _onAllDataLoaded;
    bool _awake = false;
};

} // namespace GameEvents
