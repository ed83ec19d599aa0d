// An authored colour as four floats from 0 to 1.
#pragma once

#include "platform/core/Math.h"

namespace Items::Settings {

struct ColorSettings {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    platform::Color ToColor() const { return {r, g, b, a}; }

    template <class V> void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

} // namespace Items::Settings
