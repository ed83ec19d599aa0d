// The record behind one tween, sequence or interval in the TweenSystem's slot table. Private to the
// tween module: game code holds Tween handles.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace platform::tween {

struct TweenCore {
    enum class Kind { Float, Vector, Punch, Sequence, Interval };
    enum class State { Free, Alive, Dead };
    enum class Place { Before, Inside, After };
    struct Child {
        uint32_t slot;
        double start;
        double length;
        Place place = Place::Before;
    };

    uint32_t slot = 0;
    uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Float;
    bool isChild = false;
    bool started = false;    // start value read
    bool locked = false;     // playing: its timing is fixed
    bool completing = false; // inside Complete: its own callbacks cannot complete it again
    double elapsed = 0;
    double duration = 0; // one loop; a sequence's is the sum of its parts, kept exact in double
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;

    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    float fromFloat = 0, toFloat = 0;
    std::function<Vector2()> getVector;
    std::function<void(Vector2)> setVector;
    Vector2 fromVector, toVector; // for a punch, toVector is the punch
    int vibrato = 10;
    float elasticity = 1;

    std::shared_ptr<Lifetime> lifetime;
    std::shared_ptr<Lifetime> reached; // what the getter and setter work on; neither is called once it is gone
    const void* targetId = nullptr;
    std::function<void()> onUpdate, onComplete;

    std::vector<Child> children;
    int64_t lastLoop = 0;
    double lastPosition = 0;

    double Full() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * std::max(1, loops);
    }
};

} // namespace platform::tween
