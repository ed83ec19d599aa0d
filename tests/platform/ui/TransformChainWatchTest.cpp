// The watch over what objects' places are worked out from: each change of a transform in a watched chain, of
// a chain's length or of the screen is seen once, and nothing else is.
#include "platform/ui/TransformChainWatch.h"

#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Walks one watch through a list of changes and asks it twice after each: the first answer must
// match the row, the second must be false because asking also takes in the new state.
TEST(TransformChainWatch, SeesEachChangeOfAWatchedChainOrTheScreenOnce) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    GameObject* panel = test::MakeBox(canvas, "Panel", {100, 100, 400, 400});
    GameObject* point = test::MakeBox(panel, "Point", {10, 10, 50, 50});
    GameObject* follower = test::MakeBox(canvas, "Follower", {0, 0, 80, 80});
    GameObject* elsewhere = test::MakeBox(canvas, "Elsewhere", {0, 0, 80, 80});
    GameObject* other = engine.CreateGameObject("OtherRoot");
    // A plain variable handed to the watch on each call, so a row can change the screen without
    // touching the engine.
    Vector2 screen{1080, 1920};
    GameObject* second = nullptr;
    ui::TransformChainWatch watch;
    // Captures by reference, so a row that reparents the point or sets `second` alters what the
    // next call watches. While `second` is null, the list still has three entries.
    const auto changed = [&] { return watch.Changed({point, follower, second}, screen); };
    // Uses up the first look, which counts as a change; otherwise the "nothing" row would see it.
    ASSERT_TRUE(changed()) << "the first look";

    struct Case {
        const char* what;
        std::function<void()> change;
        bool seen;
    };
    // The rows build on each other, so their order matters. Moving `elsewhere` to 50 goes unseen
    // while it is outside the chains, yet its move to 60 is seen once it has become the second
    // follower.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the point moved", [&] { point->GetTransform().localPosition.x += 1; }, true},
        {"the point's parent turned", [&] { panel->GetTransform().localRotation = 10; }, true},
        {"the point's parent's size", [&] { panel->GetTransform().size.y = 300; }, true},
        {"the root scaled",
         [&] {
             canvas->GetTransform().localScale = {2, 2};
         },
         true},
        {"a follower moved by someone else", [&] { follower->GetTransform().localPosition.y = 5; }, true},
        {"a follower's anchors",
         [&] {
             follower->GetTransform().anchorMin = {0.5f, 0.5f};
         },
         true},
        {"an object outside the chains", [&] { elsewhere->GetTransform().localPosition.x = 50; }, false},
        {"the screen",
         [&] {
             screen = {720, 1280};
         },
         true},
        {"the point moved under another parent", [&] { point->SetParent(other); }, true},
        {"a second follower given", [&] { second = elsewhere; }, true},
        {"the second follower's own move", [&] { elsewhere->GetTransform().localPosition.x = 60; }, true},
        {"the second follower taken away", [&] { second = nullptr; }, true},
        {"forgotten", [&] { watch.Forget(); }, true},
        {"nothing again", [] {}, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(changed(), c.seen) << c.what;
        EXPECT_FALSE(changed()) << c.what << ": seen once";
    }
}

} // namespace
