// The kinds of balloons that drift over the board; None marks a free pool slot.
#pragma once

namespace Balloons::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumBalloonType {
    None = 0,
    Item = 1,
    Energy = 2,
};

} // namespace Balloons::Data
