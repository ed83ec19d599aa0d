#include "common/AnimationsHelper.h"

#include "platform/core/Log.h"

namespace Common {

float AnimationsHelper::ClipToSeconds(const std::vector<AnimationClipInfo>& clips, std::string_view name) {
    for (const AnimationClipInfo& clip : clips)
        if (clip.name == name)
            return clip.length;
    platform::Log::Error("Clip with name " + std::string(name) + " not found");
    return 0;
}

} // namespace Common
