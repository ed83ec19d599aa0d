// The drawn toast: the device's messages on screen one at a time, in order, for their time; a backlog cut
// short; and the view of the next scene going on where the last one stopped.
#include "views/toast/ToastView.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double Step = 1.0 / 60;

class ToastViewTest : public ::testing::Test {
protected:
    void StartScene() {
        engine.RegisterScene("Toasts", [](platform::Scene& scene) { Views::BuildToast(scene); });
        engine.LoadScene("Toasts");
        Frame();
    }
    void Frame() { engine.Tick(Step); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Step)
            Frame();
    }
    Views::ToastView& View() { return *engine.FindObjectOfType<Views::ToastView>(true); }
    // What a player sees: the strip's text while the strip is up, else nothing.
    std::string OnScreen() {
        Views::ToastView& view = View();
        if (!view.strip || !view.strip->ActiveInHierarchy())
            return "";
        return view.label->text;
    }
    void Toast(const std::string& text) { engine.GetDevice().ShowToast(text); }

    platform::LogCapture log;
    platform::Engine engine;
};

TEST_F(ToastViewTest, MessagesShowInOrderEachForItsTimeThenFade) {
    StartScene();
    EXPECT_EQ(OnScreen(), "");
    Toast("You got 100 emeralds!");
    Frame();
    EXPECT_EQ(OnScreen(), "You got 100 emeralds!");
    Wait(2.0);
    EXPECT_EQ(OnScreen(), "You got 100 emeralds!") << "still readable after two seconds";
    Wait(0.6);
    EXPECT_LT(View().group->alpha, 1.0f) << "fading out";
    Wait(0.5);
    EXPECT_EQ(OnScreen(), "") << "gone once shown and faded";

    // Two at once: the first gives way after its minimum time, the second then has its full time.
    Toast("first");
    Toast("second");
    Frame();
    EXPECT_EQ(OnScreen(), "first");
    Wait(1.1);
    EXPECT_EQ(OnScreen(), "second");
    Wait(2.0);
    EXPECT_EQ(OnScreen(), "second");
}

TEST_F(ToastViewTest, ABacklogKeepsOnlyTheNewestAndANewSceneNeverShowsAToastAgain) {
    StartScene();
    for (int i = 1; i <= 6; ++i)
        Toast("message " + std::to_string(i));
    Frame();
    // At most three wait: the three newest are read, the older ones are dropped.
    EXPECT_EQ(OnScreen(), "message 4");
    Wait(1.1);
    EXPECT_EQ(OnScreen(), "message 5");
    Wait(1.1);
    EXPECT_EQ(OnScreen(), "message 6");
    Wait(3.0);
    EXPECT_EQ(OnScreen(), "");

    // The next scene's view starts after what was taken; a toast raised meanwhile is shown there.
    Toast("after the switch");
    engine.LoadScene("Toasts");
    Frame();
    Frame();
    EXPECT_EQ(OnScreen(), "after the switch");
    Wait(3.0);
    EXPECT_EQ(OnScreen(), "");
    EXPECT_EQ(engine.GetDevice().toastsDrawn, engine.GetDevice().Toasts().size());
}

} // namespace
