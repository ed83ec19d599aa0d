// Sliced and tiled images: which part of the sprite goes where (corners kept, edges and middle stretched
// or repeated, borders shrunk in a rectangle too small for them), borders read from the sprite table, and
// a tiled picture drawn by the renderer.
#include "platform/core/Log.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SpriteTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

// std::to_string writes six decimals, so two rectangles compare equal when they agree that far,
// and a failure prints all four numbers at once.
std::string Show(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// The border reads left 20, top 10, right 30, bottom 40, which leaves a 50 x 50 middle of the 100
// x 100 sprite. In the 300 x 200 rectangle the borders keep their size and the middle takes 300 -
// 20 - 30 = 250 by 200 - 10 - 40 = 150. In the 25 x 25 one both border sums are 50, so all borders
// are halved: 10 and 15 across, 5 and 20 down, still showing the whole corners of the sprite.
TEST(ImageSlices, SlicingKeepsTheCornersStretchesTheEdgesAndTheMiddleAndShrinksBordersThatDoNotFit) {
    const render::SpriteBorder border{20, 10, 30, 40};
    const Vector2 native{100, 100};
    struct Expected {
        Rect source, target;
    };
    struct Case {
        std::string name;
        Rect rect;
        // Empty marks the case that is checked by count and piece size instead of piece by piece.
        std::vector<Expected> slices; // row by row, left to right
    };
    const std::vector<Case> cases = {
        {"a larger rectangle",
         {10, 20, 300, 200},
         {{{0, 0, 20, 10}, {10, 20, 20, 10}},
          {{20, 0, 50, 10}, {30, 20, 250, 10}},
          {{70, 0, 30, 10}, {280, 20, 30, 10}},
          {{0, 10, 20, 50}, {10, 30, 20, 150}},
          {{20, 10, 50, 50}, {30, 30, 250, 150}},
          {{70, 10, 30, 50}, {280, 30, 30, 150}},
          {{0, 60, 20, 40}, {10, 180, 20, 40}},
          {{20, 60, 50, 40}, {30, 180, 250, 40}},
          {{70, 60, 30, 40}, {280, 180, 30, 40}}}},
        {"narrower and lower than the borders: they shrink alike and the middle goes",
         {0, 0, 25, 25},
         {{{0, 0, 20, 10}, {0, 0, 10, 5}},
          {{70, 0, 30, 10}, {10, 0, 15, 5}},
          {{0, 60, 20, 40}, {0, 5, 10, 20}},
          {{70, 60, 30, 40}, {10, 5, 15, 20}}}},
        {"exactly the borders' size: no middle", {0, 0, 50, 50}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ImageSlice> slices = Image::Slices(false, native, border, c.rect);
        if (c.slices.empty()) {
            EXPECT_EQ(slices.size(), 4u);
            // Corner sources are 20 or 30 wide and 10 or 40 high, so a 50 in either direction can
            // come only from the middle column or row.
            for (const ImageSlice& s : slices)
                EXPECT_TRUE(s.source.width != 50 && s.source.height != 50) << "no middle piece";
            continue;
        }
        // Stops here on a different count, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(slices.size(), c.slices.size());
        for (size_t i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(Show(slices[i].source), Show(c.slices[i].source)) << i;
            EXPECT_EQ(Show(slices[i].target), Show(c.slices[i].target)) << i;
        }
    }
}

// The first argument of Slices chooses repeating over stretching. Pieces come row by row, left to
// right, so the indices below depend on that order as much as on the sizes.
TEST(ImageSlices, TilingRepeatsTheMiddleAtItsSizeAndCutsTheLastRepeat) {
    // No border: the whole sprite repeats.
    std::vector<ImageSlice> slices = Image::Slices(true, {50, 40}, {}, {0, 0, 120, 40});
    // 120 = 50 + 50 + 20 across, and the height of 40 holds exactly one row.
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(Show(slices[0].target), Show({0, 0, 50, 40}));
    EXPECT_EQ(Show(slices[1].target), Show({50, 0, 50, 40}));
    EXPECT_EQ(Show(slices[2].source), Show({0, 0, 20, 40})) << "the last repeat shows the sprite's start";
    EXPECT_EQ(Show(slices[2].target), Show({100, 0, 20, 40}));

    // With a border: corners as slicing has them, the edges and middle repeated between.
    slices = Image::Slices(true, {30, 30}, {10, 10, 10, 10}, {0, 0, 45, 30});
    // 5 columns (border, repeats of 10, 10 and 5, border) x 3 rows.
    ASSERT_EQ(slices.size(), 15u);
    // Index 0 is the left border, 1 to 3 are the repeats of the top edge and 4 is the right
    // border. Between the borders lie 45 - 10 - 10 = 25 units, filled as 10 + 10 + 5.
    EXPECT_EQ(Show(slices[1].target), Show({10, 0, 10, 10}));
    EXPECT_EQ(Show(slices[2].source), Show({10, 0, 10, 10}));
    EXPECT_EQ(Show(slices[2].target), Show({20, 0, 10, 10}));
    // Source and target are both cut to 5, so the last repeat is cropped rather than squeezed.
    EXPECT_EQ(Show(slices[3].source), Show({10, 0, 5, 10}));
    EXPECT_EQ(Show(slices[3].target), Show({30, 0, 5, 10}));
    // The right border keeps its full width and ends at the rectangle's edge: 45 - 10 = 35.
    EXPECT_EQ(Show(slices[4].source), Show({20, 0, 10, 10}));
    EXPECT_EQ(Show(slices[4].target), Show({35, 0, 10, 10}));
}

// One table holds good and broken entries, which shows that a bad border drops its own sprite and
// not its neighbours. "too wide" asks for 40 + 40 = 80 of a 64 wide sprite, "negative" has a value
// below zero and "short" gives two numbers instead of four.
TEST(ImageSlices, BordersComeFromTheSpriteTableAndABrokenOneIsLeftOutWithItsSprite) {
    // Must exist before Parse runs, since the errors checked at the end are logged during parsing.
    LogCapture log;
    const auto table = render::SpriteTable::Parse(R"({"sprites": {
        "frame": {"shape": "rounded", "radius": 16, "size": [64, 48], "border": [16, 12, 16, 12]},
        "plain": {"shape": "rounded", "size": [64, 48]},
        "too wide": {"shape": "rounded", "size": [64, 48], "border": [40, 0, 40, 0]},
        "negative": {"shape": "rounded", "border": [-1, 0, 0, 0]},
        "short": {"shape": "rounded", "border": [1, 2]}}})",
                                                  "borders.json");
    ASSERT_NE(table.Find("frame"), nullptr);
    EXPECT_EQ(table.Find("frame")->border, (render::SpriteBorder{16, 12, 16, 12}));
    EXPECT_FALSE(table.Find("plain")->border.Any());
    for (const char* broken : {"too wide", "negative", "short"}) {
        EXPECT_EQ(table.Find(broken), nullptr) << broken;
        EXPECT_TRUE(log.Has(LogLevel::Error, std::string("Sprite '") + broken + "' in 'borders.json' has a border"))
            << broken;
    }
}

TEST(ImageSlices, TheRendererDrawsATiledSpriteOnceForEachRepeat) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    // The circle sprite is 100 x 100: three discs side by side, their corners left empty.
    Image* image = test::MakeImage(canvas, "Tiles", {100, 100, 300, 100}, {0, 0, 1, 1});
    // With no border set on the image, the whole sprite is the tile, so a width of 300 takes three
    // repeats, centred at 150, 250 and 350.
    image->sprite = "circle";
    image->type = ImageType::Tiled;
    render::HeadlessRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Draw(engine, error)) << error;
    for (int centre : {150, 250, 350})
        EXPECT_GT(renderer.PixelAt(centre, 150).b, 0.9f) << centre;
    // This point lies 50 across and 48 up from the centres of the first two discs, about 69 away,
    // which is outside their radius of 50.
    const Color between = renderer.PixelAt(200, 102);
    EXPECT_LT(between.b, 0.5f) << "where two discs meet at their top, the background shows";

    // Stretched instead, one wide oval covers the same spot.
    image->type = ImageType::Simple;
    ASSERT_TRUE(renderer.Draw(engine, error)) << error;
    EXPECT_GT(renderer.PixelAt(250, 102).b, 0.9f);
}

} // namespace
