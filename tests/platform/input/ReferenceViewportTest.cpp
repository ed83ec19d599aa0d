/*
 * Fits a 1080 by 1920 reference picture into windows of other shapes and pixel densities, and
 * converts points between window and reference units in both directions.
 */
#include "platform/input/ReferenceViewport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using platform::input::ReferenceViewport;

namespace {

// The scale is in drawable pixels per reference unit. The offsets are bar widths in reference
// units, not pixels: a window 1000 wide at scale 0.5 leaves (1000 - 540) / 2 = 230 pixels a side,
// which is 460 units.
struct FitCase {
    const char* what;
    Vector2 window, drawable;
    float scale;
    int offsetX, offsetY;
    // A window point and the reference position it must land on.
    Vector2 point, reference;
};

} // namespace

TEST(ReferenceViewport, TurnsWindowPointsIntoReferenceUnitsForAnyWindow) {
    const FitCase cases[] = {
        {"the reference size itself", {1080, 1920}, {1080, 1920}, 1, 0, 0, {540, 960}, {540, 960}},
        {"half size, the window that multiplied twice", {540, 960}, {540, 960}, 0.5f, 0, 0, {540, 960}, {1080, 1920}},
        {"wider than 9:16: bars at the sides", {1000, 960}, {1000, 960}, 0.5f, 460, 0, {230, 0}, {0, 0}},
        {"taller than 9:16: bars above and below", {540, 1200}, {540, 1200}, 0.5f, 0, 240, {270, 600}, {540, 960}},
        {"a high-density display: twice the pixels", {540, 960}, {1080, 1920}, 1, 0, 0, {270, 480}, {540, 960}},
        {"high density with bars", {1000, 960}, {2000, 1920}, 1, 460, 0, {770, 480}, {1080, 960}},
    };
    for (const FitCase& c : cases) {
        // In the last case the window has half the drawable's size: x 770 becomes pixel 1540,
        // divided by scale 1 and less the bar of 460 gives 1080.
        const ReferenceViewport v = ReferenceViewport::Fit(c.window, c.drawable);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.what;
        EXPECT_EQ(v.offsetX, c.offsetX) << c.what;
        EXPECT_EQ(v.offsetY, c.offsetY) << c.what;
        const Vector2 r = v.ToReference(c.point);
        EXPECT_NEAR(r.x, c.reference.x, 0.01f) << c.what;
        EXPECT_NEAR(r.y, c.reference.y, 0.01f) << c.what;
        const Vector2 back = v.ToWindow(c.reference);
        EXPECT_NEAR(back.x, c.point.x, 0.01f) << c.what;
        EXPECT_NEAR(back.y, c.point.y, 0.01f) << c.what;
    }
}

TEST(ReferenceViewport, PointsOnTheBarsFallOutsideThePicture) {
    const ReferenceViewport v = ReferenceViewport::Fit({1000, 960}, {1000, 960});
    // 10 / 0.5 - 460 = -440 and 990 / 0.5 - 460 = 1520. The result is not clamped, so a caller can
    // tell a touch on a bar from one on the picture.
    EXPECT_LT(v.ToReference({10, 480}).x, 0);
    EXPECT_GT(v.ToReference({990, 480}).x, 1080);
}

TEST(ReferenceViewport, AnEmptyWindowIsTakenAsOnePixelInsteadOfDividingByZero) {
    // Covers a zero in both sizes and a negative height.
    const ReferenceViewport v = ReferenceViewport::Fit({0, 0}, {0, -5});
    EXPECT_GT(v.scale, 0);
    const Vector2 r = v.ToReference({0, 0});
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
}
