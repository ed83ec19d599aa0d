// Why a golden-tool counter changed; it travels with every change to the listeners.
#pragma once

#include "common/EnumNames.h"

namespace GoldenTools::Data {

enum class EnumToolsChangeReason {
    None = 0,
    DailyReward = 1,
    OpenDungeonDoor = 2,
    DebugConsole = 3,
    Solitaire = 4,
};

} // namespace GoldenTools::Data

// Names for the analytics reports.
template <> struct Extensions::EnumNames<GoldenTools::Data::EnumToolsChangeReason> {
    using E = GoldenTools::Data::EnumToolsChangeReason;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, DailyReward),
                                                   MERGE_ENUM_NAME(E, OpenDungeonDoor),
                                                   MERGE_ENUM_NAME(E, DebugConsole), MERGE_ENUM_NAME(E, Solitaire)};
};
