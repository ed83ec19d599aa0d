// The board an item lies on: the main board and the boards of the timed game events.
#pragma once

#include "common/EnumNames.h"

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

// Names for text conversion (server gifts name their board, errors name the board they missed).
template <> struct Extensions::EnumNames<Items::Data::EnumField> {
    using E = Items::Data::EnumField;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),      MERGE_ENUM_NAME(E, Main), MERGE_ENUM_NAME(E, Bakery),
        MERGE_ENUM_NAME(E, Astronomy), MERGE_ENUM_NAME(E, Xmas), MERGE_ENUM_NAME(E, Any),
    };
};
