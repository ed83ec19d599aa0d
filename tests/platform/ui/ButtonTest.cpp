/*
 * Drives buttons and a toggle with simulated pointer events on a test canvas, and checks clicks,
 * selection states, tints and listeners. Each control sits on the object of an image, which takes
 * the pointer and carries the tint. State changes follow from pointer events, from
 * SetInteractable() or from a canvas group, while the tint fades towards its colour over the
 * following frames, so colour checks come after a few frames.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;
using Type = PointerEvent::Type;

namespace {

// The middle of the rectangle MakeButton() uses: 100 + 200 / 2 and 100 + 100 / 2.
constexpr Vector2 Centre{200, 150};
constexpr Vector2 Away{900, 900};

void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

class ButtonTest : public ::testing::Test {
protected:
    // The control is added to the image's own object, so a test reaches the tinted image with
    // GetComponent<Image>(). All controls made here share one rectangle, so a test that needs two
    // at once has to move one.
    template <class T = Button> T* MakeButton(const std::string& name = "Button") {
        Image* image = test::MakeImage(canvas, name, {100, 100, 200, 100});
        return image->GetGameObject().AddComponent<T>();
    }

    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
};

// Records the states it is asked to show instead of tinting.
class LookRecorder : public Button {
public:
    std::vector<std::pair<SelectionState, bool>> shown;

protected:
    // Does not call the base version, so nothing tints the image.
    void DoStateTransition(SelectionState state, bool instant) override { shown.emplace_back(state, instant); }
};

} // namespace

TEST_F(ButtonTest, ClicksRaiseOnClickOnlyWhileTheButtonIsInteractable) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the button they are given.
        void (*setup)(Button&);
        int clicks;
    };
    const Case cases[] = {
        {"plain", [](Button&) {}, 1},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, 0},
        {"group not interactable",
         [](Button& b) { b.GetGameObject().Parent()->AddComponent<CanvasGroup>()->interactable = false; }, 0},
        {"disabled", [](Button& b) { b.SetEnabled(false); }, 0},
    };
    for (const auto& c : cases) {
        Button* button = MakeButton(c.name);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        c.setup(*button);
        test::Tap(engine, Centre);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // The next button takes the same place and a group sits on the shared canvas, so both have
        // to go: a leftover button could take the next tap, and a leftover group would block it.
        engine.DestroyImmediate(&button->GetGameObject());
        for (auto* group : canvas->GetComponents<CanvasGroup>())
            engine.DestroyImmediate(group);
    }
}

TEST_F(ButtonTest, StatesTintTheTargetGraphicWithTheColourBlock) {
    Button* button = MakeButton();
    button->colors.highlightedColor = {0.9f, 0.9f, 0.5f, 1};
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.selectedColor = {0.6f, 0.8f, 1.0f, 1};
    button->colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    auto* image = button->GetComponent<Image>();

    test::Pointer(engine, Type::Move, Centre);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    // The state changes with the event, but the tint only starts on its way, so blue is already
    // below 1 and not yet at 0.5.
    EXPECT_LT(image->Tint().b, 1) << "the fade has begun";
    test::Frames(engine, 6); // 0.1 s of fade in real time
    ExpectColor(image->Tint(), button->colors.highlightedColor, "highlighted");

    test::Pointer(engine, Type::Down, Centre);
    test::Frames(engine, 6);
    ExpectColor(image->Tint(), button->colors.pressedColor, "pressed");

    test::Pointer(engine, Type::Up, Centre);
    // The pointer has to leave, or the button would show as highlighted and hide that it is
    // selected.
    test::Pointer(engine, Type::Move, Away);
    test::Frames(engine, 6);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected) << "the press selected it";
    ExpectColor(image->Tint(), button->colors.selectedColor, "selected");

    test::Tap(engine, Away); // a press anywhere else ends the selection
    test::Frames(engine, 6);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    ExpectColor(image->Tint(), button->colors.normalColor, "normal");

    Button* other = MakeButton("Other");
    other->GetGameObject().GetTransform().localPosition = {400, 100};
    // Selects the first button again, so that the tap on the second has a selection to take away.
    test::Tap(engine, Centre);
    test::Tap(engine, {500, 150});
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal) << "pressing another selects that one";
    EXPECT_EQ(other->CurrentSelectionState(), SelectionState::Selected);

    // No pointer event follows, so the button has to notice the group above it in the frames
    // alone.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    test::Frames(engine, 7);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    ExpectColor(image->Tint(), button->colors.disabledColor, "disabled by the group");
    ExpectColor(image->DrawColor(), {0.3f, 0.3f, 0.3f, 0.5f}, "drawn as colour times tint");
}

TEST_F(ButtonTest, AStateTransitionOverrideReplacesTheTint) {
    auto* button = MakeButton<LookRecorder>();
    auto* image = button->GetComponent<Image>();
    test::Pointer(engine, Type::Move, Centre);
    test::Pointer(engine, Type::Down, Centre);
    button->SetInteractable(false);
    // The first entry is not caused by the pointer: a button shows Normal at once, without a fade,
    // when it comes up. The later changes ask for a fade, and Disabled arrives within
    // SetInteractable(), with no frame in between.
    const std::vector<std::pair<SelectionState, bool>> expected = {{SelectionState::Normal, true},
                                                                   {SelectionState::Highlighted, false},
                                                                   {SelectionState::Pressed, false},
                                                                   {SelectionState::Disabled, false}};
    EXPECT_EQ(button->shown, expected);
    ExpectColor(image->Tint(), Color::White(), "untinted");
}

TEST_F(ButtonTest, ListenersMayBeRemovedWhileTheClickIsRaised) {
    Button* button = MakeButton();
    std::vector<std::string> heard;
    int second = 0;
    // The handler reads first and second by reference, which works because both hold their ids by
    // the time of the first tap.
    int first = button->onClick.AddListener([&] {
        heard.push_back("first");
        button->onClick.RemoveListener(first);
        button->onClick.RemoveListener(second);
        button->onClick.AddListener([&] { heard.push_back("added"); });
    });
    second = button->onClick.AddListener([&] { heard.push_back("second"); });
    test::Tap(engine, Centre);
    // The second listener is removed before its turn and is not called. The one added during the
    // click waits for the next.
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    test::Tap(engine, Centre);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
}

TEST_F(ButtonTest, AToggleFlipsOnClickAndShowsItsCheckMarkWhileOn) {
    auto* toggle = MakeButton<Toggle>("Toggle");
    Image* check = test::MakeImage(&toggle->GetGameObject(), "Check", {10, 10, 50, 50});
    toggle->graphic = check;
    // Sets the starting state before the listener is added; the check mark is hidden at once, with
    // no frame needed.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    EXPECT_EQ(check->Tint().a, 0);
    test::Tap(engine, {120, 120}); // on the check mark: it stays clickable while hidden
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(check->Tint().a, 1);
    test::Tap(engine, Centre);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOnWithoutNotify(true);
    // Raises nothing because the toggle is already on, so the list holds only the changes from the
    // two taps.
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}
