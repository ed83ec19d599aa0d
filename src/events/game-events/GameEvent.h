// An entry of the registry's list of running events: a handle on one event, equal to any other handle on
// the same event and to the event itself. Users of the list ask it for the event's board and give it stars.
#pragma once

#include "events/game-events/IGameEvent.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace GameEvents {

class GameEvent {
public:
    GameEvent() = default;
    explicit GameEvent(IGameEvent* gameEvent) : _gameEvent(gameEvent) {}

    IGameEvent* Event() const { return _gameEvent; }
    Items::Data::EnumField EventField() const {
        return _gameEvent ? _gameEvent->EventField() : Items::Data::EnumField::None;
    }
    Data::EnumGameEventType EventType() const {
        return _gameEvent ? _gameEvent->EventType() : Data::EnumGameEventType::None;
    }
    void AddPoints(int32_t amount, const std::optional<platform::Rect>& source) const {
        if (_gameEvent)
            _gameEvent->AddPoints(amount, source);
    }

    bool operator==(const GameEvent& other) const { return _gameEvent == other._gameEvent; }
    bool operator==(const IGameEvent* other) const { return _gameEvent == other; }
    // The event type's name ("Bakery").
    std::string ToString() const;

private:
    IGameEvent* _gameEvent = nullptr;
};

} // namespace GameEvents

template <> struct std::hash<GameEvents::GameEvent> {
    size_t operator()(const GameEvents::GameEvent& entry) const noexcept {
        return entry.Event() ? std::hash<const void*>()(entry.Event()) : 0;
    }
};
