// The obstacles' override tables: the "obstacle default" slot plays the obstacle's clip, nothing else moves,
// and the controller the table was made from is left as it was.
#include "events/dungeons/views/ObstacleAnimations.h"

#include <gtest/gtest.h>

namespace {

using namespace Dungeons::Views;
using platform::animation::AnimatorController;
using platform::animation::Clip;

TEST(ObstacleAnimations, TheOverrideTablePutsTheClipInTheDefaultSlotOnly) {
    AnimatorController controller = *ObstacleController();
    controller.states.push_back({"vanish", Clip("vanish", 0.3f, false), 1.0f});
    const auto still = controller.states.front().clip;
    const auto flap = ObstacleClip("obstacle_flap");
    ASSERT_TRUE(flap);
    const auto table = OverrideObstacleClip(controller, flap);
    ASSERT_EQ(table->states.size(), 2u);
    EXPECT_EQ(table->FindState(ObstacleDefaultSlot)->clip, flap);
    EXPECT_EQ(table->FindState("vanish")->clip, controller.states[1].clip);
    EXPECT_EQ(controller.FindState(ObstacleDefaultSlot)->clip, still);
}

TEST(ObstacleAnimations, OnlyOurClipsAreFoundByName) {
    for (const char* name : {"obstacle_sway", "obstacle_flap"}) {
        const auto clip = ObstacleClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_TRUE(clip->loop) << name;
        EXPECT_FALSE(clip->tracks.empty()) << name;
    }
    EXPECT_FALSE(ObstacleClip(""));
    EXPECT_FALSE(ObstacleClip("obstacle_unknown"));
}

} // namespace
