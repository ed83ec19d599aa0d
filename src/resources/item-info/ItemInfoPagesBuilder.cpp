/*
 * Creates the page objects of the panel with all their cells, labels and lines, and stores a
 * record of references for each page in the panel. Each page builder follows one path: create a
 * hidden page object, attach its record, add the children, store the pointers, then assign the
 * record to the panel. Cells are made here in fixed numbers and mostly hidden, to be filled and
 * shown later; recipe rows are the exception, since the page also keeps a template from which more
 * rows can be made. Positions are worked out by hand from the area's centre, except where a layout
 * group places the children.
 */
#include "resources/item-info/ItemInfoPagesBuilder.h"

#include "resources/item-info/ItemInfoViewRefs.h"
#include "resources/item-info/ItemInfoWidgets.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

namespace ItemInfo {

namespace {

using namespace ::Views::ScreenWidgets;
using namespace Widgets;
using platform::GameObject;
using platform::Vector2;

// The offsets below are computed from these two numbers and not from the real size of the area, so
// an area of another size would leave the contents off their places.
constexpr float AreaWidth = 940;
constexpr float AreaHeight = 1000;
// The cell counts are tied to the geometry: 16 chain cells make 4 rows of 4, 9 chest cells 3 rows
// of 3, and 12 content cells 4 rows of 3. Raising one of them means checking again that the rows
// still fit their page or scrolled content.
constexpr int ChainCells = 16;
constexpr int ChestCells = 9;
constexpr int ContentCells = 12;
constexpr int DragonRows = 4;
constexpr int DragonCells = 8;
constexpr int WhereToGetSlots = 7;

std::string Name(const std::string& base, size_t i) {
    return base + std::to_string(i);
}

// Pages start inactive, so nothing is seen until a logic shows the page whose kind is the current
// one.
GameObject* Page(GameObject& area, const std::string& name) {
    GameObject* page = Stretched(area, name);
    page->SetActive(false);
    return page;
}

// A vertically scrolled list of the given size; its content (returned) grows with its children.
GameObject* ScrollList(GameObject& parent, Vector2 size, Vector2 offset, float contentHeight,
                       platform::ui::ScrollRect** scrollOut) {
    GameObject* viewport = Centered(parent, "Scroll", size, offset);
    auto* scroll = viewport->AddComponent<platform::ui::ScrollRect>();
    // The content is made exactly as wide as the viewport, so there is nothing to scroll sideways;
    // clamped movement keeps the list from being dragged past its ends.
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& t = content->GetTransform();
    // Both anchors and the pivot share one point in the middle of the edge the list starts from,
    // so a change of the content's height moves the far edge and leaves the start in place.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
    t.size = {size.x, contentHeight};
    scroll->content = content;
    scroll->viewport = viewport;
    *scrollOut = scroll;
    return content;
}

// A cell of a content list: picture, name, level, known and unknown marks, the locked mark, a border.
ItemAtContentRefs* ContentCell(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset) {
    GameObject* object = Centered(parent, name, size, offset);
    auto* cell = object->AddComponent<ItemAtContentRefs>();
    const float w = size.x, h = size.y;
    // The row is split into a square picture and a text column with margins of 10. For a 300 x 150
    // cell the picture is 120 wide and centred at -80, so it covers -140 to -20; the text is 150
    // wide and centred at 65, covering -10 to 140.
    const float picture = h - 30;
    // The picture hangs under the known object while the question mark is a separate sibling, so
    // switching those two objects swaps the whole look of the cell. The name and level belong to
    // neither and have to be set or cleared on their own.
    cell->knownObj = Centered(*object, "Known", size);
    cell->unknownObj =
        Mark(*object, "Unknown", {picture * 0.5f, picture * 0.5f}, {-w / 2 + picture / 2 + 10, 0}, "question");
    cell->spriteImage = Picture(*cell->knownObj, "Picture", {picture, picture}, {-w / 2 + picture / 2 + 10, 0}, "");
    const float textWidth = w - picture - 30;
    const float textX = -w / 2 + picture + 20 + textWidth / 2;
    cell->nameText =
        Label(*object, "Name", {textWidth, h / 2}, {textX, -h / 5}, 30, platform::ui::TextAnchor::MiddleLeft);
    cell->levelText =
        Label(*object, "Level", {textWidth, h / 3}, {textX, h / 4}, 26, platform::ui::TextAnchor::MiddleLeft);
    cell->levelText->color = Muted;
    cell->lockedObj = Mark(*object, "Locked", {40, 40}, {-w / 2 + picture, h / 2 - 28}, "lock");
    cell->border = Line(*object, "Border", {w - 20, 3}, {0, h / 2 - 2});
    // Transparent, but it takes the pointer for the cell's button.
    AddImage(*object, "white")->color = platform::Color::Clear();
    object->SetActive(false);
    return cell;
}

// The upright variant of a cell, for the chest grids: picture in the middle, name and level under
// it, lock in the upper left corner and chance in the upper right. Picture and text sizes are
// fixed, so a cell much smaller than the 290 x 230 used below would make them overlap. It starts
// hidden, like the content cell.
ItemAtChestContentRefs* ChestCell(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset) {
    GameObject* object = Centered(parent, name, size, offset);
    auto* cell = object->AddComponent<ItemAtChestContentRefs>();
    AddImage(*Centered(*object, "Back", {size.x - 10, size.y - 10}), "cell")->raycastTarget = false;
    cell->knownObj = Centered(*object, "Known", size);
    cell->unknownObj = Mark(*object, "Unknown", {80, 80}, {0, -30}, "question");
    cell->spriteImage = Picture(*cell->knownObj, "Picture", {130, 130}, {0, -30}, "");
    cell->nameText = Label(*object, "Name", {size.x - 16, 40}, {0, 56}, 22);
    cell->levelText = Label(*object, "Level", {size.x - 16, 30}, {0, 86}, 20);
    cell->levelText->color = Muted;
    cell->lockedObj = Mark(*object, "Locked", {36, 36}, {-size.x / 2 + 30, -size.y / 2 + 30}, "lock");
    cell->chanceText = Label(*object, "Chance", {110, 36}, {size.x / 2 - 60, -size.y / 2 + 28}, 24);
    cell->chanceText->color = {0.64f, 0.25f, 0.18f, 1};
    object->SetActive(false);
    return cell;
}

void BuildChain(GameObject& area, ItemInfoViewRefs& panel) {
    GameObject* object = Page(area, "ItemsChain");
    auto* page = object->AddComponent<ItemsChainPageRefs>();
    GameObject* grid = Centered(*object, "Grid", {AreaWidth, 880}, {0, -50});
    auto* layout = grid->AddComponent<platform::ui::GridLayoutGroup>();
    // Four columns of 210 with three gaps of 22 take 906 of the 940 width. Four rows of 200 with
    // gaps of 14 take 842 of the grid's 880.
    layout->cellSize = {210, 200};
    layout->spacing = {22, 14};
    layout->constraint = platform::ui::GridConstraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->childAlignment = platform::ui::TextAnchor::UpperCenter;
    page->itemsChainLayoutGroup = layout;
    // The lower bound equals the spacing set above. At the upper bound of 24 the four rows take
    // 872, which still fits into 880; a larger bound would push the last row out of the grid.
    page->itemsChainLayoutGroupSpacingYRange = {14, 24};
    for (int i = 0; i < ChainCells; ++i)
        page->chainItems.emplace_back(ChainCell(*grid, Name("Level", static_cast<size_t>(i + 1)), {210, 200}));
    page->availableOnLevelText = Label(*object, "AvailableOnLevel", {AreaWidth, 60}, {0, AreaHeight / 2 - 40}, 32);
    panel.itemsChainPage = page;
}

void BuildChestContent(GameObject& area, ItemInfoViewRefs& panel) {
    GameObject* object = Page(area, "ChestContent");
    auto* page = object->AddComponent<ChestContentPageRefs>();
    platform::ui::ScrollRect* scroll = nullptr;
    const Vector2 cell{290, 230};
    // The height of 1700 has to hold both grids. The second starts at 900 and its three rows end
    // at 900 + 2 * 244 + 230 = 1618.
    GameObject* content = ScrollList(*object, {AreaWidth, AreaHeight}, {0, 0}, 1700, &scroll);
    page->scroll = scroll;
    page->scrollContentRect = content;
    // Used once for each of the two chest sections. The argument top is measured from the upper
    // edge of the content, while children are placed from its centre, hence the 850, half of 1700,
    // taken off each y. If the content height changes, each 850 here must change with it.
    auto grid = [&](const std::string& base, float top, Refs<ItemAtChestContentRefs>& cells, Refs<GameObject>& vertical,
                    Refs<GameObject>& horizontal) {
        for (int i = 0; i < ChestCells; ++i) {
            // The columns sit at -304, 0 and 304, a cell plus a gap of 14 apart. Cell 4 of the
            // grid at top 80 is in row 1, column 1: x is 0 and y is 80 + 244 + 115 = 439, placed
            // at -411.
            const float x = (static_cast<float>(i % 3) - 1) * (cell.x + 14);
            const float y = top + static_cast<float>(i / 3) * (cell.y + 14) + cell.y / 2;
            cells.emplace_back(ChestCell(*content, Name(base, static_cast<size_t>(i)), cell, {x, y - 850}));
        }
        // An even index gives the line left of the middle column and an odd one the line right of
        // it, at -152 and 152, the middle of the 14 wide gaps; i / 2 is the row. Index 3 is
        // therefore the right line of row 1.
        for (int i = 0; i < 5; ++i) {
            // Separators between the columns of each row pair and under each row.
            vertical.emplace_back(Line(*content, Name(base + "V", static_cast<size_t>(i)), {3, cell.y - 30},
                                       {(i % 2 == 0 ? -1.0f : 1.0f) * (cell.x / 2 + 7),
                                        top + static_cast<float>(i / 2) * (cell.y + 14) + cell.y / 2 - 850}));
            horizontal.emplace_back(Line(*content, Name(base + "H", static_cast<size_t>(i)), {AreaWidth - 60, 3},
                                         {0, top + static_cast<float>(i + 1) * (cell.y + 14) - 7 - 850}));
        }
    };
    page->generatorText = Label(*content, "GeneratorText", {AreaWidth - 40, 70}, {0, 40 - 850}, 34);
    grid("Generator", 80, page->generatorItems, page->generatorVerticalLines, page->generatorHorizontalLines);
    page->resourcesText = Label(*content, "ResourcesText", {AreaWidth - 40, 70}, {0, 860 - 850}, 34);
    grid("Resource", 900, page->resourcesItems, page->resourcesVerticalLines, page->resourcesHorizontalLines);
    panel.chestContentPage = page;
}

// A fixed grid without scrolling. Its last row ends at y = 168, so it stays clear of the
// how-to-use band, which begins at 200 when it lies at the foot of the area.
void BuildContent(GameObject& area, ItemInfoViewRefs& panel) {
    GameObject* object = Page(area, "Content");
    auto* page = object->AddComponent<ContentPageRefs>();
    const Vector2 cell{300, 150};
    for (int i = 0; i < ContentCells; ++i) {
        const float x = (static_cast<float>(i % 3) - 1) * (cell.x + 10);
        // Rows are counted from 20 below the upper edge of the area with a step of 166: the first
        // row is centred at -500 + 20 + 75 = -405, the fourth at 93.
        const float y = -AreaHeight / 2 + 20 + static_cast<float>(i / 3) * (cell.y + 16) + cell.y / 2;
        ItemAtContentRefs* slot = ContentCell(*object, Name("Item", static_cast<size_t>(i)), cell, {x, y});
        // The cell's own border is switched off because this page draws separate lines between its
        // cells.
        slot->border->SetActive(false);
        page->itemsAtContent.emplace_back(slot);
    }
    for (int i = 0; i < ContentCells / 2; ++i)
        page->contentVerticalLines.emplace_back(
            Line(*object, Name("V", static_cast<size_t>(i)), {3, cell.y - 20},
                 {(i % 2 == 0 ? -1.0f : 1.0f) * (cell.x / 2 + 5),
                  -AreaHeight / 2 + 20 + static_cast<float>(i / 2) * (cell.y + 16) + cell.y / 2}));
    // One line under each row, in the middle of the 16 high gap: the first row ends at -330, the
    // second starts at -314, and the line lies at -480 + 166 - 8 = -322.
    for (int i = 0; i < ContentCells / 3; ++i)
        page->contentHorizontalLines.emplace_back(
            Line(*object, Name("H", static_cast<size_t>(i)), {AreaWidth - 40, 3},
                 {0, -AreaHeight / 2 + 20 + static_cast<float>(i + 1) * (cell.y + 16) - 8}));
    panel.contentPage = page;
}

void BuildDragonRecipes(GameObject& area, ItemInfoViewRefs& panel) {
    GameObject* object = Page(area, "DragonRecipes");
    auto* page = object->AddComponent<DragonRecipesPageRefs>();
    platform::ui::ScrollRect* scroll = nullptr;
    GameObject* content = ScrollList(*object, {AreaWidth, AreaHeight}, {0, 0}, DragonRows * 300.0f, &scroll);
    page->scroll = scroll;
    auto* layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
    // With height control and forced expansion off, the layout stacks the rows but leaves each at
    // the 290 set on it below. The content's 300 for each row leaves a little spare room.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    for (int r = 0; r < DragonRows; ++r) {
        GameObject* rowObject = content->CreateChild(Name("Good", static_cast<size_t>(r)));
        rowObject->GetTransform().size = {AreaWidth, 290};
        auto* row = rowObject->AddComponent<DragonRecipeChainRefs>();
        row->headerText = Label(*rowObject, "Header", {AreaWidth, 50}, {0, -120}, 32);
        for (int c = 0; c < DragonCells; ++c) {
            ItemAtInfoRefs* cell = ChainCell(*rowObject, Name("Level", static_cast<size_t>(c + 1)), {112, 150});
            // No layout group works inside a row, so the cells are spread by hand around its
            // centre: with 8 cells the factor runs from -3.5 to 3.5, which gives x from -406 to
            // 406 and keeps the 112 wide cells within the 940.
            cell->GetGameObject().GetTransform().localPosition = {
                (static_cast<float>(c) - (DragonCells - 1) / 2.0f) * 116, 20};
            row->items.emplace_back(cell);
        }
        row->horizontalLineObj = Line(*rowObject, "Line", {AreaWidth - 40, 3}, {0, 135});
        page->recipes.emplace_back(row);
    }
    panel.dragonRecipesPage = page;
}

void BuildHowToUse(GameObject& area, ItemInfoViewRefs& panel) {
    // A band at the foot of the page area: on its own page it is the page, on another page a hint under it.
    GameObject* object = Centered(area, "HowToUse", {AreaWidth, 300}, {0, AreaHeight / 2 - 150});
    object->SetActive(false);
    auto* block = object->AddComponent<HowToUsePageRefs>();
    // Both positions are kept in the record so that the block can be moved between its two uses.
    // The first is read back from the object and so follows the offset given above; the second is
    // 150 - 500 + 20 = -330, which puts the band's upper edge 20 below that of the area.
    block->otherPagePosition = object->GetTransform().localPosition;
    block->ownPagePosition = {0, 150 - AreaHeight / 2 + 20};
    AddImage(*object, "panel_small")->raycastTarget = false;
    // Every kind of hint gets its own group, stretched over the same band and hidden at first.
    // They overlap, so one should be shown at a time.
    auto group = [&](const std::string& name) {
        GameObject* g = Stretched(*object, name);
        g->SetActive(false);
        return g;
    };
    auto hint = [&](GameObject& g, const std::string& key) {
        Caption(g, "Hint", {AreaWidth - 60, 260}, {0, 0}, 32, key);
    };
    // These four hints have a fixed localisation key, so just the group is kept in the record. The
    // groups further down also store texts or pictures, because their content depends on the item
    // shown.
    hint(*(block->catapultObj = group("Catapult")), "catapult_hint");
    hint(*(block->splitterObj = group("Splitter")), "splitter_hint");
    hint(*(block->boosterObj = group("Booster")), "booster_hint");
    // A group of its own, though it uses the same text key as the other booster, so the two can be
    // switched separately.
    hint(*(block->boosterXmasObj = group("BoosterXmas")), "booster_hint");
    block->acceleratorObj = group("Accelerator");
    Caption(*block->acceleratorObj, "Hint", {AreaWidth - 300, 200}, {110, 0}, 32, "accelerator_hint");
    Picture(*block->acceleratorObj, "Icon", {120, 120}, {-340, -20}, "clock");
    block->acceleratorTimeText = Label(*block->acceleratorObj, "Time", {200, 60}, {-340, 80}, 34);
    block->gnomeObj = group("Gnome");
    block->gnomeImage = Picture(*block->gnomeObj, "Picture", {160, 160}, {-340, -20}, "");
    block->gnomeDurationText = Label(*block->gnomeObj, "Duration", {220, 60}, {-340, 100}, 30);
    block->gnomeHintText = Label(*block->gnomeObj, "Hint", {AreaWidth - 300, 260}, {110, 0}, 32);
    block->dragonsObj = group("Dragons");
    block->dragonImage = Picture(*block->dragonsObj, "Dragon", {130, 130}, {-360, -40}, "");
    Label(*block->dragonsObj, "Arrow", {60, 60}, {-260, -40}, 48)->text = "\xE2\x9E\x9C";
    block->dragonUseResultImage = Picture(*block->dragonsObj, "Result", {130, 130}, {-160, -40}, "");
    block->dragonsHintText = Label(*block->dragonsObj, "Hint", {AreaWidth - 460, 260}, {220, 0}, 30);
    block->elementalsObj = group("Elementals");
    block->element1Image = Picture(*block->elementalsObj, "Item1", {110, 110}, {-380, -50}, "");
    Label(*block->elementalsObj, "Plus", {40, 60}, {-300, -50}, 48)->text = "+";
    block->element2Image = Picture(*block->elementalsObj, "Item2", {110, 110}, {-220, -50}, "");
    Label(*block->elementalsObj, "Equals", {40, 60}, {-140, -50}, 48)->text = "=";
    block->elementResultImage = Picture(*block->elementalsObj, "Result", {110, 110}, {-60, -50}, "");
    block->elementalsHintText = Label(*block->elementalsObj, "Hint", {AreaWidth - 60, 90}, {0, 90}, 30);
    block->simpleTextHintObj = group("SimpleText");
    block->simpleTextHintText = Label(*block->simpleTextHintObj, "Hint", {AreaWidth - 60, 260}, {0, 0}, 34);
    panel.howToUsePage = block;
}

// One recipe row: name, ingredients joined by pluses, results, brewing time.
platform::ObjectTemplate RecipeRow() {
    // The function given to the template builds a row whenever the template is instantiated. It
    // captures nothing, so the template can be kept in the page record and used long after the
    // builder has returned.
    return {"Recipe", true, [](GameObject& object) {
                object.GetTransform().size = {AreaWidth, 250};
                auto* row = object.AddComponent<RecipeRefs>();
                row->canvasToFade = object.AddComponent<platform::ui::CanvasGroup>();
                AddImage(*Centered(object, "Back", {AreaWidth - 20, 236}), "panel_small")->raycastTarget = false;
                row->nameText = Label(object, "Name", {AreaWidth - 60, 50}, {0, -90}, 32);
                // Slots are 110 wide and 140 apart, which leaves gaps of 30 that the plus signs
                // fill exactly: slot 0 ends at -345, the first plus covers -345 to -315, and slot
                // 1 starts there. Four slots need three pluses, hence the test on j below.
                for (int j = 0; j < 4; ++j) {
                    GameObject* slotObject = Centered(object, Name("Ingredient", static_cast<size_t>(j)), {110, 110},
                                                      {-400 + static_cast<float>(j) * 140, 20});
                    auto* slot = slotObject->AddComponent<ItemAtRecipeInfoRefs>();
                    slot->itemImage = AddImage(*slotObject, "");
                    slot->itemImage->raycastTarget = false;
                    // The three marks lie on the same spot, so showing two at once would hide one
                    // behind the other. DrawRow switches all of them off whenever it fills the
                    // slot.
                    slot->readyGreenObj = Mark(*slotObject, "ReadyGreen", {36, 36}, {40, 40}, "check_green");
                    slot->readyYellowObj = Mark(*slotObject, "ReadyYellow", {36, 36}, {40, 40}, "check_yellow");
                    slot->readyBlueObj = Mark(*slotObject, "ReadyBlue", {36, 36}, {40, 40}, "check_blue");
                    row->ingredientsItems.emplace_back(slot);
                    if (j < 3) {
                        platform::ui::Text* plus = Label(object, Name("Plus", static_cast<size_t>(j)), {30, 60},
                                                         {-330 + static_cast<float>(j) * 140, 20}, 44);
                        plus->text = "+";
                        row->pluses.emplace_back(&plus->GetGameObject());
                    }
                }
                Label(object, "Arrow", {50, 60}, {160, 20}, 48)->text = "\xE2\x9E\x9C";
                GameObject* holder = Centered(object, "Results", {260, 130}, {310, 20});
                row->itemsHolder = holder;
                // Taken from the holder itself, so a changed offset above carries over to both
                // positions. A pair of results moves the holder 20 to the right, from 310 to 330;
                // a lone result uses slot 0, the left one.
                row->defaultPos = holder->GetTransform().localPosition;
                row->twoResultsPos = row->defaultPos + platform::Vector2{20, 0};
                for (int j = 0; j < 2; ++j) {
                    GameObject* slotObject = Centered(*holder, Name("Result", static_cast<size_t>(j)), {110, 110},
                                                      {-60 + static_cast<float>(j) * 120, 0});
                    auto* slot = slotObject->AddComponent<ResultItemRefs>();
                    slot->icon = AddImage(*slotObject, "");
                    slot->icon->raycastTarget = false;
                    row->resultItems.emplace_back(slot);
                }
                row->cookTimeText = Label(object, "CookTime", {AreaWidth - 60, 40}, {0, 100}, 26);
                row->cookTimeText->color = Muted;
            }};
}

void BuildRecipes(GameObject& area, ItemInfoViewRefs& panel) {
    GameObject* object = Page(area, "Recipes");
    auto* page = object->AddComponent<RecipePageRefs>();
    platform::ui::ScrollRect* scroll = nullptr;
    // The list is 300 shorter than the area and moved up by 150, so it covers -500 to 200 and
    // leaves the foot of the area free for the how-to-use band.
    GameObject* content = ScrollList(*object, {AreaWidth, AreaHeight - 300}, {0, -150}, 1000, &scroll);
    auto* layout = content->AddComponent<platform::ui::VerticalLayoutGroup>();
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->spacing = 10;
    page->scroll = scroll;
    page->recipeRow = RecipeRow();
    // The first row is created here and doubles as the sample: the recipe logic finds the list's
    // parent through it and adds further rows from the stored template. If creation fails the
    // pointer stays null, and that logic then makes no rows at all.
    GameObject* first = content->Instantiate(page->recipeRow);
    page->recipeTemplate = first ? first->GetComponent<RecipeRefs>() : nullptr;
    panel.recipePage = page;
}

void BuildWhereToGet(GameObject& area, ItemInfoViewRefs& panel) {
    GameObject* object = Page(area, "WhereToGet");
    auto* page = object->AddComponent<WhereToGetPageRefs>();
    platform::ui::ScrollRect* scroll = nullptr;
    GameObject* content = ScrollList(*object, {AreaWidth, 860}, {0, -70}, 130.0f * WhereToGetSlots, &scroll);
    page->whereToGetScroll = scroll;
    page->whereToGetScrollRect = content;
    for (int i = 0; i < WhereToGetSlots; ++i) {
        // Seven slots at a step of 130 give a content height of 910, and 65 * 7 = 455 is half of
        // it. Slot 0 is centred at 62 - 455 = -393, so its upper edge meets the content's; slot 6
        // is at 387.
        ItemAtContentRefs* slot = ContentCell(*content, Name("Source", static_cast<size_t>(i)), {AreaWidth - 40, 124},
                                              {0, 130.0f * static_cast<float>(i) + 62 - 65.0f * WhereToGetSlots});
        // The button is added to the cell's own object, whose transparent image takes the pointer.
        // The info button is a child with its own object, so it can be pressed apart from the rest
        // of the row.
        slot->btn = slot->GetGameObject().AddComponent<platform::ui::Button>();
        slot->infoButton =
            AddButton(*Centered(slot->GetGameObject(), "Info", {60, 60}, {AreaWidth / 2 - 70, 0}), "hint");
        page->whereToGetItems.emplace_back(slot);
    }
    page->checkInSaleBtn = AddButton(*Centered(*object, "CheckInSale", {420, 90}, {0, 450}), "button_blue", 32);
    // The lookup may give no text, and the button then simply goes without a key. The full
    // qualification is needed to pick this function clearly, as two widget namespaces are opened
    // at the top.
    if (platform::ui::Text* caption = ::Views::ScreenWidgets::Caption(page->checkInSaleBtn->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "check_in_sale";
    page->checkInSaleBtn->GetGameObject().SetActive(false);
    panel.whereToGetPage = page;
}

} // namespace

// Meant to run once for a panel: a second call would create another set of objects and point the
// panel's records at it, leaving the first set in the area. The how-to-use block is built last and
// so becomes the last child of the area, after the pages it can share the space with.
void BuildItemInfoPages(GameObject& area, ItemInfoViewRefs& panel) {
    BuildChain(area, panel);
    BuildWhereToGet(area, panel);
    BuildContent(area, panel);
    BuildChestContent(area, panel);
    BuildDragonRecipes(area, panel);
    BuildRecipes(area, panel);
    BuildHowToUse(area, panel);
}

} // namespace ItemInfo
