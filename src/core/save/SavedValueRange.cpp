/*
 * Checks loaded numbers in place: a sound one is left alone and gives true, any other is logged,
 * overwritten and gives false. Both ClampSavedValue overloads share one template; past moments
 * have a check with an upper bound only.
 */
#include "core/save/SavedValueRange.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cstdint>

namespace SaveAndLoadData {

namespace {

template <class T> bool Clamp(T& value, T low, T high, std::string_view field, const platform::Object* context) {
    if (value >= low && value <= high)
        return true;
    // With 0..10, -3 becomes 0 and 12 becomes 10.
    const T sound = value < low ? low : high;
    platform::Log::Error(
        fmt::format("The saved \"{0}\" is {1}, outside {2}..{3}; {4} is used", field, value, low, high, sound),
        context);
    value = sound;
    return false;
}

} // namespace

bool ClampSavedPastTicks(int64_t& ticks, int64_t now, std::string_view field, const platform::Object* context) {
    // The middle test keeps now + tolerance from overflowing. The tolerance is 6'000'000'000
    // ticks: a moment 600 s ahead stays, one 605 s ahead becomes now.
    if (ticks == 0 || now > INT64_MAX - SavedTimeToleranceTicks || ticks <= now + SavedTimeToleranceTicks)
        return true;
    platform::Log::Error(fmt::format("The saved \"{0}\" lies {1} s ahead of the clock (set forward and back?); now "
                                     "is used",
                                     field, (ticks - now) / 10'000'000),
                         context);
    ticks = now;
    return false;
}

bool ClampSavedValue(int32_t& value, int32_t low, int32_t high, std::string_view field,
                     const platform::Object* context) {
    return Clamp(value, low, high, field, context);
}

bool ClampSavedValue(int64_t& value, int64_t low, int64_t high, std::string_view field,
                     const platform::Object* context) {
    return Clamp(value, low, high, field, context);
}

} // namespace SaveAndLoadData
