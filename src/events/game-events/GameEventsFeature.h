// The registry of timed game events: every event on the scene in registration order, the events in
// progress, and the questions the events' start rules ask (is any event running, which one finished last).
// It re-raises each event's own notifications with the event attached; the running list is brought up to
// date before any listener here runs. GameEventsBaseLogic does the work; this facade forwards to it.
//
// Who asks what: the start rules want IsAnyEventActiveOrPending false and enough time since
// GetLastCompletedEvent's finish; quest rewards pay stars to the first ActiveEvents entry on the shown board;
// the board's save keeps an event board's items while ActiveEvents holds it; the tutorial and the inventory
// read GetEvent, IsAnyEventActive and GetLastCompletedEvent.
#pragma once

#include "events/game-events/EnumEventState.h"
#include "items/data/EnumGameEventType.h"
#include "items/logic/IGameEventsState.h"
#include "events/game-events/GameEvent.h"
#include "events/game-events/IGameEvent.h"
#include "events/game-events/IGameEventsRegistry.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <utility>
#include <vector>

namespace GameEvents {

class GameEventsFeature : public framework::SingleBehaviour, public IGameEventsState {
public:
    GameEventsFeature();
    ~GameEventsFeature() override;

    framework::Event<IGameEvent*, Data::EnumEventState> OnEventStateChanged;
    framework::Event<IGameEvent*, bool> OnEventSetActive;
    // A registered event completed one of its tasks.
    framework::Event<IGameEvent*> OnTaskComplete;
    framework::Event<IGameEvent*, const Data::EventRewardPtr&> OnNextRewardSet;

    void OnEventStateChangedInvoker(IGameEvent* gameEvent, Data::EnumEventState state) const {
        OnEventStateChanged.Invoke(gameEvent, state);
    }
    void OnEventSetActiveInvoker(IGameEvent* gameEvent, bool activeState) const {
        OnEventSetActive.Invoke(gameEvent, activeState);
    }
    void OnTaskCompleteInvoker(IGameEvent* gameEvent) const { OnTaskComplete.Invoke(gameEvent); }
    void OnNextRewardSetInvoker(IGameEvent* gameEvent, const Data::EventRewardPtr& rewardData) const {
        OnNextRewardSet.Invoke(gameEvent, rewardData);
    }

    // Every registered event, in registration order.
    std::vector<IGameEvent*> Events() const;
    // The events in progress, in the order they entered; empty without the registry.
    const std::vector<GameEvent>& ActiveEvents() const;
    // (true, kind) of the first event, in registration order, that is pending or in progress; else (false, None).
    std::pair<bool, Data::EnumGameEventType> IsAnyEventActiveOrPending() const;
    // The same with in progress alone.
    std::pair<bool, Data::EnumGameEventType> IsAnyEventActive() const;
    // Among the completed events the one that finished last (the first in order on a tie), or none.
    IGameEvent* GetLastCompletedEvent() const;
    // The first registered event of that kind, or none.
    IGameEvent* GetEvent(Data::EnumGameEventType type) const;

    // What the features below the events read through IGameEventsState.
    std::optional<Data::EnumGameEventType> RunningEventType() const override;
    Data::EnumGameEventType RunningOrLastEventType() const override;
    std::optional<float> RunningEventTimeLeftInSeconds() const override;
    bool IsActiveEventField(Items::Data::EnumField field) const override;
    bool AddPointsToEventOnField(Items::Data::EnumField field, int32_t amount,
                                 const std::optional<platform::Rect>& source) const override;
    [[nodiscard]] framework::Connection SubscribeEventStateChanged(std::function<void()> handler) override;

private:
    framework::Inject<IGameEventsRegistry> _baseLogic{this};
};

} // namespace GameEvents
