// Runs an action a moment later from a routine on a host component: after a delay in seconds (game time,
// or real time with ignoreTimeScale) or after a number of frames. The call lives as long as its routine: it
// dies unrun when the host is deactivated or destroyed first, and stopping the returned handle cancels it.
// A null action is allowed and does nothing. The host must be active (the engine refuses a routine on an
// inactive host). Main thread only.
//
//     Common::DelayedCallUtil::DelayedCall(*this, 0.3f, [this] { Hide(); });
//     Common::DelayedCallUtil::SkipFrame(*this, [this] { Refresh(); });
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>

namespace Common {

class DelayedCallUtil {
public:
    static platform::RoutineHandle DelayedCall(platform::Component& host, float delay, std::function<void()> action,
                                               bool ignoreTimeScale = false);
    // The action runs in the next frame.
    static platform::RoutineHandle SkipFrame(platform::Component& host, std::function<void()> action);
    // The action runs in the framesCount-th frame from now; at once, before this returns, for 0 or less.
    static platform::RoutineHandle SkipFrames(platform::Component& host, int framesCount, std::function<void()> action);

private:
    static platform::Routine Invoke(float delay, std::function<void()> action, bool ignoreTimeScale);
    static platform::Routine SkipFramesRoutine(int framesCount, std::function<void()> action);
};

} // namespace Common
