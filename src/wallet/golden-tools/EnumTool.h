// The golden tools the player collects and spends on dungeon roads.
#pragma once

#include "common/EnumNames.h"

namespace GoldenTools::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumTool {
    None = 0,
    Axe = 1,
    Flute = 2,
    Key = 3,
};

} // namespace GoldenTools::Data

// Names for text: the developer command, the text form of an amount and the board item of a tool.
template <> struct Extensions::EnumNames<GoldenTools::Data::EnumTool> {
    using E = GoldenTools::Data::EnumTool;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Axe),
                                                   MERGE_ENUM_NAME(E, Flute), MERGE_ENUM_NAME(E, Key)};
};
