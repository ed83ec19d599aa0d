/*
 * Hands out references to function-local static waits, each built on first request and shared by
 * later callers.
 */
#include "common/Yield.h"

#include <unordered_map>

namespace Utils {

const platform::WaitForSeconds& Yield::WaitForSeconds(float seconds) {
    static std::unordered_map<float, platform::WaitForSeconds> waits;
    // Builds a wait only for a new key. Rehashing an unordered_map does not move its elements, so
    // references returned earlier stay valid.
    return waits.try_emplace(seconds, seconds).first->second;
}

const platform::WaitForSecondsRealtime& Yield::WaitForSecondsRealtime(float seconds) {
    static std::unordered_map<float, platform::WaitForSecondsRealtime> waits;
    return waits.try_emplace(seconds, seconds).first->second;
}

const platform::WaitForFixedUpdate& Yield::WaitForFixedUpdate() {
    static const platform::WaitForFixedUpdate wait;
    return wait;
}

const platform::WaitForEndOfFrame& Yield::WaitForEndOfFrame() {
    static const platform::WaitForEndOfFrame wait;
    return wait;
}

} // namespace Utils
