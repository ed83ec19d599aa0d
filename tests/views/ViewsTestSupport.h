// Shared by the views tests: an engine with the game framework started on its manual clock, frames that
// wait for the injection pass they queued (so framework components wake on a fixed frame and no test
// sleeps), a screen-covering canvas and colour checks.
#pragma once

#include "framework/GameFrameworkHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace viewstest {

class ViewsTest : public ::testing::Test {
protected:
    ViewsTest() { framework::GameFrameworkHandler::Initialize(engine); }

    // One frame of `seconds`, then the end of an injection pass that it queued.
    void Frame(double seconds = platform::test::Step) {
        engine.Tick(seconds);
        engine.Pool().WaitIdle();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Frames of the usual step until `seconds` have passed.
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += platform::test::Step)
            Frame();
    }
    // A framework component wakes two frames after it was created: injection, then activation.
    void WakeUp() { Frames(3); }

    platform::LogCapture log;
    platform::Engine engine;
    platform::GameObject* canvas = platform::test::MakeCanvas(engine);
};

inline void ExpectColor(platform::Color actual, platform::Color expected, const char* what = "") {
    EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

} // namespace viewstest
