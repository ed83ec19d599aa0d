// Copies of a looping animation enabled at different times show the same frame.
#include "views/components/SynchronizedAnimation.h"

#include "views/ViewsTestSupport.h"

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

#include <cmath>

using Common::SynchronizedAnimation;
using platform::animation::AnimationClip;

namespace {

class SynchronizedAnimationTest : public viewstest::ViewsTest {
protected:
    SynchronizedAnimationTest() {
        clip->name = "Sway";
        clip->length = 2;
        clip->loop = true;
    }
    platform::animation::Animation* Copy(const std::string& name, float offset, bool active = true) {
        platform::GameObject* object = engine.CreateGameObject(name, false);
        auto* animation = object->AddComponent<platform::animation::Animation>();
        animation->clip = clip;
        object->AddComponent<SynchronizedAnimation>()->offset = offset;
        object->SetActive(active);
        return animation;
    }
    static float Phase(const platform::animation::Animation& a) { return std::fmod(a.NormalizedTime(), 1.0f); }

    std::shared_ptr<AnimationClip> clip = std::make_shared<AnimationClip>();
};

} // namespace

TEST_F(SynchronizedAnimationTest, CopiesEnabledSecondsApartShowTheSamePhase) {
    // 08:00:00.000 local at the start: 0 seconds into the hour.
    platform::animation::Animation* first = Copy("First", 0.25f);
    EXPECT_NEAR(Phase(*first), 0.25f, 1e-4) << "0 s into the hour, shifted by a quarter";
    EXPECT_TRUE(first->playing);
    Wait(3.3);
    platform::animation::Animation* second = Copy("Second", 0.25f);
    EXPECT_NEAR(Phase(*second), Phase(*first), 1e-3);
    platform::animation::Animation* shifted = Copy("Shifted", 0.75f);
    EXPECT_NEAR(std::fmod(Phase(*shifted) - Phase(*first) + 1.0f, 1.0f), 0.5f, 1e-3);
}

TEST_F(SynchronizedAnimationTest, ReEnablingFindsThePhaseOfTheClockAgain) {
    platform::animation::Animation* copy = Copy("Copy", 0);
    copy->Stop();
    Wait(1.5);
    copy->GetGameObject().SetActive(false);
    copy->GetGameObject().SetActive(true);
    const double seconds = static_cast<double>(engine.Clock().LocalNowTicks() % (3600 * platform::TicksPerSecond)) /
                           platform::TicksPerSecond;
    EXPECT_NEAR(Phase(*copy), std::fmod(seconds, 2.0) / 2.0, 1e-3);
}
