/*
 * Builds the scene "Showcase" in code and gives its controls their behaviour.
 * BuildComponentsShowcase puts a ComponentsShowcase component on the canvas first, then creates
 * the controls and stores the ones it must reach later in the component's Refs. Buttons and the
 * tap catcher call the component's methods, which change a control and rewrite its label.
 * Listeners hold Refs and test them at the moment of the event, so they do nothing once their
 * target is gone. The scene becomes reachable only after RegisterComponentsShowcase has given the
 * engine its builder and the console its command.
 */
#include "views/showcase/ComponentsShowcase.h"

#include "framework/dev/DevFeature.h"
#include "views/View.h"
#include "views/ViewAnimation.h"
#include "views/ViewFadeAnimation.h"
#include "views/ViewMoveAnimation.h"
#include "views/ViewScaleAnimation.h"
#include "views/components/CustomProgressBar.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"
#include "views/components/MyScrollRectSettings.h"
#include "views/components/SpriteTapCatcher.h"

#include "common/EnumNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Views {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Vector2;
namespace ui = platform::ui;

// --- what the controls do ----------------------------------------------------------------------------

void ComponentsShowcase::ShowPanel() {
    // The Ref is empty until the builder has made the panel, and a press without a panel does
    // nothing.
    if (View* view = panel.Get())
        view->Show();
}

void ComponentsShowcase::HidePanel() {
    if (View* view = panel.Get())
        view->Hide();
}

void ComponentsShowcase::FillBar() {
    Common::CustomProgressBar* progress = bar.Get();
    if (!progress)
        return;
    // The full bar is tested before the step is added, so full is shown for one press before the
    // wrap. In a range of 0 to 1 the presses give 0.25, 0.5, 0.75, 1 and then 0.
    const float next = progress->Value() >= progress->maxValue ? progress->minValue : progress->Value() + FillStep;
    progress->SetValue(next);
    // The label is written from the value just requested, so it jumps at once and does not follow
    // the bar's own movement.
    ShowBarValue(next);
}

void ComponentsShowcase::ResetBar() {
    if (Common::CustomProgressBar* progress = bar.Get()) {
        progress->SetValue(progress->minValue);
        ShowBarValue(progress->minValue);
    }
}

void ComponentsShowcase::CountTap() {
    // The count lives in the component and the label only mirrors it, so taps are counted even
    // without a label.
    ++_taps;
    if (ui::Text* text = tapCount.Get())
        text->text = std::to_string(_taps);
}

void ComponentsShowcase::ShowBarValue(float value) {
    // The value is read as a fraction of one, whatever the bar's own range: 0.25 becomes "25%".
    // Rounding to the nearest whole number, not cutting off, makes 0.996 read "100%".
    if (ui::Text* text = barValue.Get())
        text->text = std::to_string(static_cast<int>(std::lround(value * 100))) + "%";
}

// --- building the screen -----------------------------------------------------------------------------

namespace {

constexpr Color Backdrop{0x2B / 255.0f, 0x3A / 255.0f, 0x4A / 255.0f, 1};
constexpr Color Ink{0x3A / 255.0f, 0x2E / 255.0f, 0x22 / 255.0f, 1};
constexpr int CellCount = 8;
constexpr float CellHeight = 120;
constexpr float CellSpacing = 16;
// The array has exactly CellCount entries and BuildList reads one per cell. When raising the
// count, add an icon too, or the new cells get a null name.
constexpr const char* CellIcons[CellCount] = {"apple", "bread", "cake", "coffee", "flower", "tree", "seed", "gift"};

// The texts the player reads come from localisation once it is in the game; until then a label shows its key.
std::string Label(const char* key) {
    return key;
}

// A child whose rectangle is `r`, measured from the parent's top-left corner.
GameObject* Box(GameObject* parent, const std::string& name, Rect r) {
    GameObject* go = parent->CreateChild(name);
    platform::Transform& t = go->GetTransform();
    // With anchors and pivot all on the top-left corner, localPosition is the distance of the
    // box's own corner from the parent's, with y growing downwards. A rectangle {35, 200, 1010,
    // 120} therefore starts 35 from the left and 200 below the top.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {r.x, r.y};
    t.size = {r.width, r.height};
    return go;
}

// A child covering its parent.
GameObject* Fill(GameObject* parent, const std::string& name) {
    GameObject* go = parent->CreateChild(name);
    platform::Transform& t = go->GetTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    // Between anchors on opposite corners the size is counted as a difference from the parent's,
    // so zero means an exact cover that follows the parent when it is resized.
    t.size = {0, 0};
    return go;
}

ui::Image* Picture(GameObject* go, const std::string& sprite, Color color = Color::White()) {
    auto* image = go->AddComponent<ui::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

ui::Text* Words(GameObject* go, const std::string& text, float size, Color color,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
    auto* label = go->AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // Text gives up the pointer, so a press on a caption reaches the control beneath it.
    label->raycastTarget = false;
    return label;
}

// Makes the picture, the button on the same object and a caption stretched over it, so the caption
// fits whatever rectangle is passed. The caller adds the click listener to the returned button.
Common::MyButton* Button(GameObject* parent, const std::string& name, Rect r, const std::string& sprite,
                         const char* key) {
    GameObject* go = Box(parent, name, r);
    Picture(go, sprite);
    auto* button = go->AddComponent<Common::MyButton>();
    button->colors.normalColor = Color::White();
    button->colors.highlightedColor = {0.88f, 0.88f, 0.88f, 1};
    button->colors.pressedColor = {0.7f, 0.7f, 0.7f, 1};
    button->colors.disabledColor = {0.55f, 0.55f, 0.55f, 0.7f};
    button->colors.fadeDuration = 0.1f;
    Words(Fill(go, "Label"), Label(key), 44, Color::White());
    return button;
}

// Builds the panel with separate effects for showing (slide and fade) and hiding (shrink and
// fade). The effects are added and configured before ViewAnimation and View, whose Validate calls
// run at once on what the object holds by then; a new effect belongs above them.
View* BuildPanel(GameObject* canvas, ComponentsShowcase& screen) {
    GameObject* go = canvas->CreateChild("Panel");
    platform::Transform& t = go->GetTransform();
    // Anchored to the bottom edge, so the panel's resting place is its parent's origin.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
    // The pivot sits in the middle of the bottom edge, so the panel reaches 560 upwards from there
    // and 480 to either side.
    t.size = {960, 560};
    Picture(go, "panel");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    // Unseen until the panel has woken and put itself away.
    group->alpha = 0;

    Words(Box(go, "Title", {0, 40, 960, 80}), Label("panel"), 56, Ink);
    // Positions are measured inside the panel, 960 wide, and centre the parts: (960 - 160) / 2 =
    // 400 for the icon and (960 - 360) / 2 = 300 for the button.
    Picture(Box(go, "Icon", {400, 150, 160, 160}), "gift");
    Common::MyButton* close = Button(go, "CloseButton", {300, 380, 360, 120}, "button_blue", "close");
    platform::Ref<ComponentsShowcase> self(&screen);
    close->OnClick.AddListener([self] {
        if (self)
            self->HidePanel();
    });

    auto* slideIn = go->AddComponent<ViewMoveAnimation>();
    slideIn->animationType = EnumViewAnimationType::Show;
    slideIn->moveDirection = EnumViewMoveDirection::Bottom;
    slideIn->animationEase = platform::tween::Ease::OutCubic;
    slideIn->duration = 0.35f;
    // The fade lasts as long as the slide, 0.35 seconds, so the two end together; the hiding pair
    // below shares 0.25 seconds in the same way. Change durations in pairs.
    auto* fadeIn = go->AddComponent<ViewFadeAnimation>();
    fadeIn->animationType = EnumViewAnimationType::Show;
    fadeIn->fadeFrom = 0;
    fadeIn->fadeTo = 1;
    fadeIn->duration = 0.35f;
    fadeIn->Validate();
    auto* shrink = go->AddComponent<ViewScaleAnimation>();
    shrink->animationType = EnumViewAnimationType::Hide;
    shrink->scaleFrom = {1, 1};
    shrink->scaleTo = {0.8f, 0.8f};
    shrink->animationEase = platform::tween::Ease::InQuad;
    shrink->duration = 0.25f;
    auto* fadeOut = go->AddComponent<ViewFadeAnimation>();
    fadeOut->animationType = EnumViewAnimationType::Hide;
    fadeOut->fadeFrom = 1;
    fadeOut->fadeTo = 0;
    fadeOut->duration = 0.25f;
    fadeOut->Validate();
    go->AddComponent<ViewAnimation>()->Validate();

    auto* view = go->AddComponent<View>();
    view->Validate();
    return view;
}

// Builds a vertical list whose content is taller than its frame, with cells at a fixed pitch.
void BuildList(GameObject* canvas) {
    GameObject* list = Box(canvas, "List", {420, 620, 600, 560});
    Picture(list, "panel_small", {0.93f, 0.9f, 0.84f, 1});
    auto* scroll = list->AddComponent<Common::MyScrollRect>();
    // The content is exactly as wide as the list, 600, so there is nothing to scroll sideways.
    scroll->horizontal = false;
    auto* snap = list->AddComponent<Common::MyScrollRectSettings>();
    snap->tweenToContentsCenters = true;
    snap->tweenToNextPoint = true;
    snap->maxVelocityForTweenToContentsCenters = 300;
    snap->tweenSpeed = 2400;
    snap->minVelocityToTweenToNextPoint = 1500;
    snap->tweenEase = platform::tween::Ease::OutQuad;

    // Room above the first cell and below the last, so that every cell can reach the centre.
    const float margin = (560 - CellHeight) / 2;
    // The margin is (560 - 120) / 2 = 220, so the height is 440 + 8 * 120 + 7 * 16 = 1512. The
    // scrolling distance, 1512 - 560 = 952, equals seven cell pitches of 136, which takes the
    // first cell's centre to the last one's. The 560 here must match the list's height above.
    const float height = 2 * margin + CellCount * CellHeight + (CellCount - 1) * CellSpacing;
    GameObject* content = Box(list, "Content", {0, 0, 600, height});
    scroll->content = content;
    for (int i = 0; i < CellCount; ++i) {
        GameObject* cell = Box(content, "Cell" + std::to_string(i + 1),
                               {20, margin + static_cast<float>(i) * (CellHeight + CellSpacing), 560, CellHeight});
        Picture(cell, "cell");
        // The icon and the number leave the pointer to the cell behind them.
        Picture(Box(cell, "Icon", {24, 10, 100, 100}), CellIcons[i])->raycastTarget = false;
        Words(Box(cell, "Number", {150, 0, 380, CellHeight}), std::to_string(i + 1), 56, Ink,
              ui::TextAnchor::MiddleLeft);
    }
}

} // namespace

void BuildComponentsShowcase(platform::Scene& scene) {
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    auto* screen = canvas->AddComponent<ComponentsShowcase>();
    // The listeners below copy this Ref instead of the raw pointer, because they are kept by other
    // objects and run long after this function has returned.
    platform::Ref<ComponentsShowcase> self(screen);

    Picture(Fill(canvas, "Background"), "", Backdrop)->raycastTarget = false;
    Words(Box(canvas, "Title", {0, 60, 1080, 100}), Label("components"), 64, Color::White());

    // Four buttons 230 wide at a pitch of 260 take 3 * 260 + 230 = 1010, the width of this row; 35
    // on either side makes up 1080.
    GameObject* buttons = Box(canvas, "Buttons", {35, 200, 1010, 120});
    struct Entry {
        const char* name;
        const char* sprite;
        const char* key;
        void (ComponentsShowcase::*action)();
    };
    const Entry entries[] = {
        {"ShowButton", "button", "show", &ComponentsShowcase::ShowPanel},
        {"HideButton", "button_blue", "hide", &ComponentsShowcase::HidePanel},
        {"FillButton", "button", "fill", &ComponentsShowcase::FillBar},
        {"ResetButton", "button_blue", "reset", &ComponentsShowcase::ResetBar},
    };
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[i];
        Common::MyButton* button = Button(buttons, e.name, {static_cast<float>(i) * 260, 0, 230, 110}, e.sprite, e.key);
        // The member pointer is copied into the listener, since the entries are local to this
        // function and a reference to one would dangle by the time of a click.
        button->OnClick.AddListener([self, action = e.action] {
            if (ComponentsShowcase* s = self.Get())
                (s->*action)();
        });
        // The reset button looks disabled and still works.
        if (std::string(e.name) == "ResetButton")
            button->SetFakeDisabled(true);
    }

    // "None" stands until the panel's first visibility change overwrites it.
    screen->panelState = Words(Box(canvas, "PanelState", {0, 340, 1080, 70}), "None", 44, Color::White());

    GameObject* barObject = Box(canvas, "Bar", {140, 440, 800, 56});
    Picture(barObject, "showcase_bar");
    // The fill starts without width, in step with the "0%" written below.
    GameObject* fill = Box(barObject, "Fill", {0, 0, 0, 56});
    ui::Image* fillImage = Picture(fill, "showcase_bar_fill");
    fillImage->raycastTarget = false;
    auto* bar = barObject->AddComponent<Common::CustomProgressBar>();
    bar->fillImage = fillImage;
    bar->lerpDuration = 0.4f;
    screen->bar = bar;
    screen->barValue = Words(Box(canvas, "BarValue", {0, 510, 1080, 70}), "0%", 40, Color::White());

    GameObject* catcherObject = Box(canvas, "Catcher", {60, 700, 300, 300});
    // It grows about its centre under the mouse.
    catcherObject->GetTransform().pivot = {0.5f, 0.5f};
    // Moving the pivot from the corner to the centre would shift the box up and left by half its
    // size. Adding 150 to both coordinates puts the pivot at {210, 850}, so the box still covers
    // 60 to 360 across and 700 to 1000 down.
    catcherObject->GetTransform().localPosition += Vector2{150, 150};
    Picture(catcherObject, "cell");
    Picture(Box(catcherObject, "Icon", {75, 40, 150, 150}), "star")->raycastTarget = false;
    screen->tapCount = Words(Box(catcherObject, "TapCount", {0, 200, 300, 80}), "0", 48, Ink);
    auto* catcher = catcherObject->AddComponent<Common::SpriteTapCatcher>();
    platform::Ref<GameObject> catcherRef(catcherObject);
    // The target scales are absolute, 1.08 on entering and 1 on leaving, so repeated passes of the
    // mouse do not add up.
    catcher->OnEnter.AddListener([catcherRef] {
        if (catcherRef)
            platform::tween::Tweens::Scale(*catcherRef.Get(), 1.08f, 0.12f);
    });
    catcher->OnExit.AddListener([catcherRef] {
        if (catcherRef)
            platform::tween::Tweens::Scale(*catcherRef.Get(), 1.0f, 0.12f);
    });
    catcher->OnClick.AddListener([self] {
        if (ComponentsShowcase* s = self.Get())
            s->CountTap();
    });

    BuildList(canvas);

    View* panel = BuildPanel(canvas, *screen);
    screen->panel = panel;
    // The listener needs only the label, so it holds that Ref and not the screen's. It is attached
    // after the panel is built and hears only the changes from then on.
    platform::Ref<ui::Text> stateText = screen->panelState;
    panel->OnVisibilityChanged.AddListener([stateText](EnumViewVisibilityState state) {
        if (ui::Text* text = stateText.Get())
            text->text = std::string(Extensions::EnumName(state));
    });
}

// The command captures the engine by reference, so the engine must outlive its console's commands.
void RegisterComponentsShowcase(platform::Engine& engine) {
    engine.RegisterScene("Showcase", BuildComponentsShowcase);
    engine.Console().Register(
        "showcase", "Opens the test screen of the shared interface components",
        [&engine](const std::string&) -> std::string {
            // The command is the boot's and outlives every scene, so nothing injects it: it looks for the
            // running scene's developer mode when it is typed. Developer-only; a release build has none.
            if (!framework::DevFeature::IsOn(engine.FindObjectOfType<framework::DevFeature>(true)))
                return framework::DevFeature::OnlyInDeveloperMode;
            // The reply follows the result of the load, so a scene that cannot be opened is
            // reported to whoever typed the command.
            return engine.LoadScene("Showcase") ? "Showcase opened" : "Showcase not found";
        });
}

} // namespace Views
