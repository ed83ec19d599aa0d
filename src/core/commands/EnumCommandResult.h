// How a command's work ended, as reported to its completion listeners. The numbers are part of the command
// log's file and never change.
#pragma once

#include "common/EnumNames.h"

namespace Commands {

enum class EnumCommandResult {
    Success = 0,
    Failed = 1,
    Canceled = 2,
};

} // namespace Commands

template <> struct Extensions::EnumNames<Commands::EnumCommandResult> {
    using E = Commands::EnumCommandResult;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, Success), MERGE_ENUM_NAME(E, Failed),
                                                   MERGE_ENUM_NAME(E, Canceled)};
};
