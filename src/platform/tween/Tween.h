// A handle to one tween or sequence of the engine's TweenSystem. Copies refer to the same tween. Setters
// return the handle, so a tween is configured in one chain. Once the tween is over (completed or killed)
// every call does nothing and IsActive() is false, even after the system has reused its slot for a new
// tween. A handle must not outlive its engine.
#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace platform {
class Object;
}

namespace platform::tween {

class TweenSystem;
struct TweenCore;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(Ease ease);
    // An authored curve; a curve without keys is refused (logged) and the ease is kept.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds before the tween starts; counted once, not per loop.
    Tween& SetDelay(float seconds);
    // loops < 0 repeats forever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: driven by real time, not slowed or stopped by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // The tween stops (without callbacks) once `target` is destroyed, and Kill(target) finds it.
    Tween& SetTarget(const Object* target);
    // The same, with a separate key for Kill: the lifetime comes from `lifetime`.
    Tween& SetTarget(const Object* lifetime, const void* id);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Sequences only, before their first frame: `tween` moves into the sequence and plays after what was
    // appended before it (its delay and finite loops included).
    Tween& Append(Tween tween);
    Tween& AppendInterval(float seconds);

    // Jumps to the end at once and raises the completion (of nested tweens first) before it returns. Does
    // nothing for a tween that loops forever or sits inside a sequence.
    void Complete();
    // Stops the tween where it is without callbacks; with complete, completes it first.
    void Kill(bool complete = false);

    // Its delay and every loop (infinity for endless loops) when includeLoops, else one loop.
    float Duration(bool includeLoops = true) const;
    // Seconds played since it started, its delay included.
    float Elapsed() const;

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, uint32_t slot, uint32_t generation)
        : _system(system), _slot(slot), _generation(generation) {}
    // The running tween, or nullptr once it is over.
    TweenCore* Resolve() const;

    TweenSystem* _system = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

} // namespace platform::tween
