// Which of a panel's two effect lists an effect belongs to: the entrance or the exit.
#pragma once

namespace Views {

// Persisted: authored effects keep the number; the numbers never change.
enum class EnumViewAnimationType { Show = 0, Hide = 1 };

} // namespace Views
