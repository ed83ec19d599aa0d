// A pair of single-precision numbers. Besides points it serves as a numeric range: `x` the lower end, `y` the
// upper one.
#pragma once

namespace Common {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    template <class V> void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

} // namespace Common
