/*
 * Builds the widget tree of a reward bar and hands its parts and measures to EventRewardsBarRefs,
 * which does the drawing later. A masked viewport scrolls one content object that carries the slot
 * row, the stars bar with its ticks and progress text, and the heap. The same measures set both
 * the layout and the bar's arithmetic, so slots, ticks and fill line up. The functions that make
 * the template slot and tick are also given to the bar, which calls them for the rest of the
 * ladder.
 */
#include "events/game-events/views/EventRewardsBarBuilder.h"

#include "events/game-events/views/EventRewardsBarRefs.h"
#include "events/game-events/views/HeapRefs.h"

#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"

#include <memory>

namespace GameEvents::Views {

namespace {

using platform::GameObject;
using namespace ::Views::ScreenWidgets;

// Serves as the slot's real width and as the bar's rectWidthPerReward; if the two differed, the
// fill would drift further from the slots with each step.
constexpr float SlotWidth = 190;
// The space before the first slot, used both as the row's left padding and as the fill's starting
// offset. With 2 steps paid and half the next one's stars, the fill is 30 + 380 + 95 = 505 wide,
// the middle of the third slot (410 to 600).
constexpr float FillOffset = 30;
constexpr float SlotBand = 150;
constexpr float StarsBand = 40;
constexpr float ItemSize = 104;
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Paid{0.8f, 0.8f, 0.8f, 0.8f};

// The look of what is paid: the picture in grays.
std::shared_ptr<platform::ui::Material> GrayMaterial() {
    // Each call makes a new material, so a later change to one slot's material doesn't touch the
    // others.
    auto material = std::make_shared<platform::ui::Material>("Gray");
    material->SetFloat("_Grayscale", 1);
    return material;
}

// A box anchored to the parent's left edge, `top` from its top.
GameObject* LeftBox(GameObject& parent, const std::string& name, float top, float width, float height) {
    GameObject* object = parent.CreateChild(name);
    platform::Transform& t = object->GetTransform();
    // Both anchors sit on one point, which makes the size absolute instead of relative to the
    // parent's.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.size = {width, height};
    t.localPosition = {0, top};
    return object;
}

platform::ui::Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite,
                             platform::Vector2 size, platform::Vector2 offset = {0, 0},
                             platform::Color color = platform::Color::White()) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, offset), sprite, color);
    // Pictures let taps through, so that they reach the button on the background behind the slots.
    image->raycastTarget = false;
    return image;
}

EventRewardRefs* MakeSlot(GameObject& parent) {
    // Named by the number of children so far: the template is Reward0 and the next slot Reward1.
    GameObject* object = parent.CreateChild("Reward" + std::to_string(parent.ChildCount()));
    object->GetTransform().size = {SlotWidth, SlotBand};
    auto* slot = object->AddComponent<EventRewardRefs>();
    Picture(*object, "Frame", "cell", {ItemSize + 26, ItemSize + 26});
    GameObject* colored = Centered(*object, "Colored", {ItemSize, ItemSize});
    // The coloured and the gray picture both go into itemImages, so drawing a step sets the sprite
    // on both and then only chooses which one to show.
    slot->itemImages.emplace_back(Picture(*colored, "Item", "", {ItemSize, ItemSize}));
    GameObject* gray = Centered(*object, "Gray", {ItemSize, ItemSize});
    platform::ui::Image* grayItem = Picture(*gray, "Item", "", {ItemSize, ItemSize}, {0, 0}, Paid);
    grayItem->material = GrayMaterial();
    slot->itemImages.emplace_back(grayItem);
    slot->itemColoredObj = colored;
    slot->itemGrayObj = gray;
    GameObject* check = Centered(*object, "Check", {56, 56}, {44, 40});
    Picture(*check, "Icon", "check_green", {56, 56});
    slot->checkMarkObj = check;
    GameObject* multiplier = Centered(*object, "Multiplier", {80, 44}, {-44, 44});
    slot->multiplierText = AddText(*multiplier, 34, Ink);
    slot->multiplierText->raycastTarget = false;
    slot->rectToScrollTo = object;
    // A new slot looks like an unpaid single item until DrawReward sets it.
    check->SetActive(false);
    gray->SetActive(false);
    multiplier->SetActive(false);
    return slot;
}

SectionRefs* MakeSection(GameObject& parent) {
    GameObject* object = parent.CreateChild("Section" + std::to_string(parent.ChildCount()));
    // The section takes no width itself: the layout's spacing, one slot width, keeps the ticks
    // apart, and the 8 wide picture is centred on that point.
    object->GetTransform().size = {0, StarsBand};
    auto* section = object->AddComponent<SectionRefs>();
    platform::ui::Image* tick = Picture(*object, "Tick", "", {8, StarsBand + 12}, {0, 0}, {0.42f, 0.3f, 0.18f, 1});
    // Filled vertically so that fillAmount can shorten a tick; Initialize cuts the last one to a
    // fifth.
    tick->type = platform::ui::ImageType::Filled;
    tick->fillMethod = platform::ui::FillMethod::Vertical;
    section->fillImage = tick;
    return section;
}

platform::ui::HorizontalLayoutGroup* Row(GameObject& object, float left) {
    auto* row = object.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Children keep their own width, 190 for a slot and 0 for a section, while their height
    // follows the row.
    row->childControlWidth = row->childForceExpandWidth = false;
    row->childControlHeight = true;
    row->childForceExpandHeight = true;
    row->padding.left = left;
    return row;
}

} // namespace

EventRewardsBarRefs* BuildEventRewardsBar(GameObject& parent, const std::string& name, platform::Vector2 size,
                                          platform::Vector2 offset) {
    GameObject* root = Centered(parent, name, size, offset);
    auto* bar = root->AddComponent<EventRewardsBarRefs>();
    bar->rectWidthPerReward = SlotWidth;
    bar->starsFillImageRectOffset = FillOffset;
    bar->minWidthStarsFillImageRect = 24;
    // The content runs half a slot past the last slot. Three slots give 30 + 95 + 570 = 695, while
    // the slots end at 600.
    bar->scrollContentRectRightOffset = FillOffset + SlotWidth / 2;
    // Without the extra half slot, so the stars bar ends at the last slot's right edge.
    bar->starsProgressBarBackRectRightOffset = FillOffset;
    bar->progressTextOffset = 0;
    Picture(*root, "Back", "panel_small", size, {0, 0}, {1.0f, 0.93f, 0.78f, 1});

    GameObject* viewport = Stretched(*root, "Viewport");
    platform::Transform& v = viewport->GetTransform();
    v.size = {-24, -16};
    auto* mask = viewport->AddComponent<platform::ui::Mask>();
    mask->showMaskGraphic = false;
    auto* scroll = viewport->AddComponent<Common::MyScrollRect>();
    scroll->vertical = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& c = content->GetTransform();
    // Stretched to the viewport's height but fixed to its left edge; the width given here is
    // provisional until Initialize sets it from the number of slots.
    c.anchorMin = {0, 0};
    c.anchorMax = {0, 1};
    c.pivot = {0, 0.5f};
    c.size = {size.x, 0};
    scroll->content = content;
    bar->scroll = scroll;
    bar->scrollContentRect = content;

    // The slot row's background is the bar's button: a tap opens the event's window, a drag scrolls.
    const float top = (size.y - 16 - SlotBand - StarsBand - 10) / 2;
    // The height left after the viewport's inset of 16, both bands and the gap of 10 is split
    // evenly above and below. A bar 240 tall gives a top of 12.
    GameObject* slotsBack = LeftBox(*content, "RewardsBack", top, size.x, SlotBand);
    AddImage(*slotsBack, "", {1, 1, 1, 0.01f});
    bar->rewardsProgressBarBackRect = slotsBack;
    bar->scrollBtn = slotsBack->AddComponent<Common::MyButton>();
    GameObject* slots = LeftBox(*content, "Rewards", top, size.x, SlotBand);
    Row(*slots, FillOffset);

    GameObject* starsBack = LeftBox(*content, "StarsBack", top + SlotBand + 10, size.x, StarsBand);
    platform::ui::Image* back = AddImage(*starsBack, "bar");
    back->raycastTarget = false;
    bar->starsProgressBarBackRect = starsBack;
    GameObject* fill = LeftBox(*starsBack, "Fill", 0, FillOffset, StarsBand);
    // Anchored to the parent's top and bottom with a height of 0 added, the fill is as tall as the
    // stars bar, and only its width changes.
    fill->GetTransform().anchorMax = {0, 1};
    fill->GetTransform().size.y = 0;
    AddImage(*fill, "bar_fill")->raycastTarget = false;
    bar->starsFillImageRect = fill;
    GameObject* anchor = fill->CreateChild("TextAnchor");
    // Fixed to the middle of the fill's right edge, so it moves along whenever the fill's width is
    // set.
    anchor->GetTransform().anchorMin = anchor->GetTransform().anchorMax = {1, 0.5f};
    anchor->GetTransform().size = {0, 0};
    bar->progressTextGroupAnchor = anchor;
    GameObject* sections = Stretched(*starsBack, "Sections");
    // One slot further in than the slot row, which puts the first tick at x 220, the right edge of
    // the first slot.
    bar->sectionsLayoutGroup = Row(*sections, FillOffset + SlotWidth);

    // The text follows the fill's end but stays within the bar's view.
    GameObject* leftEnd = LeftBox(*viewport, "TextLeft", top + SlotBand, 0, 0);
    // Both ends are children of the viewport, not the content, so they stay put while the bar
    // scrolls. The text box is 112 wide, 56 to each side, so an inset of 60 leaves 4 units to the
    // edge.
    leftEnd->GetTransform().localPosition.x = 60;
    bar->progressTextGroupAnchorLeft = leftEnd;
    GameObject* rightEnd = viewport->CreateChild("TextRight");
    rightEnd->GetTransform().anchorMin = rightEnd->GetTransform().anchorMax = {1, 0};
    rightEnd->GetTransform().size = {0, 0};
    rightEnd->GetTransform().localPosition = {-60, top + SlotBand};
    bar->progressTextGroupAnchorRight = rightEnd;
    GameObject* group = Centered(*starsBack, "ProgressText", {112, 46});
    Picture(*group, "Back", "panel_small", {112, 46}, {0, 0}, {0.3f, 0.2f, 0.12f, 0.9f});
    bar->progressText = AddText(*Stretched(*group, "Value"), 30, platform::Color::White());
    bar->progressText->raycastTarget = false;
    bar->progressTextGroupParent = group;

    // The template goes into the row itself, as Initialize uses it as the first slot and adds the
    // others to its parent.
    bar->rewardTemplate = MakeSlot(*slots);
    bar->sectionTemplate = MakeSection(*sections);
    bar->makeReward = MakeSlot;
    bar->makeSection = MakeSection;

    // The bar's one heap picture sits over the last slot (the content ends half a slot past it): three gifts, gray once
    // paid.
    GameObject* heap = content->CreateChild("Heap");
    platform::Transform& h = heap->GetTransform();
    h.anchorMin = h.anchorMax = {1, 0};
    h.size = {ItemSize + 20, ItemSize};
    // Measured from the content's right edge: half a slot of spare room plus half a slot leads to
    // the last slot's centre.
    h.localPosition = {-SlotWidth, top + SlotBand / 2};
    Picture(*heap, "Left", "gift", {64, 64}, {-26, 14});
    Picture(*heap, "Right", "gift", {64, 64}, {26, 14});
    Picture(*heap, "Top", "gift", {70, 70}, {0, -16});
    auto* heapRefs = heap->AddComponent<HeapRefs>();
    heapRefs->grayMaterial = GrayMaterial();
    heapRefs->Reset();
    bar->heapRefs = heapRefs;
    heap->SetActive(false);
    return bar;
}

} // namespace GameEvents::Views
