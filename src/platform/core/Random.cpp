/*
 * Draws floats and integers from the one engine, so every draw shifts the sequence that later
 * calls see.
 */
#include "platform/core/Random.h"

namespace platform {

float Random::Range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    // 2^24 + 1 evenly spaced steps, so both ends are reachable.
    constexpr uint64_t steps = (1u << 24);
    // A draw of 0 gives t = 0, and 2^24 gives t = 1.
    const uint64_t draw = _engine() % (steps + 1);
    const float t = static_cast<float>(draw) / static_cast<float>(steps);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // This distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(dist(_engine));
}

} // namespace platform
