/*
 * Builds the object tree of the collections window and hands back the refs components through
 * which the view logic fills it. The window holds a viewport with a scrolled content object; rows
 * and the separator are children of that content, and cells are children of a row's cells handler.
 * Positions are measured from the top left with y pointing down. Rows and the separator are
 * created at y 0 and stay there until the view logic stacks them. Sprites and texts that depend on
 * data are left for the view logic to set.
 */
#include "events/collections/views/CollectionsViewBuilder.h"

#include "events/collections/views/CollectionsViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"
#include "views/components/MyScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Collections::Views {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color RowBack{1.0f, 0.97f, 0.9f, 1};
constexpr platform::Color FieldRowBack{0.98f, 0.9f, 0.7f, 1};
constexpr platform::Color Shade{0.1f, 0.08f, 0.15f, 1};
constexpr float RewardColumn = 260.0f;

// Anchors and pivot share the parent's top left corner, so `at` is the plain offset of the
// object's own top left corner.
GameObject* TopLeft(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at = {}) {
    GameObject* object = parent.CreateChild(name);
    platform::Transform& t = object->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = size;
    t.localPosition = at;
    return object;
}

// Anchors and pivot share the parent's top right corner, so a negative x moves the object inwards:
// -10 leaves a gap of 10 at the right edge.
GameObject* TopRight(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    GameObject* object = parent.CreateChild(name);
    platform::Transform& t = object->GetTransform();
    t.anchorMin = t.anchorMax = {1, 0};
    t.pivot = {1, 0};
    t.size = size;
    t.localPosition = at;
    return object;
}

// Labels ignore raycasts so that a tap on the text reaches whatever lies beneath it.
platform::ui::Text* Label(GameObject& object, float size,
                          platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleCenter) {
    platform::ui::Text* text = AddText(object, size, Ink, alignment);
    text->raycastTarget = false;
    return text;
}

} // namespace

CollectionViewRefs* MakeCollectionsWindow(GameObject& handle) {
    GameObject* window = Stretched(handle, "CollectionsWindow");
    auto* refs = window->AddComponent<CollectionViewRefs>();
    GameObject* viewport = Stretched(*window, "Viewport");
    auto* scroll = viewport->AddComponent<Common::MyScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& t = content->GetTransform();
    // The content spans the viewport's width and hangs from its top edge. Its height starts at 0
    // and is set once the rows have been stacked.
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0, 0};
    t.size = {0, 0};
    scroll->content = content;
    refs->scroll = scroll;
    refs->contentHandler = content;
    return refs;
}

// Builds both kinds of row from one layout; `fieldReward` changes only the object's name and the
// back colour. The claim button gets no listener here, so the caller has to add one.
CollectionUiElementRefs* MakeCollectionRow(GameObject& content, const Settings::CollectionsSettings& settings,
                                           bool fieldReward) {
    const std::string name = fieldReward ? "FieldReward" : "Collection" + std::to_string(content.ChildCount());
    GameObject* row = content.CreateChild(name);
    platform::Transform& t = row->GetTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0, 0};
    // With anchors stretched across the width, the size is relative to the content: -20 wide and
    // offset by 10 leaves a margin of 10 on both sides.
    t.size = {-20, settings.rowHeight};
    t.localPosition = {10, 0};
    auto* refs = row->AddComponent<CollectionUiElementRefs>();
    AddImage(*Stretched(*row, "Back"), "panel", fieldReward ? FieldRowBack : RowBack)->raycastTarget = false;
    refs->collectionLabel =
        Label(*TopLeft(*row, "Label", {600, 60}, {24, 10}), 40, platform::ui::TextAnchor::MiddleLeft);
    // The cells begin at y 74, just below the label, which covers 10 to 70.
    refs->cellsHandler = TopLeft(*row, "Cells", {600, settings.rowHeight - 80}, {24, 74});

    GameObject* group = TopRight(*row, "RewardGroup", {RewardColumn, settings.rowHeight - 20}, {-10, 10});
    refs->rewardGroup = group;
    refs->rewardLabel = Label(*TopLeft(*group, "RewardLabel", {RewardColumn, 44}), 32);
    refs->currencyIcon = AddImage(*TopLeft(*group, "CurrencyIcon", {72, 72}, {30, 50}), "");
    refs->currencyIcon->raycastTarget = false;
    refs->currencyAmount =
        Label(*TopLeft(*group, "CurrencyAmount", {150, 72}, {106, 50}), 42, platform::ui::TextAnchor::MiddleLeft);
    // Takes the same place as the currency amount, so only one of the two should be visible at a
    // time.
    refs->disabledPrice =
        Label(*TopLeft(*group, "DisabledPrice", {150, 72}, {106, 50}), 42, platform::ui::TextAnchor::MiddleLeft);
    GameObject* claim = TopLeft(*group, "ClaimButton", {220, 90}, {20, 136});
    refs->claimButton = AddButton(*claim, "button", 38);
    if (platform::ui::Text* caption = Caption(*claim))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "claim";
    // A grey double in exactly the claim button's place. It has an image and a caption but no
    // button component, so it cannot be tapped; the view logic shows one or the other.
    GameObject* disabled = TopLeft(*group, "DisabledClaimButton", {220, 90}, {20, 136});
    AddImage(*disabled, "button", {0.55f, 0.55f, 0.55f, 0.6f})->raycastTarget = false;
    Label(*Stretched(*disabled, "Label"), 38)->GetGameObject().AddComponent<Localization::LocalizedText>()->key =
        "claim";
    refs->disabledClaimButton = disabled;
    // Centred in a row of the configured height: at 300 the label starts at 300 / 2 - 45 = 105 and
    // ends at 195. It starts hidden because a claimed record swaps it with the reward group.
    GameObject* completed = TopRight(*row, "Completed", {RewardColumn, 90}, {-10, settings.rowHeight / 2 - 45});
    Label(*completed, 40)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "collections_completed";
    completed->SetActive(false);
    refs->completedLabel = completed;
    return refs;
}

CollectionCellRefs* MakeCollectionCell(GameObject& cells, const Settings::CollectionsSettings& settings) {
    const int index = static_cast<int>(cells.ChildCount());
    // A count of zero or less would break the division and remainder below.
    const int perLine = settings.cellsPerLine > 0 ? settings.cellsPerLine : 4;
    const float step = settings.cellSize + settings.cellSpacing;
    GameObject* cell =
        TopLeft(cells, "Cell" + std::to_string(index), {settings.cellSize, settings.cellSize},
                {step * static_cast<float>(index % perLine), step * static_cast<float>(index / perLine)});
    auto* refs = cell->AddComponent<CollectionCellRefs>();
    AddImage(*Stretched(*cell, "Back"), "cell")->raycastTarget = false;
    // Three layers that the view logic gives the same sprite: the plain icon for an open cell, and
    // for a closed one a dark opaque tint with a faint dark layer over it. The question mark is
    // created after them.
    refs->itemIcon = AddImage(*Stretched(*cell, "Item"), "");
    refs->itemIconClosed = AddImage(*Stretched(*cell, "Closed"), "", Shade);
    refs->itemIconClosedFront = AddImage(*Stretched(*cell, "ClosedFront"), "", {0.1f, 0.08f, 0.15f, 0.35f});
    GameObject* question = Stretched(*cell, "QuestionMark");
    platform::ui::Text* mark = AddText(*question, 56, platform::Color::White());
    mark->text = "?";
    mark->raycastTarget = false;
    refs->questionMark = question;
    // The arrow bridges the gap to the next cell and overlaps both by 4: with size 110 and spacing
    // 14 it runs from 106 to 128, while the gap runs from 110 to 124.
    GameObject* arrow =
        TopLeft(*cell, "Arrow", {settings.cellSpacing + 8, 24}, {settings.cellSize - 4, settings.cellSize / 2 - 12});
    AddImage(*arrow, "white", Ink)->raycastTarget = false;
    refs->arrow = arrow;
    // Cells only display something, so none of their images may catch a tap or a drag.
    for (platform::ui::Image* image :
         {refs->itemIcon.Get(), refs->itemIconClosed.Get(), refs->itemIconClosedFront.Get()})
        image->raycastTarget = false;
    return refs;
}

GameObject* MakeSeparator(GameObject& content) {
    GameObject* separator = content.CreateChild("Separator");
    platform::Transform& t = separator->GetTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0, 0};
    // As with the rows, the negative width is relative to the content and leaves a margin of 40 on
    // both sides.
    t.size = {-80, 6};
    t.localPosition = {40, 0};
    AddImage(*separator, "white", {0.55f, 0.45f, 0.3f, 1})->raycastTarget = false;
    return separator;
}

} // namespace Collections::Views
