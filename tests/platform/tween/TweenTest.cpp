/*
 * Plays single tweens frame by frame and checks how easing, delays, loops and targets shape their
 * values, and what becomes of their handles once they end. The tests hold Tween handles, which
 * report whether a tween is still running and can complete or kill it, while the TweenSystem of
 * the engine steps the tweens on each tick. Many tweens write to local floats by reference, so one
 * that has not finished must be killed before its float goes out of scope if the engine will tick
 * again.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::tween;

namespace {

// Each test gets its own engine and with it a tween system with nothing in it, which is what lets
// tests expect an ActiveCount() of 0 at their end.
class TweenTest : public ::testing::Test {
protected:
    // Sets the linear ease explicitly so that expected values follow from time alone: a tween from
    // 0 to 10 over 1 s stands at 5 after half a second. The caller may replace the ease on the
    // handle that comes back.
    Tween Linear(float& value, float to, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // The margin of 1e-9 keeps the number of ticks right despite rounding. Ten additions of 0.1
    // give slightly less than 1, so without it Advance(1) would tick an eleventh time.
    void Advance(double seconds, double step = 0.1) {
        for (double done = 0; done < seconds - 1e-9; done += step)
            engine.Tick(step);
    }

    Engine engine;
    // Taken from engine, so the order of these two members matters.
    TweenSystem& tweens = TweenSystem::Of(engine);
    std::vector<std::string> journal;
};

} // namespace

TEST_F(TweenTest, MovesAValueOverItsDurationOnTheFrameClock) {
    float value = 0;
    int completions = 0;
    Tween t = Linear(value, 10, 1).OnComplete([&] { ++completions; });
    Advance(0.5);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 10) << "ten steps of 0.1 s end a one-second tween";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Another second of frames after the end shows that the completion handler is not raised
    // again.
    Advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, EasesShapeTheProgress) {
    struct Case {
        Ease ease;
        float half;
    };
    // Values at half time on the way to 10: squaring 0.5 gives 0.25 and so 2.5 for InQuad, cubing
    // it gives 0.125 and so 1.25 for InCubic, and the Out forms mirror these to 7.5 and 8.75.
    const Case cases[] = {{Ease::Linear, 5},    {Ease::InQuad, 2.5f},   {Ease::OutQuad, 7.5f},
                          {Ease::InOutQuad, 5}, {Ease::InCubic, 1.25f}, {Ease::OutCubic, 8.75f}};
    for (const auto& c : cases) {
        float value = 0;
        Linear(value, 10, 1).SetEase(c.ease);
        Advance(0.5, 0.25);
        EXPECT_NEAR(value, c.half, 1e-4) << static_cast<int>(c.ease);
        // The tween is only half played and refers to a float that ends with this pass of the
        // loop, so it has to go before the next case ticks the engine.
        tweens.KillAll();
    }
    // Walks the enumeration by number up to InOutBounce, so an ease added after that one is not
    // covered until this bound is moved. Whatever happens in between, an ease has to begin at 0
    // and end at 1.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("Wobbly"), std::nullopt);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndRealTimeTweensIgnoreTheTimeScale) {
    float delayed = 0, scaled = 0, unscaled = 0;
    Linear(delayed, 10, 1).SetDelay(0.5f);
    Advance(0.3);
    delayed = 4; // changed during the delay: the tween starts from here
    Advance(0.7);
    // After 1 s in all, the 0.5 s delay is over and half the tween has played from 4 towards 10,
    // which gives 7.
    EXPECT_NEAR(delayed, 4 + 6 * 0.5f, 1e-4);

    engine.SetTimeScale(0);
    Linear(scaled, 10, 1);
    // SetUpdate(true) puts this tween on real time, so it reaches 5 while the one above stands
    // still at a time scale of 0.
    Linear(unscaled, 10, 1).SetUpdate(true);
    Advance(0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 5, 1e-4);
}

TEST_F(TweenTest, LoopsRestartPlayBackAndForthOrRepeatForever) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        double at;
        float value;
        bool active;
    };
    // At 1.25 s the second loop is a quarter done, which is 2.5 on a restart and 10 - 2.5 = 7.5 on
    // the way back. The endless case is a quarter into its eleventh loop at 10.25 s.
    const Case cases[] = {
        {"restart, first loop", 2, LoopType::Restart, 0.5, 5, true},
        {"restart, second loop", 2, LoopType::Restart, 1.25, 2.5f, true},
        {"restart, over", 2, LoopType::Restart, 2, 10, false},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 7.5f, true},
        {"yoyo, back home", 2, LoopType::Yoyo, 2, 0, false},
        {"forever", -1, LoopType::Restart, 10.25, 2.5f, true},
    };
    for (const auto& c : cases) {
        float value = 0;
        Tween t = Linear(value, 10, 1).SetLoops(c.loops, c.type);
        Advance(c.at, 0.25);
        EXPECT_NEAR(value, c.value, 1e-4) << c.name;
        EXPECT_EQ(t.IsActive(), c.active) << c.name;
        t.Complete();
        EXPECT_EQ(t.IsActive(), c.active && c.loops < 0) << c.name << ": Complete leaves endless loops running";
        // Needed for the endless case above all, which Complete() leaves running on a float about
        // to go out of scope.
        t.Kill();
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, AnAuthoredCurveShapesTheProgressOverItsOwnTimeRange) {
    float value = 0;
    // The keys span 0 to 2 and the tween lasts 1 s, so the curve's time runs twice as fast: half a
    // second reads the key at 1, the full value of 10, and the end reads the key at 2, back at 0.
    const AnimationCurve hump({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    Linear(value, 10, 1).SetEase(hump);
    Advance(0.5);
    EXPECT_NEAR(value, 10, 1e-4);
    Advance(0.5);
    EXPECT_NEAR(value, 0, 1e-4);

    LogCapture log;
    float other = 0;
    Linear(other, 10, 1).SetEase(AnimationCurve{});
    EXPECT_TRUE(log.Has(LogLevel::Error, "ease curve has no keys"));
    Advance(0.5);
    EXPECT_NEAR(other, 5, 1e-4) << "the refused curve leaves the linear ease";
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRaisesCompletionBeforeItReturns) {
    float value = 0;
    // No frame is ticked in this test, so the 2 s delay is still ahead when Complete() is called
    // and has to be skipped along with the tween.
    Tween t = Linear(value, 10, 1).SetDelay(2).OnComplete([&] { journal.push_back("done"); });
    t.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(t.IsActive());
    t.Complete();
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, CallbacksMayCompleteOrKillOtherTweensAndThemselves) {
    float a = 0, b = 0, c = 0, d = 0;
    Tween tb = Linear(b, 1, 1).OnComplete([&] { journal.push_back("b done"); });
    Tween tc = Linear(c, 1, 1).OnComplete([&] { journal.push_back("c done"); });
    Tween td = Linear(d, 1, 1).OnComplete([&] { journal.push_back("d done"); });
    // Declared empty first because the handler below refers to these handles by name; they are
    // filled in before or while it runs.
    Tween self;
    Tween later;
    float made = 0;
    self = Linear(a, 1, 1).OnComplete([&] {
        journal.push_back("a begins");
        tb.Complete();   // raised in here, before a's handler goes on
        self.Complete(); // already over: nothing
        self.Kill(true);
        tc.Kill(); // no callback
        later = Linear(made, 1, 0.5f);
        journal.push_back("a ends");
    });
    self.Complete();
    // Completion is raised at once and nests, so the entry of b falls between the two of a. The
    // killed c leaves none.
    EXPECT_EQ(journal, (std::vector<std::string>{"a begins", "b done", "a ends"}));
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(tc.IsActive());
    EXPECT_TRUE(td.IsActive());
    EXPECT_TRUE(later.IsActive());

    // A tween completing itself from its own update finishes once.
    float e = 0;
    int completions = 0;
    Tween te;
    // The handle is assigned before the first tick, so the callback finds its own tween through
    // it. The update comes at a tenth of the way, and completing there still takes the value to 1.
    te = Linear(e, 1, 1).OnUpdate([&] { te.Complete(); }).OnComplete([&] { ++completions; });
    engine.Tick(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(e, 1);

    // Killing everything from a completion handler during the frame step.
    Linear(a, 2, 0.05f).OnComplete([&] { tweens.KillAll(); });
    engine.Tick(0.1);
    EXPECT_FALSE(td.IsActive());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "d done"), 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetStopsThatTargetsTweensOnly) {
    GameObject* one = engine.CreateGameObject("One");
    GameObject* two = engine.CreateGameObject("Two");
    auto* group = one->AddComponent<ui::CanvasGroup>();
    Tweens::MoveLocal(*one, {100, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("one"); });
    Tweens::MoveLocal(*two, {100, 0}, 1).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0, 1);
    Advance(0.5);
    // Only the move counts. The fade was made for the CanvasGroup component rather than for its
    // GameObject, so it plays on to 0.
    EXPECT_EQ(Tweens::Kill(*one), 1);
    Advance(1);
    EXPECT_NEAR(one->GetTransform().localPosition.x, 50, 1e-3);
    EXPECT_EQ(two->GetTransform().localPosition.x, 100);
    EXPECT_EQ(group->alpha, 0) << "the group is a target of its own";
    EXPECT_TRUE(journal.empty());

    Tweens::MoveLocal(*one, {0, 0}, 1).OnComplete([&] { journal.push_back("one back"); });
    // With true the tween is completed rather than dropped: the position jumps to its end and the
    // handler runs within this call, without a tick.
    EXPECT_EQ(Tweens::Kill(*one, true), 1);
    EXPECT_EQ(one->GetTransform().localPosition, (Vector2{0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"one back"}));
    EXPECT_EQ(Tweens::Kill(*one), 0);
}

TEST_F(TweenTest, TweensOfADestroyedTargetStopSilently) {
    GameObject* go = engine.CreateGameObject("Doomed");
    Tween t = Tweens::Scale(*go, 2, 1).OnComplete([&] { journal.push_back("done"); });
    Advance(0.3);
    // Destroying the object ends its tween without OnComplete, so a handler cannot count on being
    // called for each tween that was started.
    engine.DestroyImmediate(go);
    Advance(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, AReadyMadeTweenGivenAnotherTargetStillNeverTouchesTheObjectItDrives) {
    GameObject* driven = engine.CreateGameObject("Driven");
    GameObject* other = engine.CreateGameObject("Other");
    // SetTarget() changes the object a tween is filed under, but the tween goes on writing to
    // driven, so it has to end with driven even though its new target lives on.
    Tween punch = Tweens::PunchScale(*driven, {0.2f, 0.2f}, 1).SetTarget(other);
    Tween scale = Tweens::Scale(*driven, 2, 1).SetTarget(other);
    Advance(0.3);
    // Shows that the tweens have really begun to write before their object is destroyed.
    EXPECT_NE(driven->GetTransform().localScale.x, 1.0f);
    engine.DestroyImmediate(driven);
    // A write to the destroyed object here is what the sanitizer builds catch.
    Advance(1);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(other->GetTransform().localScale.x, 1.0f);
}

TEST_F(TweenTest, AnOldHandleNeverTouchesTheTweenThatReusesItsSlot) {
    float first = 0, second = 0;
    Tween old = Linear(first, 1, 1);
    old.Kill();
    engine.Tick(0.1); // the slot is free again
    Tween fresh = Linear(second, 10, 1);
    EXPECT_FALSE(old.IsActive());
    // Each call on the old handle has to do nothing. If the delay of 5 s reached the fresh tween,
    // it could not stand at 10 after one second.
    old.SetDelay(5).SetLoops(3).OnComplete([&] { journal.push_back("old"); });
    old.Complete();
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    Advance(1);
    EXPECT_EQ(second, 10);
    EXPECT_TRUE(journal.empty());

    // A slot freed at the start of a frame and taken by a tween made in that frame's callbacks: the new
    // tween still moves once a frame.
    float gone = 0, made = 0;
    // Killed before the tick, so its slot comes free in the same frame in which the handler on the
    // next line makes a new tween.
    Linear(gone, 1, 1).Kill();
    Linear(gone, 1, 0.05f).OnComplete([&] { Linear(made, 10, 1); });
    engine.Tick(0.1);
    EXPECT_EQ(made, 0);
    engine.Tick(0.1);
    // One tick of 0.1 s moves the value by a tenth of 10. A value of 2 here would mean that the
    // tween was stepped twice in one frame.
    EXPECT_NEAR(made, 1, 1e-4);
}

TEST_F(TweenTest, ReadyMadeTweensDriveTheirWidgetsToTheEnd) {
    GameObject* canvas = test::MakeCanvas(engine);
    GameObject* box = test::MakeBox(canvas, "Box", {100, 100, 200, 50});
    auto* group = box->AddComponent<ui::CanvasGroup>();
    auto* image = test::MakeImage(canvas, "Image", {0, 0, 10, 10});
    auto* text = box->AddComponent<ui::Text>();
    image->type = ui::ImageType::Filled;

    // Tweens that share an object drive different properties of it, so they can run together
    // without overwriting each other.
    std::vector<Tween> all = {
        Tweens::Fade(*group, 0.25f, 1),
        Tweens::Fade(*image, 0.5f, 1),
        Tweens::Fade(*text, 0, 1),
        Tweens::FillAmount(*image, 0.3f, 1),
        Tweens::Width(*box, 400, 1),
        Tweens::Scale(image->GetGameObject(), {2, 3}, 1),
        Tweens::MoveLocal(image->GetGameObject(), {5, 6}, 1),
        Tweens::Move(*box, {700, 800}, 1),
    };
    Advance(0.5);
    EXPECT_GT(group->alpha, 0.25f);
    EXPECT_LT(group->alpha, 1);
    // They are halfway by now, so Complete() has to carry each from the middle to its exact end
    // value.
    for (Tween& t : all)
        t.Complete();
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(ui::RectTransform::RectSize(*box).x, 400);
    EXPECT_EQ(image->GetTransform().localScale, (Vector2{2, 3}));
    EXPECT_EQ(image->GetTransform().localPosition, (Vector2{5, 6}));
    // Move() aims at a world position, so it is read back as one, with a tolerance; MoveLocal() is
    // compared with localPosition itself.
    const Vector2 world = ui::RectTransform::WorldPosition(*box);
    EXPECT_NEAR(world.x, 700, 1e-3);
    EXPECT_NEAR(world.y, 800, 1e-3);
}

TEST_F(TweenTest, PunchScaleShakesAndEndsWhereItStarted) {
    GameObject* go = engine.CreateGameObject("Generator");
    Tweens::PunchScale(*go, {0.4f, 0.4f}, 0.3f, 2, 1);
    float largest = 1, smallest = 1;
    // Thirty ticks of 0.01 s cover the 0.3 s of the punch. The small step matters because the
    // extremes are only sampled: the peak is 1 + 0.4 = 1.4, and a frame may fall just beside it,
    // hence the tolerance of 0.02.
    for (int i = 0; i < 30; ++i) {
        engine.Tick(0.01);
        largest = std::max(largest, go->GetTransform().localScale.x);
        smallest = std::min(smallest, go->GetTransform().localScale.x);
    }
    EXPECT_NEAR(largest, 1.4f, 0.02f);
    EXPECT_LT(smallest, 0.9f) << "the swing back with elasticity 1";
    EXPECT_EQ(go->GetTransform().localScale, (Vector2{1, 1}));
}
