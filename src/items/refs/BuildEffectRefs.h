// The cloud over a thing being built: its animated picture and the dust thrown out when the work is done.
// The room makes one per changed object; the board's metal generator keeps one to show while it is repaired.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleSystem.h"

namespace Room::Refs {

class RoomBuildEffectRefs : public platform::Component {
public:
    platform::Ref<platform::animation::Animator> animator;
    platform::Ref<platform::particles::ParticleSystem> effectPs;
};

} // namespace Room::Refs
