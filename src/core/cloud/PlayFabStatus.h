// The state of the cloud account as the rest of the game polls it or waits for it.
#pragma once

#include "common/EnumNames.h"

namespace PlayFab {

// The numbers are logged and compared by other features; they never change.
enum class PlayFabStatus {
    NotInitialized = 0,
    Initializing = 1,
    Initialized = 2,
    Disabled = 3,
};

} // namespace PlayFab

template <> struct Extensions::EnumNames<PlayFab::PlayFabStatus> {
    using E = PlayFab::PlayFabStatus;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, NotInitialized),
        MERGE_ENUM_NAME(E, Initializing),
        MERGE_ENUM_NAME(E, Initialized),
        MERGE_ENUM_NAME(E, Disabled),
    };
};
