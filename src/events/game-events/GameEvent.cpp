/*
 * Turns a handle's event type into a fixed name; a handle without an event has type None and gives
 * "None".
 */
#include "events/game-events/GameEvent.h"

namespace GameEvents {

std::string GameEvent::ToString() const {
    switch (EventType()) {
    case Data::EnumGameEventType::Bakery:
        return "Bakery";
    case Data::EnumGameEventType::Astronomy:
        return "Astronomy";
    case Data::EnumGameEventType::Xmas:
        return "Xmas";
    case Data::EnumGameEventType::None:
        break;
    }
    return "None";
}

} // namespace GameEvents
