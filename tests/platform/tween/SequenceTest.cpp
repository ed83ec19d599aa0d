/*
 * Plays sequences of tweens on a real engine whose frames are ticked by hand, and checks the
 * values, the order of the callbacks and the time left until the next change. Linear() ties a
 * tween to a float in the test and writes a name to the journal when it ends; Advance() then moves
 * the clock in quarter seconds, which binary floating point holds exactly. The tweens keep
 * references to those floats, so a test may tick the engine only while they are in scope.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::tween;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The value is captured by reference because the tween reads and writes it on later frames;
    // the name is copied because the handler runs long after this call has returned.
    Tween Linear(float& value, float to, float duration, const std::string& name) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { journal.push_back(name); });
    }
    // Ticks whole steps until the time is covered: 0.75 s gives three ticks of 0.25. A time that
    // is no multiple of the step runs over, so 0.3 s would play 0.5 s.
    void Advance(double seconds, double step = 0.25) {
        for (double done = 0; done < seconds - 1e-9; done += step)
            engine.Tick(step);
    }

    Engine engine;
    // Initialised from engine, which therefore has to stay declared above it.
    TweenSystem& tweens = TweenSystem::Of(engine);
    std::vector<std::string> journal;
};

} // namespace

TEST_F(SequenceTest, PlaysAnIntervalThenItsTweensInOrder) {
    float a = 0, b = 0;
    int updates = 0;
    Tween s = tweens.Sequence()
                  .AppendInterval(0.5f)
                  .Append(Linear(a, 1, 1, "a"))
                  .Append(Linear(b, 1, 1, "b"))
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { journal.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Advance(0.25);
    a = 0.2f; // not yet reached: the tween starts from what it finds
    Advance(0.75);
    // One second in, the interval has used 0.5 s and the first tween has played half of its own
    // second from 0.2, so the value is 0.6.
    EXPECT_NEAR(a, 0.2f + 0.8f * 0.5f, 1e-4);
    EXPECT_EQ(b, 0);
    Advance(1);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    Advance(0.5);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "sequence"}));
    // 2.5 s in steps of 0.25 are ten frames. The callback counts those spent in the interval and
    // the one that ends the sequence.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, CompletingASequenceDrivesItsTweensToTheirEndsFirst) {
    GameObject* panel = engine.CreateGameObject("Panel");
    auto* group = panel->AddComponent<ui::CanvasGroup>();
    group->alpha = 0;
    Tween entrance;
    Tween next;
    entrance = tweens.Sequence()
                   .AppendInterval(0.3f)
                   .Append(Tweens::Fade(*group, 1, 0.2f).OnComplete([&] { journal.push_back("fade"); }))
                   .OnComplete([&] {
                       journal.push_back("entrance");
                       // A handler that starts the next effect at once, as a panel shown again does.
                       next = tweens.Sequence().Append(Tweens::Fade(*group, 0.5f, 1));
                   });
    // Still inside the 0.3 s interval, so the fade has not begun and Complete() has to take it
    // from its start to its end.
    engine.Tick(0.1);
    entrance.Complete();
    // The handler has already started a second fade on the same group, but that one writes nothing
    // before the next tick, so the end value of the first still stands.
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"fade", "entrance"}));
    EXPECT_FALSE(entrance.IsActive());
    EXPECT_TRUE(next.IsActive());
    Advance(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweensForEachPass) {
    float y = 0;
    int completions = 0;
    Tween s = tweens.Sequence()
                  .Append(Linear(y, 10, 0.5f, "up"))
                  .Append(Linear(y, 0, 0.5f, "down"))
                  .SetLoops(3)
                  .OnComplete([&] { ++completions; });
    // A pass lasts 1 s, half up and half down. So 1.25 is a quarter second into the second pass,
    // on the way up at 5; 1.5 is its turning point at 10; and 2.75 is halfway down in the third.
    const std::pair<double, float> samples[] = {{0.25, 5}, {0.75, 5}, {1.25, 5}, {1.5, 10}, {2.75, 5}};
    double at = 0;
    for (const auto& [time, expected] : samples) {
        Advance(time - at);
        at = time;
        EXPECT_NEAR(y, expected, 1e-4) << "at " << time;
    }
    Advance(3 - at);
    EXPECT_EQ(y, 0);
    // The sequence completes once, after its last loop, while each tween inside it completes once
    // per pass, three times in all.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "up"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "down"), 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheSequenceBackwards) {
    float x = 0;
    // The second loop runs from 10 back to 0, so it stands at 5 after 1.5 s and is home at 2 s.
    tweens.Sequence().Append(Linear(x, 10, 1, "x")).SetLoops(2, LoopType::Yoyo);
    Advance(1.5);
    EXPECT_NEAR(x, 5, 1e-4);
    Advance(0.5);
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceTest, ASequenceTakesOnlyNewTweensAndOnlyBeforeItPlays) {
    LogCapture log;
    float a = 0, b = 0, c = 0;
    Tween inner = Linear(a, 1, 1, "a");
    Tween s = tweens.Sequence().Append(inner);
    // The tween already sits in the first sequence, so this append is refused with an error and
    // the second sequence gains nothing.
    Tween other = tweens.Sequence().Append(inner);
    EXPECT_TRUE(log.Has(LogLevel::Error, "sits in no sequence"));
    Tween endless = Linear(b, 1, 0.5f, "b").SetLoops(-1);
    s.Append(endless);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "plays once"));
    // One second for the first tween plus a single 0.5 s pass of the endless one, whose loops are
    // dropped inside a sequence.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // One frame is enough for the sequence to count as playing, after which the append below is
    // refused and the length stays at 1.5 s.
    engine.Tick(0.25);
    s.Append(Linear(c, 1, 1, "c"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot change once it plays"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    (void)other;
}

TEST_F(SequenceTest, KillingASequenceStopsItsTweensWithoutCallbacksAndTargetKillsSkipThem) {
    GameObject* go = engine.CreateGameObject("Mover");
    Tween s =
        tweens.Sequence().Append(Tweens::MoveLocal(*go, {100, 0}, 1).OnComplete([&] { journal.push_back("move"); }));
    s.OnComplete([&] { journal.push_back("sequence"); });
    Advance(0.5);
    EXPECT_EQ(Tweens::Kill(*go), 0) << "a tween inside a sequence belongs to its sequence";
    s.Kill();
    const Vector2 at = go->GetTransform().localPosition;
    // The move had half a second left when it was killed, so a full second would show any movement
    // that went on.
    Advance(1);
    EXPECT_EQ(go->GetTransform().localPosition, at);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The window sleeps until the next change the tweens will make: a value that moves now is a change now, a
// pause (a delay, an interval) is the rest of it, a looping pass ends where it starts again, and nothing
// running is never.
TEST_F(SequenceTest, TellsHowLongUntilTheNextChange) {
    EXPECT_EQ(tweens.SecondsUntilChange(), std::numeric_limits<double>::infinity());
    float fade = 0, move = 0;
    // The shape of the tutorial hand's loop: fade in, a pause, a move, a long pause before it starts again.
    Tween loop = tweens.Sequence()
                     .Append(Linear(fade, 1, 0.5f, "fade"))
                     .AppendInterval(0.25f)
                     .Append(Linear(move, 1, 1, "move"))
                     .AppendInterval(0.75f);
    loop.SetLoops(-1, LoopType::Restart);
    struct Case {
        double at; // seconds played, in steps of 0.25
        double expected;
    };
    const Case cases[] = {
        {0.25, 0},               // fading
        {0.5, 0.25},             // in the first pause, the move ahead
        {1.0, 0},                // moving
        {1.75, 0.75},            // in the long pause: the pass starts again
        {2.25, 0.25}, {2.75, 0}, // the next pass fades
    };
    double played = 0;
    for (const Case& c : cases) {
        Advance(c.at - played);
        played = c.at;
        EXPECT_NEAR(tweens.SecondsUntilChange(), c.expected, 1e-6) << "after " << c.at << " s";
    }
    // A pause is as long in real time as the game's time takes to pass it.
    Advance(2.5 + 1.75 - played); // the long pause of the second pass
    EXPECT_NEAR(tweens.SecondsUntilChange(), 0.75, 1e-6);
    engine.SetTimeScale(0.5f);
    // The remaining 0.75 s of game time take 0.75 / 0.5 = 1.5 s of real time. At a scale of 0 the
    // pause can never end, hence the infinity below.
    EXPECT_NEAR(tweens.SecondsUntilChange(), 1.5, 1e-6);
    engine.SetTimeScale(0);
    EXPECT_EQ(tweens.SecondsUntilChange(), std::numeric_limits<double>::infinity());
    engine.SetTimeScale(1);
    loop.Kill();
    Advance(0.25);
    EXPECT_EQ(tweens.SecondsUntilChange(), std::numeric_limits<double>::infinity());
}

TEST_F(SequenceTest, ADelayedTweenOrOneWithAStepCallbackIsDue) {
    float value = 0;
    Tween delayed = Linear(value, 1, 1, "late").SetDelay(1);
    Advance(0.25);
    EXPECT_NEAR(tweens.SecondsUntilChange(), 0.75, 1e-6);
    Tween called = tweens.Sequence().AppendInterval(2).OnUpdate([] {});
    // A step callback has to run on each frame, even in an interval that moves nothing, so this
    // sequence brings the answer down to 0 although the delayed tween still has 0.75 s to wait.
    EXPECT_EQ(tweens.SecondsUntilChange(), 0);
    called.Kill();
    Advance(0.25);
    EXPECT_NEAR(tweens.SecondsUntilChange(), 0.5, 1e-6);
    // Ends the delay exactly, at 1 s in total. The tween is due from here on, and the next tick
    // moves the value.
    Advance(0.5);
    EXPECT_EQ(tweens.SecondsUntilChange(), 0);
    Advance(0.25);
    EXPECT_GT(value, 0);
}
