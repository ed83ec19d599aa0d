/*
 * Turns keyframes into a value at a given time: the constructor sorts them, and Evaluate relies on
 * that order to find and blend the two neighbours.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>

namespace platform::tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // Stable, so keys sharing a time keep their given order and make a jump to the last of them.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (span <= 0)
        return k1.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes over time, hence the factor span. Linear() at 0.5 gives 0.125 + 0.5 -
    // 0.125 = 0.5.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * k0.outTangent * span + (-2 * s3 + 3 * s2) * k1.value +
           (s3 - s2) * k1.inTangent * span;
}

} // namespace platform::tween
