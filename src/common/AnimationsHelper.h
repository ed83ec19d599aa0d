// Lengths of an animator's clips by name, for effects that wait until an animation has played. The engine
// has no animator yet, so the clips are given as a list of names and lengths in the animator's order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Common {

struct AnimationClipInfo {
    std::string name;
    float length = 0; // seconds
};

class AnimationsHelper {
public:
    // The length of the first clip of that name; 0 and the error "Clip with name {name} not found" when none.
    static float ClipToSeconds(const std::vector<AnimationClipInfo>& clips, std::string_view name);
};

} // namespace Common
