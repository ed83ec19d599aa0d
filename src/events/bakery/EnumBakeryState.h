// The stages of the bakery event, from its announcement to its finish, and why the bakery board was left.
#pragma once

#include "common/EnumNames.h"

namespace Bakery::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumBakeryState {
    None = 0,
    StartDialog = 1,
    StartingQuestInProgress = 2,
    TryingToSpawnBakeryDoor = 3,
    InProgress = 4,
    Finished = 5,
};

// For analytics; the numbers never change.
enum class EnumExitBakeryReason {
    None = 0,
    BackButton = 1,
    Swipe = 2,
    GamePaused = 3,
    DeviceBackButton = 4,
};

} // namespace Bakery::Data

// Names for the analytics reports.
template <> struct Extensions::EnumNames<Bakery::Data::EnumExitBakeryReason> {
    using E = Bakery::Data::EnumExitBakeryReason;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, BackButton),
                                                   MERGE_ENUM_NAME(E, Swipe), MERGE_ENUM_NAME(E, GamePaused),
                                                   MERGE_ENUM_NAME(E, DeviceBackButton)};
};
