// The board an item lies on: the main board and the boards of the timed game events.
#pragma once

namespace Items::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumField {
    None = 0,
    Main = 1,
    Bakery = 2,
    Astronomy = 3,
    Xmas = 4,
    // Authored data only: any board. No item lies on it.
    Any = 5,
};

} // namespace Items::Data
