// Keyframe clips and the animator's state machine: values between keys, states switched by triggers,
// booleans and exit times, events raised once in time order, and what a disabled animator keeps.
#include "platform/animation/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::animation;

namespace {

// Sits on the same object as the animator and keeps the event names in the order they arrive, so
// tests can check both order and repeats.
struct Receiver : platform::Component, IAnimationEventReceiver {
    std::vector<std::string> heard;
    void OnAnimationEvent(const std::string& name) override { heard.push_back(name); }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        object = engine.CreateGameObject("Mill");
        receiver = object->AddComponent<Receiver>();
        animator = object->AddComponent<Animator>();
        controller = std::make_shared<AnimatorController>();
        // Idle comes first and is the state the animator starts in. It turns 360 degrees a second
        // and loops; Spin doubles the width within 0.5 s, does not loop and has events at its
        // start, middle and end; Rest moves nothing.
        controller->states = {
            {"Idle", Clip("Idle", 1, true, {{"", Property::Rotation, {{0, 0}, {1, 360}}}})},
            {"Spin", Clip("Spin", 0.5f, false, {{"", Property::ScaleX, {{0, 1}, {0.5f, 2}}}},
                          {{0, "start"}, {0.25f, "half"}, {0.5f, "end"}})},
            {"Rest", Clip("Rest", 1, false)},
        };
        animator->controller = controller;
    }
    void Step(float seconds) { engine.Tick(seconds); }

    platform::Engine engine;
    platform::GameObject* object = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

} // namespace

TEST(AnimationClip, ATrackMovesInAStraightLineBetweenKeysAndHoldsItsEnds) {
    const Track track{"", Property::PositionX, {{0.5f, 10}, {1.5f, 30}, {2, 30}}};
    // Time 1 lies halfway between the keys at 0.5 and 1.5, which gives 10 + 0.5 * 20 = 20. Times
    // before the first key or after the last take that key's value.
    const std::pair<float, float> cases[] = {{0, 10}, {0.5f, 10}, {1, 20}, {1.5f, 30}, {9, 30}};
    for (const auto& [time, value] : cases)
        EXPECT_FLOAT_EQ(AnimationClip::Evaluate(track, time), value) << time;
}

TEST(AnimationClip, ASampleSetsTheObjectItsChildrenAndTheirPicturesAndSkipsMissingChildren) {
    platform::Engine engine;
    platform::GameObject* canvas = platform::test::MakeCanvas(engine);
    platform::ui::Image* wheel = platform::test::MakeImage(canvas, "Wheel", {0, 0, 10, 10});
    // Track paths are looked up from this object: "Wheel" is its child and an empty path is the
    // object itself. "Nobody" matches no child and must not disturb the other tracks.
    platform::GameObject* root = wheel->GetGameObject().Parent();
    const AnimationClip clip = *Clip("Turn", 1, false,
                                     {{"Wheel", Property::Alpha, {{0, 0}, {1, 1}}},
                                      {"Wheel", Property::Sprite, {}, {{0, "wheel_a"}, {0.5f, "wheel_b"}}},
                                      {"", Property::ScaleY, {{0, 1}, {1, 3}}},
                                      {"Nobody", Property::PositionX, {{0, 5}}}});
    clip.Sample(*root, 0.25f);
    // At 0.25 the alpha is 0.25 and the height 1 + 0.25 * 2 = 1.5. Pictures are not blended: the
    // last key reached counts, so wheel_a holds until 0.5.
    EXPECT_FLOAT_EQ(wheel->color.a, 0.25f);
    EXPECT_EQ(wheel->sprite, "wheel_a");
    EXPECT_FLOAT_EQ(root->GetTransform().localScale.y, 1.5f);
    clip.Sample(*root, 0.75f);
    EXPECT_EQ(wheel->sprite, "wheel_b");
}

TEST_F(AnimatorTest, TheDefaultStatePlaysAndATriggerSwitchesOnceAndIsUsedUp) {
    controller->transitions = {{"Idle", "Spin", {{Condition::Kind::Trigger, "Play"}}}};
    Step(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // A quarter of the one-second turn.
    EXPECT_FLOAT_EQ(object->GetTransform().localRotation, 90);

    animator->SetTrigger("Play");
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Spin");
    EXPECT_FALSE(animator->IsTriggerSet("Play")) << "the transition used it";
    // The step that switches also plays the new state: 0.1 s of Spin's 0.5 s gives a scale of 1 +
    // 0.1 / 0.5 = 1.2.
    EXPECT_NEAR(object->GetTransform().localScale.x, 1.2f, 1e-5);

    animator->SetTrigger("Unused");
    Step(0.1f);
    EXPECT_TRUE(animator->IsTriggerSet("Unused")) << "a trigger nobody asked for stays set";
}

TEST_F(AnimatorTest, BooleansExitTimesAndAnyStateDecideTheNextState) {
    // An empty source name stands for any state. The exit time is a share of the clip's length, so
    // 1.0 means 0.5 s for Spin.
    controller->transitions = {
        {"Idle", "Spin", {{Condition::Kind::IfTrue, "Mill"}}},
        {"Spin", "Rest", {}, true, 1.0f},
        {"", "Idle", {{Condition::Kind::IfFalse, "Mill"}}},
    };
    // Mill has not been set yet and counts as false, so Idle is kept.
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Mill", true);
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Spin");
    // Spin has played 0.1 + 0.3 = 0.4 s, short of its 0.5 s; the next 0.3 s goes past the end, and
    // the short step after it leaves room for the switch to follow one step later.
    Step(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Spin") << "its exit time is the clip's end";
    Step(0.3f);
    Step(0.01f);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    animator->SetBool("Mill", false);
    Step(0.01f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "from any state";
}

TEST_F(AnimatorTest, EventsAreRaisedOnceInTimeOrderAlsoWhenAFrameSkipsPastSeveral) {
    animator->Play("Spin");
    // Passes 0 and 0.25. An event at time 0 counts as passed when the state starts.
    Step(0.3f);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"start", "half"}));
    // The first of these steps reaches the end; the second shows that a finished clip does not
    // raise its last event again.
    Step(1.0f);
    Step(1.0f);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"start", "half", "end"})) << "a clip that does not loop";
}

TEST_F(AnimatorTest, ALoopingClipRaisesItsEventsEveryRound) {
    // Replaces the clip of Idle, the state being played.
    controller->states[0].clip = Clip("Idle", 1, true, {}, {{0.5f, "tick"}});
    Step(0.4f);
    EXPECT_TRUE(receiver->heard.empty());
    animator->Advance(2.2f); // 0.4 -> 2.6 passes 0.5, 1.5 and 2.5 (a frame of the engine is capped shorter)
    EXPECT_EQ(receiver->heard.size(), 3u);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsStateUnlessItIsToldNotTo) {
    controller->transitions = {{"Idle", "Rest", {{Condition::Kind::Trigger, "Stop"}}}};
    animator->SetTrigger("Stop");
    Step(0.1f);
    ASSERT_EQ(animator->CurrentState(), "Rest");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Rest");

    // With this off, a disable sends the animator back to its first state and forgets its
    // parameters, so Mill reads false again.
    animator->keepStateOnDisable = false;
    animator->SetBool("Mill", true);
    object->SetActive(false);
    object->SetActive(true);
    Step(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("Mill"));
}

TEST_F(AnimatorTest, TransitionsThatLeadRoundInACircleEndWithinOneStep) {
    // Neither transition has a condition or an exit time, so both can be taken at any moment. A
    // step must stop following them by itself; which state it stops in is left open.
    controller->transitions = {{"Idle", "Rest", {}}, {"Rest", "Idle", {}}};
    Step(0.1f);
    EXPECT_TRUE(animator->CurrentState() == "Idle" || animator->CurrentState() == "Rest");
}
