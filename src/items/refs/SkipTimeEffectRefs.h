// The accelerator's time-skip effect: the darkening cover shown while time runs faster and the night
// border shown in the evening. Its animator fades the cover in on the trigger "Play".
#pragma once

#include "views/ViewRefs.h"

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Items::Refs {

class SkipTimeEffectRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::animation::Animator> animator;
    platform::Ref<platform::GameObject> borderNightObj;
};

} // namespace Items::Refs
