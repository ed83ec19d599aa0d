// The game worlds: the main world and the two parallel forests the story visits.
#pragma once

#include "common/EnumNames.h"

namespace Worlds::Data {

// Persisted: the numbers are stored in saved games and authored assets and never change.
enum class EnumWorld {
    None = 0,
    Main = 1,
    DarkForest = 2,
    LightForest = 3,
};

} // namespace Worlds::Data

template <> struct Extensions::EnumNames<Worlds::Data::EnumWorld> {
    using E = Worlds::Data::EnumWorld;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Main),
                                                   MERGE_ENUM_NAME(E, DarkForest), MERGE_ENUM_NAME(E, LightForest)};
};
