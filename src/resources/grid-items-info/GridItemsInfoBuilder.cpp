/*
 * Builds the info box's screen, its row and heading templates and the root object that runs it.
 * The scene references are collected in one GridItemsInfoRefs, which the feature hands to both
 * logics. The list starts empty: GridItemsViewInfoLogic later makes rows from the templates and
 * sets the heights.
 */
#include "resources/grid-items-info/GridItemsInfoBuilder.h"

#include "resources/grid-items-info/GridItemsInfoCallbacksLogic.h"
#include "resources/grid-items-info/GridItemsInfoFeature.h"
#include "resources/grid-items-info/GridItemsInfoRefs.h"
#include "resources/grid-items-info/GridItemsViewInfoLogic.h"

#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

namespace GridItemsInfo {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Shared by rows, headings, viewport and content; the 900 wide window leaves 50 free on each side.
constexpr float Width = 800;
// This height and HeadingHeight are repeated in GridItemsViewInfoLogic.cpp, which computes block
// heights from them; change both places together.
constexpr float RowHeight = 190;
constexpr float HeadingHeight = 70;

platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                          float fontSize, platform::ui::TextAnchor anchor = platform::ui::TextAnchor::MiddleCenter) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, offset), fontSize, Ink, anchor);
    text->raycastTarget = false;
    return text;
}

// An item slot: picture on the left, name and level beside it.
ItemInfo::ItemAtContentRefs* Slot(GameObject& row, const std::string& name, float width, float x) {
    GameObject* object = Centered(row, name, {width, RowHeight - 20}, {x, 0});
    auto* slot = object->AddComponent<ItemInfo::ItemAtContentRefs>();
    // The picture's right edge and the texts' left edge stay 20 apart at any width. In a 400 wide
    // slot the picture spans -190 to -50 and the texts -30 to 190, so 10 remains free at both
    // ends.
    GameObject* picture = Centered(*object, "Picture", {140, 140}, {-width / 2 + 80, 0});
    slot->spriteImage = AddImage(*picture, "");
    slot->spriteImage->raycastTarget = false;
    const float textWidth = width - 180;
    slot->nameText = Label(*object, "Name", {textWidth, 60}, {80, -25}, 34, platform::ui::TextAnchor::MiddleLeft);
    slot->levelText = Label(*object, "Level", {textWidth, 50}, {80, 30}, 30, platform::ui::TextAnchor::MiddleLeft);
    return slot;
}

// The slot count decides which pool a row returns to: ReturnRow takes one slot as a line row and
// two as a grid row, and logs an error for other counts. It is captured by value because the
// template keeps the function after Row has returned.
platform::ObjectTemplate Row(const std::string& name, int slots) {
    return {name, true, [slots](GameObject& row) {
                row.GetTransform().size = {Width, RowHeight};
                auto* refs = row.AddComponent<GridCellRefs>();
                const float width = Width / static_cast<float>(slots);
                // Slots split the width evenly around the row's centre: two are 400 wide with
                // centres at -200 and 200, a single one is 800 wide with its centre at 0.
                for (int i = 0; i < slots; ++i)
                    refs->cellItems.emplace_back(Slot(row, "Item" + std::to_string(i), width,
                                                      (static_cast<float>(i) + 0.5f) * width - Width / 2));
                GameObject* underline = Centered(row, "Underline", {Width - 40, 4}, {0, RowHeight / 2 - 2});
                AddImage(*underline, "white", {0.75f, 0.65f, 0.5f, 1})->raycastTarget = false;
                refs->underline = underline;
            }};
}

platform::ObjectTemplate Heading() {
    return {"Group", true, [](GameObject& block) {
                block.GetTransform().size = {Width, HeadingHeight};
                auto* layout = block.AddComponent<platform::ui::VerticalLayoutGroup>();
                // Heights are not left to the layout, because RefreshUI sets the block's height
                // from fixed row and heading heights.
                layout->childControlHeight = false;
                layout->childForceExpandHeight = false;
                auto* refs = block.AddComponent<GroupHolderRefs>();
                // The first child of the block's layout, above its rows.
                GameObject* label = block.CreateChild("Label");
                label->GetTransform().size = {Width, HeadingHeight};
                refs->label = AddText(*label, 40, Ink);
                refs->label->raycastTarget = false;
            }};
}

} // namespace

void BuildGridItemsInfo(platform::Scene& scene) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "GridInfoBox", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::GridInfoBox;
    record->settings = ::Views::Data::ViewSettings{
        ::Views::Data::EnumView::GridInfoBox, 32, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    GameObject* shade = Stretched(*screen, "Shade");
    AddImage(*shade, "shade");
    // The shade and the Close button both go into closeBtns, so a click on either one closes the
    // box.
    record->closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    GameObject* window = Centered(*screen, "Window", {900, 1300});
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {400, -600}), "close"));

    auto* refs = canvas.CreateChild("GridInfoBoxRefs")->AddComponent<GridItemsInfoRefs>();
    refs->view = record;
    refs->label = Label(*window, "Title", {700, 80}, {0, -570}, 50);
    // The viewport spans -510 to 610 in the window and the title -610 to -530, which leaves 20
    // between them.
    GameObject* viewport = Centered(*window, "Scroll", {Width, 1120}, {0, 50});
    auto* scroll = viewport->AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& t = content->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
    // The height is 0 just until RefreshUI sets it to the sum of the shown children and the gaps
    // between them.
    t.size = {Width, 0};
    auto* layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->spacing = 10;
    scroll->content = content;
    scroll->viewport = viewport;
    refs->scroll = scroll;
    refs->itemsContent = content;
    refs->contentLayout = layout;
    // Two slots for Grid entries, one for Lines entries; DrawRow picks the template by the entry's
    // kind.
    refs->gridCell = Row("GridRow", 2);
    refs->lineCell = Row("LineRow", 1);
    refs->groupHolder = Heading();

    GameObject* root = scene.CreateRoot("GridItemsInfo");
    auto* feature = root->AddComponent<GridItemsInfoFeature>();
    // Set before the two logics are added, since both reach the scene objects through the
    // feature's refs.
    feature->refs = refs;
    root->AddComponent<GridItemsInfoCallbacksLogic>();
    root->AddComponent<GridItemsViewInfoLogic>();
}

} // namespace GridItemsInfo
