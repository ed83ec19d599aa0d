// The state of a bakery order or an astronomy task.
#pragma once

#include "common/EnumNames.h"

namespace Bakery::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumTaskState {
    None = 0,
    InProgress = 1,
    Complete = 2,
};

} // namespace Bakery::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Bakery::Data::EnumTaskState> {
    using E = Bakery::Data::EnumTaskState;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, InProgress),
                                                   MERGE_ENUM_NAME(E, Complete)};
};
