#include "core/save/SavedValueRange.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace SaveAndLoadData {

namespace {

template <class T> bool Clamp(T& value, T low, T high, std::string_view field, const platform::Object* context) {
    if (value >= low && value <= high)
        return true;
    const T sound = value < low ? low : high;
    platform::Log::Error(
        fmt::format("The saved \"{0}\" is {1}, outside {2}..{3}; {4} is used", field, value, low, high, sound),
        context);
    value = sound;
    return false;
}

} // namespace

bool ClampSavedValue(int32_t& value, int32_t low, int32_t high, std::string_view field,
                     const platform::Object* context) {
    return Clamp(value, low, high, field, context);
}

bool ClampSavedValue(int64_t& value, int64_t low, int64_t high, std::string_view field,
                     const platform::Object* context) {
    return Clamp(value, low, high, field, context);
}

} // namespace SaveAndLoadData
