// The state every timed game event reports. No event reports Pending; the start rules still count it as
// running.
#pragma once

namespace GameEvents::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumEventState {
    None = 0,
    Pending = 1,
    InProgress = 2,
    Completed = 3,
};

} // namespace GameEvents::Data
