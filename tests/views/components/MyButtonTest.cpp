/*
 * Checks which colour a button gives its graphics in each state, and in which states it reports a
 * click. The fixture authors a distinct colour per state while the button is inactive, then
 * activates it; tests send pointer events, let the fade run and compare the tints of the image and
 * its label. Fake disabled is the special case: the button looks disabled but still takes clicks.
 */
#include "views/components/MyButton.h"
#include "views/components/MyButtonGraphics.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Common;
using platform::Color;
using platform::Vector2;
using Type = platform::PointerEvent::Type;

namespace {

// The centre of the button, which covers x 100 to 300 and y 100 to 200; Away lies outside it.
constexpr Vector2 On{200, 150};
constexpr Vector2 Away{900, 900};
constexpr Color Normal{1, 0, 0, 1};
constexpr Color Highlighted{0, 1, 0, 1};
constexpr Color Pressed{0.5f, 0.5f, 1, 1};
constexpr Color Disabled{0.4f, 0.4f, 0.4f, 0.5f};

class MyButtonTest : public viewstest::ViewsTest {
protected:
    MyButtonTest() {
        image = platform::test::MakeImage(canvas, "Button", {100, 100, 200, 100});
        // Colours are authored before the button first shows a state.
        image->GetGameObject().SetActive(false);
        // A child graphic, so a tint that reached just the button's own image would be noticed.
        label = image->GetGameObject().CreateChild("Label")->AddComponent<platform::ui::Text>();
        button = image->GetGameObject().AddComponent<MyButton>();
        button->colors.normalColor = Normal;
        button->colors.highlightedColor = Highlighted;
        button->colors.pressedColor = Pressed;
        button->colors.disabledColor = Disabled;
        button->colors.fadeDuration = 0.1f;
        button->OnClick.AddListener([this] { ++clicks; });
        image->GetGameObject().SetActive(true);
    }

    void Pointer(Type type, Vector2 at) { platform::test::Pointer(engine, type, at); }

    platform::ui::Image* image = nullptr;
    platform::ui::Text* label = nullptr;
    MyButton* button = nullptr;
    int clicks = 0;
};

// Multiplies channel by channel, alpha included: Disabled times Pressed is {0.2, 0.2, 0.4, 0.5}.
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

TEST_F(MyButtonTest, TintsEveryGraphicWithTheColourOfItsState) {
    struct Case {
        const char* name;
        bool fakeDisabled;
        bool interactable;
        bool hover;
        bool press;
        Color expected;
    };
    // While fake disabled, hovering changes nothing and the look stays Disabled; a press darkens
    // it by the pressed colour. When the button is really disabled too, the plain disabled colour
    // remains.
    const Case cases[] = {
        {"normal", false, true, false, false, Normal},
        {"highlighted", false, true, true, false, Highlighted},
        {"pressed", false, true, true, true, Pressed},
        {"disabled", false, false, false, false, Disabled},
        {"fake disabled, normal", true, true, false, false, Disabled},
        {"fake disabled, highlighted", true, true, true, false, Disabled},
        {"fake disabled, pressed", true, true, true, true, Times(Disabled, Pressed)},
        {"fake disabled and disabled", true, false, false, false, Disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one button, so a press or hover left by the case before is ended first.
        // Otherwise the new state would start from it.
        Pointer(Type::Up, Away);
        Pointer(Type::Move, Away);
        button->SetInteractable(c.interactable);
        button->SetFakeDisabled(c.fakeDisabled);
        if (c.hover)
            Pointer(Type::Move, On);
        if (c.press)
            Pointer(Type::Down, On);
        // Twice the fade duration of 0.1 seconds, so the colour has settled before it is compared.
        Wait(0.2);
        viewstest::ExpectColor(image->Tint(), c.expected, "image");
        viewstest::ExpectColor(label->Tint(), c.expected, "label");
    }
}

TEST_F(MyButtonTest, ClicksWhileFakeDisabledAndNotWhileDisabled) {
    struct Case {
        const char* name;
        bool fakeDisabled;
        bool interactable;
        bool enabled;
        int clicks;
    };
    // Fake disabled changes the look alone and keeps the click; a button that is not interactable,
    // or whose component is off, must swallow it.
    const Case cases[] = {
        {"plain", false, true, true, 1},
        {"fake disabled", true, true, true, 1},
        {"not interactable", false, false, true, 0},
        {"component disabled", false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->SetFakeDisabled(c.fakeDisabled);
        button->SetInteractable(c.interactable);
        button->SetEnabled(c.enabled);
        platform::test::Tap(engine, On);
        EXPECT_EQ(clicks, c.clicks);
        button->SetEnabled(true);
    }
}

TEST_F(MyButtonTest, TintsInactiveChildGraphicsOrExactlyTheListedOnes) {
    // The label is switched off before the hover, so its new tint shows that inactive children are
    // included.
    label->GetGameObject().SetActive(false);
    Pointer(Type::Move, On);
    Wait(0.2);
    viewstest::ExpectColor(label->Tint(), Highlighted, "inactive child");
    EXPECT_EQ(button->Graphics().size(), 2u);

    // A list on the same object replaces the search through the children. With just the label
    // listed, the image is no longer touched and keeps the highlighted colour after the pointer
    // has left.
    auto* listed = image->GetGameObject().AddComponent<MyButtonGraphics>();
    listed->targetGraphics.emplace_back(label);
    Pointer(Type::Move, Away);
    Wait(0.2);
    viewstest::ExpectColor(label->Tint(), Normal, "listed");
    viewstest::ExpectColor(image->Tint(), Highlighted, "left out");
    EXPECT_EQ(button->Graphics().size(), 1u);
}

TEST_F(MyButtonTest, FakeDisabledFadesToItsLookAtOnceOverTheFadeDuration) {
    Frames(1);
    viewstest::ExpectColor(image->Tint(), Normal);
    button->SetFakeDisabled(true);
    EXPECT_TRUE(button->FakeDisabled());
    // Halfway from Normal to Disabled an even fade would be at red 0.7 and green 0.2. The loose
    // bounds below only ask that the fade has begun, not which curve it follows.
    Wait(0.05);
    EXPECT_GT(image->Tint().g, 0.05f) << "half way";
    EXPECT_LT(image->Tint().r, 0.95f) << "half way";
    // Together 0.15 seconds, past the fade duration of 0.1.
    Wait(0.1);
    viewstest::ExpectColor(image->Tint(), Disabled);
}
