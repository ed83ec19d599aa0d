// Saved numbers that the game uses as a size, an index, a loop bound or in arithmetic are brought into
// their sound range when they are loaded: a value outside it (a damaged or edited save) is logged with its
// record field and replaced by the nearest sound value, so a bad number can neither crash nor hang a start.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Object;
}

namespace SaveAndLoadData {

// The sound top of a saved count of times something happened (purchases, plays, refreshes): never reached in
// play, and far enough from the 32-bit limit that counting on from it never overflows.
inline constexpr int32_t MaxSavedCount = 1'000'000'000;

// How far ahead of now a saved moment that has passed may lie before it counts as the mark of a clock that
// was set forward by mistake and then corrected: small differences between devices and time zones stay.
inline constexpr int64_t SavedTimeToleranceTicks = int64_t{10} * 60 * 10'000'000;

// A saved moment that has passed (a last use, the start of a running period), read against now: one further
// ahead than the tolerance is logged and taken as now, so nothing waits for the length of the clock's error.
// 0 (never) stays. False when it was moved.
bool ClampSavedPastTicks(int64_t& ticks, int64_t now, std::string_view field,
                         const platform::Object* context = nullptr);

// Clamps value into [low, high]; false (and an error naming the field) when it was outside.
bool ClampSavedValue(int32_t& value, int32_t low, int32_t high, std::string_view field,
                     const platform::Object* context = nullptr);
bool ClampSavedValue(int64_t& value, int64_t low, int64_t high, std::string_view field,
                     const platform::Object* context = nullptr);

} // namespace SaveAndLoadData
