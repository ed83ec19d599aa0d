// An authored easing curve: keyframes (time, value, in and out tangents) joined by cubic Hermite pieces.
// Before the first key and after the last the curve holds the end values. Keys are kept sorted by time.
// Both records list their fields once for the settings readers.
#pragma once

#include <vector>

namespace platform::tween {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class V> void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    std::vector<Keyframe> keys;

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    template <class V> void Fields(V& v) { v("keys", keys); }
};

} // namespace platform::tween
