/*
 * Checks masking in three steps: the geometry that cuts a hole out of an area, the clip or hole
 * that the draw list records for masked images, and the pointer hits that must agree with what is
 * drawn. An image under a mask is normally kept inside it; one whose material sets the stencil
 * comparison to "not equal" is kept outside it instead. The engine tests run frames before they
 * build the draw list or cast a ray.
 */
#include "platform/ui/Mask.h"

#include "platform/input/PointerRouter.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Material.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

float Area(const Rect& r) {
    return r.width * r.height;
}

// Strict comparison: rectangles that share just an edge do not overlap. An area ending at x 100
// and a hole starting there give 100 > 100, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

// Null means that the object has no element in the list, so callers assert on the result before
// reading it.
const UiElement* Find(const DrawList& list, const GameObject* object) {
    for (const UiElement& e : list.Elements())
        if (e.object == object)
            return &e;
    return nullptr;
}

} // namespace

// Four checks together prove an exact cover: the pieces stay in the area, keep off the hole, do
// not overlap one another, and add up to the expected area. A gap would show up in the total
// alone. Just the part of the hole within the area counts: the corner case covers x 50 to 100 and
// y 0 to 50, so 2500 is taken away.
TEST(Mask, OutsideCoversTheAreaLessTheHoleWithoutOverlaps) {
    const Rect area{0, 0, 100, 100};
    struct Case {
        const char* what;
        Rect hole;
        size_t pieces;
        float area;
    };
    const Case cases[] = {
        {"hole in the middle", {25, 25, 50, 50}, 4, 10000 - 2500},
        {"hole over a corner", {50, -50, 100, 100}, 2, 10000 - 2500},
        {"hole across the full width", {-10, 40, 120, 20}, 2, 10000 - 2000},
        {"hole apart from the area", {200, 200, 10, 10}, 1, 10000},
        {"hole touching an edge only", {100, 0, 10, 100}, 1, 10000},
        {"hole covering the area", {-1, -1, 102, 102}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> pieces = Mask::Outside(area, c.hole);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        float total = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            total += Area(pieces[i]);
            EXPECT_FALSE(Overlap(pieces[i], c.hole)) << c.what;
            EXPECT_TRUE(pieces[i].x >= 0 && pieces[i].y >= 0 && pieces[i].x + pieces[i].width <= 100 &&
                        pieces[i].y + pieces[i].height <= 100)
                << c.what;
            for (size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(Overlap(pieces[i], pieces[j])) << c.what;
        }
        EXPECT_FLOAT_EQ(total, c.area) << c.what;
    }
}

TEST(Mask, NestedMasksNarrowTheirChildrenToWhereTheyOverlap) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    GameObject* outer = test::MakeBox(canvas, "Outer", {100, 100, 400, 400});
    outer->AddComponent<Mask>();
    GameObject* inner = test::MakeBox(outer, "Inner", {200, 200, 400, 400}); // 300..700 on screen
    inner->AddComponent<Mask>();
    Image* picture = test::MakeImage(inner, "Picture", {0, 0, 50, 50});
    Image* cut = test::MakeImage(inner, "Cut", {0, 0, 50, 50});
    cut->material = std::make_shared<Material>();
    // This setting alone makes the second image a cutout; the first has no material and is
    // clipped.
    cut->material->SetFloat("_StencilComp", Material::StencilNotEqual);

    DrawList list;
    test::Frames(engine);
    list.Build(engine);
    const UiElement* masked = Find(list, &picture->GetGameObject());
    ASSERT_NE(masked, nullptr);
    EXPECT_TRUE(masked->clipped);
    EXPECT_FALSE(masked->cutout);
    // The outer mask spans 100 to 500 and the inner one 300 to 700, so the overlap starts at 300
    // and is 500 - 300 = 200 wide, and the same downwards.
    EXPECT_FLOAT_EQ(masked->clip.x, 300);
    EXPECT_FLOAT_EQ(masked->clip.y, 300);
    EXPECT_FLOAT_EQ(masked->clip.width, 200);
    EXPECT_FLOAT_EQ(masked->clip.height, 200);

    const UiElement* cutout = Find(list, &cut->GetGameObject());
    ASSERT_NE(cutout, nullptr);
    EXPECT_TRUE(cutout->cutout);
    EXPECT_FALSE(cutout->clipped);
    // The cutout gets the same overlap, but as the hole to leave out rather than the clip to stay
    // in.
    EXPECT_FLOAT_EQ(cutout->hole.x, 300);
    EXPECT_FLOAT_EQ(cutout->hole.width, 200);
}

TEST(Mask, PointerReachesMaskedWidgetsOnlyWhereTheyAreDrawn) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    GameObject* window = test::MakeBox(canvas, "Window", {100, 100, 200, 200});
    window->AddComponent<Mask>();
    // On screen this image covers x 0 to 400, y 0 to 200 and the next one the same width from y
    // 200 to 400. Both reach past the window, which spans 100 to 300 both ways.
    Image* inside = test::MakeImage(window, "Inside", {-100, -100, 400, 200});
    Image* outside = test::MakeImage(window, "Outside", {-100, 100, 400, 200});
    outside->material = std::make_shared<Material>();
    outside->material->SetFloat("_StencilComp", Material::StencilNotEqual);
    test::Frames(engine);

    input::PointerRouter& router = input::PointerRouter::Of(engine);
    EXPECT_EQ(router.Raycast({200, 150}), &inside->GetGameObject());
    EXPECT_EQ(router.Raycast({50, 50}), nullptr) << "the masked part is not there to touch";
    EXPECT_EQ(router.Raycast({50, 350}), &outside->GetGameObject());
    // Checks just that the cut-out image is not hit, leaving open which other object, if any, is
    // found at this point.
    EXPECT_NE(router.Raycast({200, 250}), &outside->GetGameObject()) << "the cut-out part is not there either";
}
