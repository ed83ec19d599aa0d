// Lengths of an animator's clips by name, for effects that wait until an animation has played.
#pragma once

#include <string_view>

namespace platform::animation {
class Animator;
}

namespace Common {

class AnimationsHelper {
public:
    // The length in seconds of the first of the animator's clips of that name, in the order of its
    // controller's states; 0 and the error "Clip with name {name} not found" when none.
    static float ClipToSeconds(const platform::animation::Animator& animator, std::string_view name);
};

} // namespace Common
