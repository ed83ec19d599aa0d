// The order in which components are activated and updated, lower value first. A class states its own with
// EXECUTION_ORDER (see DefaultBehaviour.h); a class without one takes its nearest base's, else Medium.
#pragma once

#include <array>

namespace framework {

enum class Priority {
    UltraHigh = 0,
    VeryHigh = 1,
    High = 2,
    Medium = 3,
    Low = 4,
    VeryLow = 5,
    UltraLow = 6,
};

inline constexpr int PriorityCount = 7;

// Every priority from UltraHigh to UltraLow.
inline constexpr std::array<Priority, PriorityCount> AllPriorities = {
    Priority::UltraHigh, Priority::VeryHigh, Priority::High,     Priority::Medium,
    Priority::Low,       Priority::VeryLow,  Priority::UltraLow,
};

inline constexpr int ToIndex(Priority priority) {
    return static_cast<int>(priority);
}

} // namespace framework
