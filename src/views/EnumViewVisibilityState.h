// Where a panel is in its show and hide cycle; read by the screens that own panels and by the panel's own
// listeners.
#pragma once

#include "common/EnumNames.h"

namespace Views {

// Persisted: panels keep the number with their scene data; the numbers never change.
enum class EnumViewVisibilityState { None = 0, Showing = 1, Visible = 2, Hiding = 3, Hidden = 4 };

} // namespace Views

template <> struct Extensions::EnumNames<Views::EnumViewVisibilityState> {
    using E = Views::EnumViewVisibilityState;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Showing),
                                                   MERGE_ENUM_NAME(E, Visible), MERGE_ENUM_NAME(E, Hiding),
                                                   MERGE_ENUM_NAME(E, Hidden)};
};
