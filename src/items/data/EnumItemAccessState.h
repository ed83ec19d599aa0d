// How far the player can use an item: opened, locked (visible, merge target only) or closed in fog.
#pragma once

namespace Items::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumItemAccessState {
    None = 0,
    Opened = 1,
    Locked = 2,
    Closed = 3,
};

} // namespace Items::Data
