// A quest's state. Stopped: handed out but held back while more quests of its type are in progress than
// the window shows.
#pragma once

#include "common/EnumNames.h"

namespace Quests::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumQuestState {
    None = 0,
    InProgress = 1,
    Complete = 2,
    Stopped = 3,
};

} // namespace Quests::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Quests::Data::EnumQuestState> {
    using E = Quests::Data::EnumQuestState;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, InProgress),
                                                   MERGE_ENUM_NAME(E, Complete), MERGE_ENUM_NAME(E, Stopped)};
};
