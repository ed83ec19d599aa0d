/*
 * Finds a clip's length by a linear scan on each call, caching nothing, and logs an error once the
 * scan runs out.
 */
#include "common/AnimationsHelper.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

#include <string>

namespace Common {

float AnimationsHelper::ClipToSeconds(const platform::animation::Animator& animator, std::string_view name) {
    for (const platform::animation::AnimationClip* clip : animator.Clips())
        if (clip->name == name)
            return clip->length;
    platform::Log::Error("Clip with name " + std::string(name) + " not found");
    return 0;
}

} // namespace Common
