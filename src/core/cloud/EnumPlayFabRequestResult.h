// How a cloud request or a cloud write ended, as its callbacks receive it.
#pragma once

#include "common/EnumNames.h"

#include <cstdint>
#include <functional>

namespace PlayFab {

// Flag values; the numbers are part of what other features compare and never change.
enum class EnumPlayFabRequestResult {
    Completed = 0,
    CompletedWithoutResult = 1,
    Failed = 2,
    Invalid = 4,
    Canceled = 8,
};

using PlayFabResultCallback = std::function<void(EnumPlayFabRequestResult result)>;
// A balance's answer: the result, and the amount (0 unless Completed).
using PlayFabAmountCallback = std::function<void(EnumPlayFabRequestResult result, int32_t amount)>;

} // namespace PlayFab

template <> struct Extensions::EnumNames<PlayFab::EnumPlayFabRequestResult> {
    using E = PlayFab::EnumPlayFabRequestResult;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, Completed), MERGE_ENUM_NAME(E, CompletedWithoutResult),
        MERGE_ENUM_NAME(E, Failed),    MERGE_ENUM_NAME(E, Invalid),
        MERGE_ENUM_NAME(E, Canceled),
    };
};
