// Keeps every copy of a looping animation in step: when enabled, the clip jumps to the phase the device's
// clock gives (the seconds into the current hour, modulo the clip's length) shifted by `offset`, a fraction
// of the clip. Two copies with the same clip and offset show the same frame whenever they were enabled.
#pragma once

#include "platform/core/Component.h"

namespace platform::animation {
class Animation;
struct AnimationClip;
} // namespace platform::animation

namespace Common {

class SynchronizedAnimation : public platform::Component {
public:
    float offset = 0;

    platform::animation::Animation* animationComponent = nullptr;
    const platform::animation::AnimationClip* animationClip = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Common
