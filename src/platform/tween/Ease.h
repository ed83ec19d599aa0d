// The standard easing curves of tweens: how progress 0..1 of a tween's time maps to progress of its value.
// The numbers are stable (settings may store them); EaseFromName reads the names as written here.
#pragma once

#include <optional>
#include <string_view>

namespace platform::tween {

// Numbers never change: authored settings may keep them.
enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InElastic = 22,
    OutElastic = 23,
    InOutElastic = 24,
    InBack = 25,
    OutBack = 26,
    InOutBack = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// Progress t in 0..1 (clamped) eased; 0 maps to 0 and 1 to 1 (back and elastic curves overshoot between).
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace platform::tween
