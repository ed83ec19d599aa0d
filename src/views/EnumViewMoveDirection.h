// The screen edge a panel's move effect enters from or leaves towards.
#pragma once

namespace Views {

// Persisted: authored move effects keep the number; the numbers never change.
enum class EnumViewMoveDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

} // namespace Views
