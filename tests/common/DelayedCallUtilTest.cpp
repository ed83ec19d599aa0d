// Delayed calls on a host's routines, and the cached waits they use.
#include "common/DelayedCallUtil.h"
#include "common/Yield.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using Common::DelayedCallUtil;
using platform::LogLevel;

namespace {

class Host : public platform::Component {};

// Game time moves here when a test calls Frames, so each test decides exactly how many frames pass
// before it looks at `calls`.
class DelayedCalls : public ::testing::Test {
protected:
    // Steps of an eighth of a second add up exactly.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Tick(0.125);
    }

    // The engine must stay declared before `host`, whose initialiser uses it; members are
    // initialised in the order of declaration.
    platform::Engine engine;
    Host* host = engine.CreateGameObject("Host")->AddComponent<Host>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

} // namespace

TEST_F(DelayedCalls, DelayedCallRunsOnceNoEarlierThanItsDelayOfGameTime) {
    // Half a second is four frames of 0.125: three frames reach 0.375 and must not fire, the
    // fourth reaches 0.5. The ten further frames show that the call does not repeat.
    DelayedCallUtil::DelayedCall(*host, 0.5f, count);
    Frames(3);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, GameTimeDelayWaitsWhileTheTimeScaleIsZeroRealTimeDelayDoesNot) {
    int real = 0;
    DelayedCallUtil::DelayedCall(*host, 0.5f, count);
    // The last argument selects real time, which goes on while the time scale is zero.
    DelayedCallUtil::DelayedCall(
        *host, 0.5f, [&] { ++real; }, true);
    engine.SetTimeScale(0);
    // Eight frames are one second of real time, twice the delay, while game time stands still. The
    // game-time call still needs its full four frames once the scale is back at 1.
    Frames(8);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(real, 1);
    engine.SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, SkipFramesRunsInTheNthFrameAndAtOnceForZero) {
    DelayedCallUtil::SkipFrames(*host, 0, count);
    EXPECT_EQ(calls, 1) << "before SkipFrames returns";
    int next = 0, third = 0;
    DelayedCallUtil::SkipFrame(*host, [&] { ++next; });
    DelayedCallUtil::SkipFrames(*host, 3, [&] { ++third; });
    EXPECT_EQ(next, 0) << "not in the current frame";
    Frames(1);
    EXPECT_EQ(next, 1);
    Frames(1);
    EXPECT_EQ(third, 0);
    Frames(1);
    EXPECT_EQ(third, 1);
}

TEST_F(DelayedCalls, DeactivatingTheHostDuringTheWaitCancelsTheCallForGood) {
    DelayedCallUtil::DelayedCall(*host, 0.25f, count);
    DelayedCallUtil::SkipFrame(*host, count);
    // Both waits are pending when the host goes inactive. After it is active again eight frames
    // pass, well beyond 0.25 seconds, so a wait that had merely paused would show up in `calls`.
    host->GetGameObject().SetActive(false);
    Frames(1);
    host->GetGameObject().SetActive(true);
    Frames(8);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCalls, StoppingTheHandleCancelsTheCall) {
    platform::RoutineHandle handle = DelayedCallUtil::DelayedCall(*host, 0.25f, count);
    host->StopRoutine(handle);
    Frames(4);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCalls, NullActionDoesNothingAndAThrowingActionIsReportedByTheEngine) {
    platform::LogCapture log;
    DelayedCallUtil::SkipFrame(*host, nullptr);
    // The exception does not escape from Tick; it ends up as one Exception entry in the log.
    DelayedCallUtil::SkipFrame(*host, [] { throw std::runtime_error("late failure"); });
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Exception, "late failure"), 1);
}

TEST_F(DelayedCalls, InactiveHostIsRefused) {
    platform::LogCapture log;
    host->GetGameObject().SetActive(false);
    // Zero frames would run the action at once on an active host, so `calls` staying 0 shows that
    // the refusal comes before the action.
    platform::RoutineHandle handle = DelayedCallUtil::SkipFrames(*host, 0, count);
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "inactive"));
}

TEST(Yield, HandsOutOneSharedWaitPerLengthAndKind) {
    // The addresses are compared, because the point is that one object is shared and not that two
    // are equal.
    EXPECT_EQ(&Utils::Yield::WaitForSeconds(1), &Utils::Yield::WaitForSeconds(1));
    EXPECT_NE(&Utils::Yield::WaitForSeconds(1), &Utils::Yield::WaitForSeconds(2));
    // The two waits are of different types, so their addresses are compared through the common
    // base.
    EXPECT_NE(static_cast<const platform::YieldInstruction*>(&Utils::Yield::WaitForSeconds(1)),
              static_cast<const platform::YieldInstruction*>(&Utils::Yield::WaitForSecondsRealtime(1)));
    EXPECT_EQ(&Utils::Yield::WaitForSecondsRealtime(0.3f), &Utils::Yield::WaitForSecondsRealtime(0.3f));
    EXPECT_EQ(Utils::Yield::WaitForSeconds(0.3f).Seconds(), 0.3f);
    EXPECT_EQ(&Utils::Yield::WaitForEndOfFrame(), &Utils::Yield::WaitForEndOfFrame());
    EXPECT_EQ(&Utils::Yield::WaitForFixedUpdate(), &Utils::Yield::WaitForFixedUpdate());
}
