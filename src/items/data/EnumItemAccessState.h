// How far the player can use an item: opened, locked (visible, merge target only) or closed in fog.
#pragma once

#include "common/EnumNames.h"

namespace Items::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumItemAccessState {
    None = 0,
    Opened = 1,
    Locked = 2,
    Closed = 3,
};

} // namespace Items::Data

// Names for the board's log lines and the automation harness.
template <> struct Extensions::EnumNames<Items::Data::EnumItemAccessState> {
    using E = Items::Data::EnumItemAccessState;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),
        MERGE_ENUM_NAME(E, Opened),
        MERGE_ENUM_NAME(E, Locked),
        MERGE_ENUM_NAME(E, Closed),
    };
};
