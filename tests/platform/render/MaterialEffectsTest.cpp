// The renderer's material steps and masks, read back from the pixels of a headless drawing.
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Material.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::ui;

namespace {

constexpr Color Background{40 / 255.0f, 44 / 255.0f, 52 / 255.0f, 1};
constexpr Color Grey{0.4f, 0.4f, 0.4f, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Alpha is not compared. Three 8-bit steps are about 0.012, which is tighter than the differences
// between the cases below.
bool Near(Color a, Color b, float tolerance = 3.0f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Rounds to the nearest step, so 0.6 is shown as 153.
std::string Show(Color c) {
    return std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
           std::to_string(std::lround(c.b * 255));
}

class MaterialEffectsTest : public ::testing::Test {
protected:
    // Draws again on each call, so a change made to the scene just before is in the pixel
    // returned. The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a
    // function that returns a value.
    Color DrawAndProbe(int x, int y) {
        std::string error;
        EXPECT_TRUE(renderer.Draw(engine, error)) << error;
        return renderer.PixelAt(x, y);
    }

    Engine engine;
    // Needs the engine already built, so it must stay declared after it.
    GameObject* canvas = test::MakeCanvas(engine);
    render::HeadlessRenderer renderer;
};

} // namespace

TEST_F(MaterialEffectsTest, EmissionAndGlowAddTheirLightOverThePicture) {
    Image* image = test::MakeImage(canvas, "Lit", {100, 100, 200, 200}, Grey);
    image->material = std::make_shared<Material>();
    struct Case {
        const char* what;
        float emission;
        bool glowOn;
        float glow;
        float expected;
    };
    // Emission above 1 and glow are added up before they light the paint: 0.4 * (1 + 0.2 + 0.3) =
    // 0.6 in the last case. Multiplying them would give 0.4 * 1.2 * 1.3 = 0.624, which is outside
    // the tolerance.
    const Case cases[] = {
        {"plain material", 1, false, 0, 0.4f},
        {"emission 1.5 lights it half again", 1.5f, false, 0, 0.6f},
        {"emission below 1 does not darken it", 0.5f, false, 0, 0.4f},
        {"glow value without its keyword", 1, false, 0.3f, 0.4f},
        {"glow 0.3 with its keyword", 1, true, 0.3f, 0.52f},
        {"emission and glow together", 1.2f, true, 0.3f, 0.6f},
    };
    // One material serves all cases, so each sets both values and turns the keyword on or off;
    // otherwise a glow from the case before would carry over.
    for (const Case& c : cases) {
        image->material->SetFloat("_Emission", c.emission);
        image->material->SetFloat("_Glow", c.glow);
        if (c.glowOn)
            image->material->EnableKeyword("_Glow");
        else
            image->material->DisableKeyword("_Glow");
        const Color drawn = DrawAndProbe(200, 200);
        EXPECT_TRUE(Near(drawn, {c.expected, c.expected, c.expected, 1})) << c.what << ": " << Show(drawn);
    }
}

TEST_F(MaterialEffectsTest, ShineBandCrossesThePictureFromLeftToRight) {
    Image* image = test::MakeImage(canvas, "Shiny", {100, 100, 400, 100}, Grey);
    // Kept in its own pointer so that the lambda can still set values on it after the picture has
    // let it go.
    const auto material = std::make_shared<Material>();
    image->material = material;
    // The brightest column along the picture's middle row, or -1 when nothing is brighter than the paint.
    const auto brightest = [&](float location) {
        material->SetFloat("_ShineLocation", location);
        std::string error;
        EXPECT_TRUE(renderer.Draw(engine, error)) << error;
        int at = -1;
        // Starts four 8-bit steps above the paint, so rounding is not taken for the band. On a tie
        // the leftmost column wins.
        float best = Grey.r + 4.0f / 255;
        // Reaches ten pixels past the picture on both sides, so a band spilling over its edges
        // would be found too.
        for (int x = 90; x < 510; ++x) {
            const Color c = renderer.PixelAt(x, 150);
            if (c.r > best) {
                best = c.r;
                at = x;
            }
        }
        return at;
    };
    EXPECT_EQ(brightest(0), -1) << "at 0 the band waits left of the picture";
    EXPECT_EQ(brightest(1), -1) << "at 1 it has left on the right";
    // The call for 0.7 comes last, so the pixel read at 95,150 further down belongs to that
    // drawing.
    const int early = brightest(0.3f), middle = brightest(0.5f), late = brightest(0.7f);
    EXPECT_GE(early, 100);
    EXPECT_LT(early, middle);
    EXPECT_LT(middle, late);
    EXPECT_LT(late, 500);
    EXPECT_TRUE(Near(renderer.PixelAt(95, 150), Background)) << "the band stays on the picture";
    image->material = nullptr;
    EXPECT_EQ(brightest(0.5f), -1) << "set on a material the picture no longer has";
}

TEST_F(MaterialEffectsTest, MaskShowsItsChildrenOnlyInsideAndACutoutOnlyOutside) {
    // The mask covers 300 to 500 both ways. Its children are placed relative to it: the first
    // spans 200 to 600 across and 200 to 400 down, the second the same width from 400 to 600 down,
    // so they never overlap.
    Image* window = test::MakeImage(canvas, "Window", {300, 300, 200, 200}, Blue);
    window->GetGameObject().AddComponent<Mask>();
    // Both children are larger than the mask, reaching 100 pixels past it on every side.
    Image* inside = test::MakeImage(&window->GetGameObject(), "Inside", {-100, -100, 400, 200}, Red);
    Image* outside = test::MakeImage(&window->GetGameObject(), "Outside", {-100, 100, 400, 200}, Grey);
    outside->material = std::make_shared<Material>();
    outside->material->SetFloat("_StencilComp", Material::StencilNotEqual);

    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };
    const Probe probes[] = {
        {"masked child inside the mask", 400, 350, Red},
        {"masked child past the mask", 250, 250, Background},
        {"cutout child inside the mask shows the mask", 400, 450, Blue},
        {"cutout child left of the mask", 250, 450, Grey},
        {"cutout child below the mask", 400, 550, Grey},
    };
    for (const Probe& p : probes) {
        const Color drawn = DrawAndProbe(p.x, p.y);
        EXPECT_TRUE(Near(drawn, p.expected)) << p.what << ": " << Show(drawn);
    }

    // From here the changes build up on the same scene, so the order of the checks matters.
    inside->maskable = false;
    EXPECT_TRUE(Near(DrawAndProbe(250, 250), Red)) << "a child that is not maskable ignores the mask";
    // The point lies in the cutout's hole, where the blue graphic showed before. With the graphic
    // hidden, neither the mask nor the cutout child paints there.
    window->GetGameObject().GetComponent<Mask>()->showMaskGraphic = false;
    EXPECT_TRUE(Near(DrawAndProbe(400, 450), Background)) << "the hidden mask graphic still masks";
    window->GetGameObject().GetComponent<Mask>()->SetEnabled(false);
    EXPECT_TRUE(Near(DrawAndProbe(400, 450), Grey)) << "without the mask the cutout child is drawn whole";
}

TEST_F(MaterialEffectsTest, AGrayscaleMaterialDrawsThePictureInGraysAndBackInColourWithout) {
    Image* image = test::MakeImage(canvas, "Heap", {100, 100, 200, 200}, Red);
    image->sprite = "panel";
    const Color plain = DrawAndProbe(200, 200);
    // Makes sure that the picture is clearly coloured to begin with; a grey one would pass the
    // checks below without any effect.
    EXPECT_GT(plain.r, plain.g + 0.3f) << Show(plain);
    image->material = std::make_shared<Material>("Gray");
    image->material->SetFloat("_Grayscale", 1);
    const Color gray = DrawAndProbe(200, 200);
    // Equal channels mean grey; the limit allows one 8-bit step of rounding between them.
    EXPECT_NEAR(gray.r, gray.g, 1.5f / 255) << Show(gray);
    EXPECT_NEAR(gray.g, gray.b, 1.5f / 255) << Show(gray);
    EXPECT_GT(gray.r, 0.1f) << "the picture's light is kept: " << Show(gray);
    image->material = nullptr;
    EXPECT_TRUE(Near(DrawAndProbe(200, 200), plain)) << "the coloured picture comes back";
}
