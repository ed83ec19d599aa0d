// The author's outlines: a block's box and a marked point, drawn as lines only in developer mode.
#include "views/components/DeveloperGismos.h"

#include "views/ViewsTestSupport.h"

#include "framework/dev/DevFeature.h"

#include "platform/core/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/WireShape.h"

#include <cmath>
#include <optional>

using Common::LevelBlockGismos;
using Common::Point3dGismos;

namespace {

// Gismos are placed on the canvas in pixels but sized in scene units, and they take developer mode
// from the feature that Developer() sets up.
class DeveloperGismosTest : public viewstest::ViewsTest {
protected:
    // Developer mode on (true), off as in a release build (false), or no developer feature at all.
    void Developer(std::optional<bool> on) {
        if (!on)
            return;
        // The feature is created by the first call that needs it; later calls just change its
        // flag, which outlines that already exist must follow.
        if (!dev)
            dev = engine.CreateGameObject("Dev")->AddComponent<framework::DevFeature>();
        dev->settings.disabled = !*on;
    }
    // The box object itself has no size, so the outline can come from blockSize and centerOffset
    // alone. The depths 5 and 3 must not show up in the flat outline.
    LevelBlockGismos* Block() {
        auto* block = platform::test::MakeBox(canvas, "Block", {500, 500, 0, 0})->AddComponent<LevelBlockGismos>();
        block->blockSize = {2, 1, 5};
        block->centerOffset = {0.5f, 0, 3};
        return block;
    }
    // The shape can be null, so that is tested first; a disabled shape or one without lines counts
    // as not shown.
    static bool Shown(const Common::DeveloperGismo& gismo) {
        return gismo.Shape() && gismo.Shape()->IsEnabled() && !gismo.Shape()->lines.empty();
    }

    framework::DevFeature* dev = nullptr;
};

} // namespace

TEST_F(DeveloperGismosTest, OutlinesAreShownOnlyInDeveloperMode) {
    struct Case {
        const char* name;
        std::optional<bool> developer;
        bool shown;
    };
    const Case cases[] = {
        {"developer mode", true, true},
        {"release build", false, false},
        {"no developer feature", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Developer(c.developer);
        LevelBlockGismos* block = Block();
        auto* point = platform::test::MakeBox(canvas, "Point", {100, 100, 0, 0})->AddComponent<Point3dGismos>();
        Frames(2);
        EXPECT_EQ(Shown(*block), c.shown);
        EXPECT_EQ(Shown(*point), c.shown);
        // Both objects go before the next case, which builds its own pair under the same names.
        engine.Destroy(&block->GetGameObject());
        engine.Destroy(&point->GetGameObject());
        Frame();
    }
}

TEST_F(DeveloperGismosTest, TheBoxIsBlockSizedAroundTheOffsetAndThePointARingOfItsRadius) {
    Developer(true);
    LevelBlockGismos* block = Block();
    auto* point = platform::test::MakeBox(canvas, "Point", {100, 100, 0, 0})->AddComponent<Point3dGismos>();
    // Developer mode reaches new outlines with the injection, in the frames after they are made.
    Frames(2);
    ASSERT_TRUE(Shown(*block) && Shown(*point));

    // At 100 pixels per unit the 2 x 1 block is 200 x 100 pixels, and the offset of 0.5 moves its
    // centre to x 50. That gives x from 50 - 100 = -50 to 50 + 100 = 150, and y from -50 to 50.
    const std::vector<platform::Vector2> corners = {{-50, -50}, {150, -50}, {150, 50}, {-50, 50}};
    ASSERT_EQ(block->Shape()->lines.size(), 1u);
    // Closing the line draws the fourth side, so four points suffice and the first is not
    // repeated.
    EXPECT_TRUE(block->Shape()->lines[0].closed);
    ASSERT_EQ(block->Shape()->lines[0].points.size(), corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_FLOAT_EQ(block->Shape()->lines[0].points[i].x, corners[i].x) << i;
        EXPECT_FLOAT_EQ(block->Shape()->lines[0].points[i].y, corners[i].y) << i;
    }
    const float radius = Point3dGismos::Radius * Common::DeveloperGismo::PixelsPerUnit;
    ASSERT_EQ(point->Shape()->lines.size(), 1u);
    // Each point must lie at the radius from the object's origin; how many points make up the ring
    // is left open.
    for (const platform::Vector2 p : point->Shape()->lines[0].points)
        EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-3f);

    // The offset still puts the centre at x 50, and half of the new 100-pixel width puts the right
    // edge at 100.
    block->blockSize = {1, 1, 1};
    Frame();
    EXPECT_FLOAT_EQ(block->Shape()->lines[0].points[1].x, 100.0f) << "a changed size is drawn in the next frame";
}

TEST_F(DeveloperGismosTest, TheBoxIsDrawnOnScreenAndGoesWhenDeveloperModeIsTurnedOff) {
    Developer(true);
    LevelBlockGismos* block = Block();
    // Without an offset, a box of 2 units is centred on (500, 500) and spans x 400 to 600, which
    // are the columns probed below.
    block->centerOffset = {};
    block->blockSize = {2, 2, 0};
    Frames(2);
    platform::render::HeadlessRenderer renderer;
    // Looks for the line's green with little red at x and one pixel to either side, so a line
    // drawn a pixel off is still found.
    auto lineNear = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (std::fabs(renderer.PixelAt(x + dx, y).g - Common::DeveloperGismo::LineColor.g) < 0.15f &&
                renderer.PixelAt(x + dx, y).r < 0.5f)
                return true;
        return false;
    };
    std::string error;
    ASSERT_TRUE(renderer.Draw(engine, error)) << error;
    EXPECT_TRUE(lineNear(400, 500)) << "the left edge, a scene unit from the centre";
    EXPECT_TRUE(lineNear(600, 520)) << "the right edge";
    EXPECT_FALSE(lineNear(500, 500)) << "the box is an outline";

    // The outline is already on screen here, so it has to be taken away again within one frame.
    Developer(false);
    Frame();
    ASSERT_TRUE(renderer.Draw(engine, error)) << error;
    EXPECT_FALSE(lineNear(400, 500));
}
