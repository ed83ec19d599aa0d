#include "events/game-events/GameEventsFeature.h"

namespace GameEvents {

GameEventsFeature::GameEventsFeature() = default;
GameEventsFeature::~GameEventsFeature() = default;

std::vector<IGameEvent*> GameEventsFeature::Events() const {
    return _baseLogic ? _baseLogic->Events() : std::vector<IGameEvent*>{};
}

const std::vector<GameEvent>& GameEventsFeature::ActiveEvents() const {
    static const std::vector<GameEvent> none;
    return _baseLogic ? _baseLogic->ActiveEvents() : none;
}

std::pair<bool, Data::EnumGameEventType> GameEventsFeature::IsAnyEventActiveOrPending() const {
    return _baseLogic ? _baseLogic->IsAnyEventActiveOrPending() : std::pair{false, Data::EnumGameEventType::None};
}

std::pair<bool, Data::EnumGameEventType> GameEventsFeature::IsAnyEventActive() const {
    return _baseLogic ? _baseLogic->IsAnyEventActive() : std::pair{false, Data::EnumGameEventType::None};
}

IGameEvent* GameEventsFeature::GetLastCompletedEvent() const {
    return _baseLogic ? _baseLogic->GetLastCompletedEvent() : nullptr;
}

IGameEvent* GameEventsFeature::GetEvent(Data::EnumGameEventType type) const {
    return _baseLogic ? _baseLogic->GetEvent(type) : nullptr;
}

} // namespace GameEvents
