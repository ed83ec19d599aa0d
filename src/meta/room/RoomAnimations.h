// The room's animation controllers, authored here as data: the time-of-day change (one clip per change,
// started by the triggers "DayToEvening", "EveningToNight" and "NightToDay"), the world change
// ("ToParallelWorld", "FromParallelWorld") and the broom that sweeps an object away ("Show"); the cloud over
// an object being built is the board's (ItemAnimations::BuildEffect). A clip holds its last frame until the
// next trigger; the same trigger again starts its clip over. Every effect shares one controller of each kind.
#pragma once

#include <memory>

namespace platform::animation {
struct AnimatorController;
}

namespace Room {

class RoomAnimations {
public:
    // Names of the animated children, under the animator's object.
    static constexpr const char* SignPath = "Sign";

    // "Idle", then one state per change of the time of day.
    static std::shared_ptr<const platform::animation::AnimatorController> TimeChange();
    // "Idle", "ToParallelWorld" and "FromParallelWorld".
    static std::shared_ptr<const platform::animation::AnimatorController> WorldChange();
    // "Idle" and "Show", the broom swinging while it fades in.
    static std::shared_ptr<const platform::animation::AnimatorController> CleanEffect();

    // Seconds of a change's clip; the room hides the effect after its settings' durations.
    static constexpr float TimeChangeSeconds = 2.0f;
    static constexpr float WorldChangeSeconds = 1.0f;
    static constexpr float SweepSeconds = 0.6f;
};

} // namespace Room
