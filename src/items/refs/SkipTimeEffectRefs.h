// The accelerator's time-skip effect: the darkening cover shown while time runs faster and the night
// border shown in the evening. Our engine has no animators; the cover's panel animates its own entrance.
#pragma once

#include "views/ViewRefs.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Items::Refs {

class SkipTimeEffectRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::GameObject> borderNightObj;
};

} // namespace Items::Refs
