// The kinds of timed game event.
#pragma once

namespace GameEvents::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumGameEventType {
    None = 0,
    Bakery = 1,
    Astronomy = 2,
    Xmas = 3,
};

} // namespace GameEvents::Data
