/*
 * Awake finds the animation and starts it; OnEnable then moves it to a phase computed from the
 * local clock, and relies on Awake having filled both pointers.
 */
#include "views/components/SynchronizedAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Common {

void SynchronizedAnimation::Awake() {
    animationComponent = GetGameObject().GetComponent<platform::animation::Animation>();
    if (!animationComponent) {
        platform::Log::Error("SynchronizedAnimation needs an animation on its object", this);
        return;
    }
    animationComponent->SetEnabled(true);
    animationClip = animationComponent->clip.get();
    animationComponent->weight = 1;
    animationComponent->Play();
}

void SynchronizedAnimation::OnEnable() {
    if (!animationComponent || !animationClip || animationClip->length <= 0)
        return;
    const int64_t intoHour = GetEngine().Clock().LocalNowTicks() % (60 * platform::TicksPerMinute);
    const double seconds = static_cast<double>(intoHour) / static_cast<double>(platform::TicksPerSecond);
    const double length = animationClip->length;
    // At 125 seconds into the hour a 2-second clip gives 0.5, and an offset of 0.25 makes it 0.75.
    double phase = std::fmod(std::fmod(seconds, length) / length + offset, 1.0);
    // The remainder keeps the sign of a negative sum: 0.5 with an offset of -0.7 gives -0.2, which
    // becomes 0.8.
    if (phase < 0)
        phase += 1;
    animationComponent->SetNormalizedTime(static_cast<float>(phase));
}

} // namespace Common
