/*
 * Each call moves its action into a coroutine, whose frame keeps it alive across the wait, and
 * starts that coroutine on the host component.
 */
#include "common/DelayedCallUtil.h"

#include "common/Yield.h"

namespace Common {

platform::RoutineHandle DelayedCallUtil::DelayedCall(platform::Component& host, float delay,
                                                     std::function<void()> action, bool ignoreTimeScale) {
    return host.StartRoutine(Invoke(delay, std::move(action), ignoreTimeScale));
}

platform::RoutineHandle DelayedCallUtil::SkipFrame(platform::Component& host, std::function<void()> action) {
    return SkipFrames(host, 1, std::move(action));
}

platform::RoutineHandle DelayedCallUtil::SkipFrames(platform::Component& host, int framesCount,
                                                    std::function<void()> action) {
    return host.StartRoutine(SkipFramesRoutine(framesCount, std::move(action)));
}

platform::Routine DelayedCallUtil::Invoke(float delay, std::function<void()> action, bool ignoreTimeScale) {
    if (ignoreTimeScale)
        co_yield Utils::Yield::WaitForSecondsRealtime(delay);
    else
        co_yield Utils::Yield::WaitForSeconds(delay);
    // Calling an empty std::function would throw std::bad_function_call, so a null action just
    // ends the routine after the wait.
    if (action)
        action();
}

// Yields framesCount times before the action: 3 gives three yields, while 0 or a negative count
// gives none.
platform::Routine DelayedCallUtil::SkipFramesRoutine(int framesCount, std::function<void()> action) {
    for (int frame = 0; frame < framesCount; ++frame)
        co_yield nullptr;
    if (action)
        action();
}

} // namespace Common
