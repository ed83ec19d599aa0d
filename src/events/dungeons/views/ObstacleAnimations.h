// The obstacles' animations. Every obstacle's animator starts on ObstacleController, one state named
// "obstacle default"; an obstacle whose settings name a clip gets, on first use, an override table: a copy of
// its animator's controller with that state playing the named clip (OverrideObstacleClip). The clips are
// ours, written in code and found by name (ObstacleClip); an unknown name gives none and the still picture
// stays.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"

#include <memory>
#include <string>

namespace Dungeons::Views {

inline constexpr const char* ObstacleDefaultSlot = "obstacle default";

std::shared_ptr<const platform::animation::AnimatorController> ObstacleController();
std::shared_ptr<const platform::animation::AnimationClip> ObstacleClip(const std::string& name);
// A copy of the controller whose "obstacle default" state plays the clip; the other states as they were.
std::shared_ptr<platform::animation::AnimatorController>
OverrideObstacleClip(const platform::animation::AnimatorController& controller,
                     std::shared_ptr<const platform::animation::AnimationClip> clip);

} // namespace Dungeons::Views
