/*
 * Runs coroutines on a component and counts their steps to fix when the engine resumes, delays or
 * ends them. Each test starts routines on a host, advances frames of a tenth of a second by
 * default, and reads counters that the routines changed through references. Waits, stopping, host
 * deactivation and exceptions are all observed in this way.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class Host : public Component {};

// Has no end of its own. The counter equals the number of steps taken, including the one made when
// the routine starts.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_yield nullptr;
    }
}

Routine AfterSeconds(float seconds, bool realtime, int& done) {
    if (realtime)
        co_yield WaitForSecondsRealtime(seconds);
    else
        co_yield WaitForSeconds(seconds);
    ++done;
}

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // These initialisers run in declaration order, so the engine must stay first and the object
    // ahead of its component.
    GameObject* go = engine.CreateGameObject("Host");
    Host* host = go->AddComponent<Host>();
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Tick(dt);
    }
};

} // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame) {
    int counter = 0;
    host->StartRoutine(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    Frames(3);
    EXPECT_EQ(counter, 4);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    int game = 0, real = 0;
    host->StartRoutine(AfterSeconds(0.5f, false, game));
    host->StartRoutine(AfterSeconds(0.5f, true, real));
    engine.SetTimeScale(0);
    // Ten frames make one real second, past the half-second real-time wait, while game time stands
    // still at scale 0.
    Frames(10);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine.SetTimeScale(1);
    // Four frames give 0.4 seconds of game time, short of 0.5; the fifth completes the wait.
    Frames(4);
    EXPECT_EQ(game, 0);
    Frames(1);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, RoutinesStopForGoodWhenTheHostIsDeactivatedOrDestroyed) {
    int a = 0, b = 0;
    host->StartRoutine(CountFrames(a));
    go->SetActive(false);
    go->SetActive(true);
    Frames(3);
    // Only the step made at the start counts: activating the object again does not revive its
    // routine.
    EXPECT_EQ(a, 1);

    GameObject* other = engine.CreateGameObject("Other");
    other->AddComponent<Host>()->StartRoutine(CountFrames(b));
    engine.Destroy(other);
    Frames(3);
    EXPECT_EQ(b, 2) << "the frame of the destroy still runs it";
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveHostIsRefusedAndLogged) {
    LogCapture log;
    go->SetActive(false);
    int counter = 0;
    RoutineHandle h = host->StartRoutine(CountFrames(counter));
    EXPECT_FALSE(h);
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, StopByHandleAndWaitForAnotherRoutine) {
    int counter = 0, after = 0;
    RoutineHandle counting = host->StartRoutine(CountFrames(counter));
    // State comes in as parameters, which are kept in the coroutine's own frame. Captures would
    // live in the lambda object, which a routine can outlive.
    auto waiter = [](RoutineHandle other, int& done) -> Routine {
        co_yield other;
        ++done;
    };
    host->StartRoutine(waiter(counting, after));
    Frames(2);
    EXPECT_EQ(after, 0);
    host->StopRoutine(counting);
    EXPECT_FALSE(counting.IsRunning());
    Frames(1);
    // A stopped routine releases its waiter just as a finished one would.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(counter, 3);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterRenderHooksAndConditionsArePolled) {
    std::vector<std::string> order;
    engine.AddFrameHook(FrameStage::Render, [&] { order.push_back("render"); });
    auto eof = [](std::vector<std::string>& out) -> Routine {
        co_yield WaitForEndOfFrame();
        out.push_back("end-of-frame");
    };
    host->StartRoutine(eof(order));
    bool flag = false;
    int released = 0;
    auto until = [](bool& f, int& r) -> Routine {
        co_yield WaitUntil([&f] { return f; });
        ++r;
    };
    host->StartRoutine(until(flag, released));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"render", "end-of-frame"}));
    EXPECT_EQ(released, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(released, 1);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogEntry) {
    LogCapture log;
    auto thrower = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    };
    RoutineHandle h = host->StartRoutine(thrower());
    // The first step, up to the yield, already ran inside StartRoutine; the throw comes when a
    // frame resumes the routine.
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Has(LogLevel::Exception, "routine failed"));
}
