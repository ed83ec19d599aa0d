#include "views/showcase/ComponentsShowcase.h"

#include "views/View.h"
#include "views/ViewsTestSupport.h"
#include "views/components/CustomProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

using platform::Color;
using platform::Vector2;
using Type = platform::PointerEvent::Type;

namespace {

constexpr Color Backdrop{0x2B / 255.0f, 0x3A / 255.0f, 0x4A / 255.0f, 1};
constexpr Color ButtonGreen{0x5C / 255.0f, 0xB8 / 255.0f, 0x5C / 255.0f, 1};
constexpr Color PanelCream{0xFF / 255.0f, 0xF6 / 255.0f, 0xE6 / 255.0f, 1};
constexpr Color BarBack{0x1E / 255.0f, 0x2A / 255.0f, 0x36 / 255.0f, 1};
constexpr Color BarFill{0xF5 / 255.0f, 0xC5 / 255.0f, 0x42 / 255.0f, 1};

constexpr Vector2 ShowButton{150, 255};
constexpr Vector2 FillButton{670, 255};
constexpr Vector2 Away{1000, 1100};

bool Near(Color a, Color b) {
    const float tolerance = 3.0f / 255;
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string Show(Color c) {
    return std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
           std::to_string(std::lround(c.b * 255));
}

class ComponentsShowcaseTest : public viewstest::ViewsTest {
protected:
    ComponentsShowcaseTest() {
        Views::RegisterComponentsShowcase(engine);
        engine.LoadScene("Showcase");
        WakeUp();
    }

    Color Pixel(int x, int y) {
        std::string error;
        EXPECT_TRUE(renderer.Draw(engine, error)) << error;
        return renderer.PixelAt(x, y);
    }
    void ExpectPixel(int x, int y, Color expected, const char* what) {
        const Color c = Pixel(x, y);
        EXPECT_TRUE(Near(c, expected)) << what << ": " << Show(c) << " instead of " << Show(expected);
    }
    std::string TextOf(const char* path) {
        platform::GameObject* go = engine.FindByPath(path);
        return go ? go->GetComponent<platform::ui::Text>()->text : "(missing)";
    }
    void Pointer(Type type, Vector2 at) { platform::test::Pointer(engine, type, at); }

    platform::render::HeadlessRenderer renderer;
};

} // namespace

TEST_F(ComponentsShowcaseTest, DrawsTheScreenAtTheReferenceSizeWithThePanelPutAway) {
    ExpectPixel(20, 1000, Backdrop, "background");
    EXPECT_EQ(renderer.Width(), 1080);
    EXPECT_EQ(renderer.Height(), 1920);
    ExpectPixel(55, 255, ButtonGreen, "show button");
    ExpectPixel(540, 1500, Backdrop, "where the panel rests");
    ExpectPixel(340, 468, BarBack, "empty bar");
    EXPECT_FALSE(engine.FindByPath("Canvas/Panel")->ActiveSelf());
    EXPECT_EQ(TextOf("Canvas/PanelState"), "None");
}

TEST_F(ComponentsShowcaseTest, TheShowButtonBringsThePanelInAndCloseTakesItAway) {
    platform::test::Tap(engine, ShowButton);
    EXPECT_EQ(TextOf("Canvas/PanelState"), "Showing");
    Wait(0.6);
    EXPECT_EQ(TextOf("Canvas/PanelState"), "Visible");
    ExpectPixel(540, 1500, PanelCream, "the panel");

    platform::test::Tap(engine, {540, 1790});
    EXPECT_EQ(TextOf("Canvas/PanelState"), "Hiding");
    Wait(0.5);
    EXPECT_EQ(TextOf("Canvas/PanelState"), "Hidden");
    ExpectPixel(540, 1500, Backdrop, "the panel gone");
}

TEST_F(ComponentsShowcaseTest, TheFillButtonAnimatesTheBarOneStep) {
    platform::test::Tap(engine, FillButton);
    Wait(0.6);
    EXPECT_EQ(TextOf("Canvas/BarValue"), "25%");
    ExpectPixel(240, 468, BarFill, "the filled quarter");
    ExpectPixel(440, 468, BarBack, "the rest");
}

TEST_F(ComponentsShowcaseTest, ButtonsLightUpUnderTheMouse) {
    Pointer(Type::Move, Away);
    Wait(0.2);
    const Color normal = Pixel(55, 255);
    Pointer(Type::Move, ShowButton);
    Wait(0.2);
    const Color highlighted = Pixel(55, 255);
    EXPECT_LT(highlighted.g, normal.g - 0.05f) << Show(normal) << " -> " << Show(highlighted);
}

TEST_F(ComponentsShowcaseTest, TheLooksDisabledResetButtonStillEmptiesTheBar) {
    platform::test::Tap(engine, FillButton);
    Wait(0.6);
    platform::test::Tap(engine, {930, 255});
    Wait(0.6);
    EXPECT_EQ(TextOf("Canvas/BarValue"), "0%");
    ExpectPixel(240, 468, BarBack, "the empty bar");
}

TEST_F(ComponentsShowcaseTest, TheTapCatcherCountsClicks) {
    platform::test::Tap(engine, {210, 850});
    platform::test::Tap(engine, {210, 850});
    EXPECT_EQ(TextOf("Canvas/Catcher/TapCount"), "2");
}
