/*
 * Builds the obstacles' animation data in code: a controller with a single looping state, two
 * named clips, and a way to put a clip into that state. The state name ObstacleDefaultSlot ties
 * them together: ObstacleController gives it to its state and OverrideObstacleClip looks for it.
 */
#include "events/dungeons/views/ObstacleAnimations.h"

namespace Dungeons::Views {

using platform::animation::Clip;
using platform::animation::Keys;
using platform::animation::Property;

std::shared_ptr<const platform::animation::AnimatorController> ObstacleController() {
    auto controller = std::make_shared<platform::animation::AnimatorController>();
    controller->states.push_back({ObstacleDefaultSlot, Clip("obstacle still", 1.0f, true), 1.0f});
    controller->defaultState = ObstacleDefaultSlot;
    return controller;
}

// Both clips loop, and their last key repeats the first (the sway begins and ends at -5), so the
// loop joins without a jump.
std::shared_ptr<const platform::animation::AnimationClip> ObstacleClip(const std::string& name) {
    // A slow sway about the picture's middle (a tree, a skeleton rattling).
    if (name == "obstacle_sway")
        return Clip(name, 1.6f, true, {Keys("", Property::Rotation, {{0.0f, -5.0f}, {0.8f, 5.0f}, {1.6f, -5.0f}})});
    // Wings beating: a quick squeeze across and a little bob.
    if (name == "obstacle_flap")
        return Clip(name, 0.5f, true,
                    {Keys("", Property::ScaleX, {{0.0f, 1.0f}, {0.25f, 0.8f}, {0.5f, 1.0f}}),
                     Keys("", Property::PositionY, {{0.0f, 0.0f}, {0.25f, -8.0f}, {0.5f, 0.0f}})});
    return nullptr;
}

std::shared_ptr<platform::animation::AnimatorController>
OverrideObstacleClip(const platform::animation::AnimatorController& controller,
                     std::shared_ptr<const platform::animation::AnimationClip> clip) {
    // The passed controller stays as it was; the new clip goes into the copy.
    auto copy = std::make_shared<platform::animation::AnimatorController>(controller);
    for (platform::animation::AnimatorState& state : copy->states)
        if (state.name == ObstacleDefaultSlot)
            state.clip = std::move(clip);
    return copy;
}

} // namespace Dungeons::Views
