// The kinds of balloons that drift over the board; None marks a free pool slot.
#pragma once

#include "common/EnumNames.h"

namespace Balloons::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumBalloonType {
    None = 0,
    Item = 1,
    Energy = 2,
};

} // namespace Balloons::Data

// Names for the analytics reports.
template <> struct Extensions::EnumNames<Balloons::Data::EnumBalloonType> {
    using E = Balloons::Data::EnumBalloonType;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Item),
                                                   MERGE_ENUM_NAME(E, Energy)};
};
