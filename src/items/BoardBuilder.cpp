/*
 * Builds the object tree of the merge board in code, from the templates and the screen to the
 * logics that run it. The item templates are put into the settings before these move into the
 * ItemsFeature, which from then on is the shared record: the cell layers, the item layers, the
 * main view and the arrow tip are registered there. The order of siblings matters, because later
 * children lie above earlier ones and a cell's child index is its place in the grid. The other
 * logics are added last, when that record is filled.
 */
#include "items/BoardBuilder.h"

#include "items/data/EnumText.h"
#include "items/logic/CanvasScalerLogic.h"
#include "items/logic/GridLogic.h"
#include "items/logic/ItemSpawnEffects.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/ItemsMatchLogic.h"
#include "items/logic/ItemsMovementLogic.h"
#include "items/logic/ItemsSaveAndLoadDataLogic.h"
#include "items/logic/ItemsUnsortedLogic.h"
#include "items/logic/SpawnItemsLogic.h"
#include "items/refs/ArrowTipRefs.h"
#include "items/refs/CellLayer1Refs.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemLayer1Refs.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/ItemsOutputWriter.h"
#include "items/refs/MainViewRefs.h"
#include "items/views/BoardWidgets.h"
#include "items/views/ItemViewBuilder.h"
#include "items/views/TopBarLogic.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <utility>

namespace Items {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;
namespace ui = platform::ui;

using Widgets::Box;
using Widgets::Layer;
using Widgets::Picture;

namespace {

constexpr float CellSpacing = 8.0f;
constexpr float ArrowTipSize = 90.0f;
// Centred on the same line as the top bar: 26 + 1028 / 2 and 30 + 1020 / 2 both give 540. The bar
// ends at 90 + 110 = 200, which leaves 100 units free above the board.
constexpr Rect BoardRect{26, 300, 1028, 1324};
// The item under the finger: above the board's buttons (raised to 110 while a hint points at them) and the
// pop-ups (100), under the tutorial's raised shop tile (120) and the drawn messages.
constexpr int CarriedSortingOrder = 115;

// Builds one panel of the top bar and returns its text, which shows a placeholder until the top
// bar's logic writes a value. The text sits in a "Value" box directly under the panel, and
// BuildBoard relies on that when it reaches the panel through the text's parent.
ui::Text* TopBarValue(GameObject& bar, const std::string& name, const std::string& icon, float x) {
    GameObject* group = Box(bar, name, {x, 0, 240, 110});
    Picture(*group, "topbar_panel");
    Picture(*Box(*group, "Icon", {10, 15, 80, 80}), icon);
    auto* value = Box(*group, "Value", {96, 0, 134, 110})->AddComponent<ui::Text>();
    value->text = Views::TopBarLogic::Placeholder;
    value->fontSize = 44;
    value->alignment = ui::TextAnchor::MiddleLeft;
    value->color = {0.2f, 0.15f, 0.1f, 1.0f};
    // The number is there to be read and must not catch taps.
    value->raycastTarget = false;
    return value;
}

// Cell i of the board at its grid position: row 0 at the bottom.
Vector2 CellCentre(int index, int width, int rows) {
    // One step is a tile plus its gap, and half a tile leads from the cell's corner to its centre.
    // With width 7 and 9 rows, index 8 is column 1, row 1, and lies at x = step + half a tile, y =
    // 7 steps + half a tile. Y grows downwards, hence the reversed row. The width must not be 0.
    const float step = Views::ItemViewBuilder::TileSize + CellSpacing;
    const int column = index % width;
    const int row = index / width;
    return {column * step + Views::ItemViewBuilder::TileSize / 2,
            (rows - 1 - row) * step + Views::ItemViewBuilder::TileSize / 2};
}

// Used for cells and their companions alike, so that equal indexes give equal positions in both
// layers. Both anchors sit in the same corner, which keeps the size fixed instead of stretching
// with the layer.
GameObject* CellNode(GameObject& layer, int index, int width, int rows) {
    GameObject* cell = layer.CreateChild("Cell" + std::to_string(index));
    platform::Transform& t = cell->GetTransform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.localPosition = CellCentre(index, width, rows);
    t.size = {Views::ItemViewBuilder::TileSize, Views::ItemViewBuilder::TileSize};
    return cell;
}

// Creates width * rows cells and, in a second layer, a companion for each at the same child index.
// The split lets the item layers lie between them: the cell's picture is under the items, while
// the tap catcher and the info button are above. The loop runs in grid order, and BoardCells hands
// the cells out in that order.
void BuildCells(GameObject& cellsLayer, GameObject& companionsLayer, Data::EnumField field, int width, int rows) {
    for (int i = 0; i < width * rows; ++i) {
        GameObject* cellObject = CellNode(cellsLayer, i, width, rows);
        auto* cell = cellObject->AddComponent<Refs::CellRefs>();
        cell->img = Picture(*cellObject, "cell");
        cell->field = field;
        cell->collectablesSpawnZone = cellObject;

        GameObject* companionObject = CellNode(companionsLayer, i, width, rows);
        auto* companion = companionObject->AddComponent<Refs::CellLayer1Refs>();
        // The selection frames lie on the cell, under the item, so they never veil its picture.
        GameObject* selected = Layer(*cellObject, "Selected");
        // The frames start hidden; the companion keeps the references through which they can be
        // shown, although they are children of the cell.
        selected->SetActive(false);
        companion->selectedImage = Picture(*selected, "cell_selected");
        GameObject* selectedGray = Layer(*cellObject, "SelectedGray");
        selectedGray->SetActive(false);
        companion->selectedGrayImage = Picture(*selectedGray, "cell_selected_gray");
        // The catcher gets a parent of its own, and the companion records both objects.
        GameObject* catcherParent = Layer(*companionObject, "TapCatcherParent");
        GameObject* catcher = Layer(*catcherParent, "TapCatcher");
        // Transparent, but it takes the pointer for the cell.
        Picture(*catcher, "white", true)->color = platform::Color::Clear();
        catcher->AddComponent<Common::SpriteTapCatcher>();
        companion->tapCatcherParent = catcherParent;
        companion->tapCatcher = catcher;
        // Above the tap catcher, so a tap on it opens the item info panel instead of tapping the cell.
        GameObject* info = Box(*companionObject, "Info", {96, 4, 40, 40});
        info->SetActive(false);
        Picture(*info, "hint", true);
        info->AddComponent<ui::Button>();
        companion->infoBtn = info;
    }
}

// Adds one record that ties a field to its two layers and the two matching overlay layers. Index 0
// is the lower layer and index 1 the upper one in both lists, so the arguments must come in that
// order. BuildBoard calls this twice on the same view, once for cells and once for items.
Refs::FieldLayersRefs* Layers(GameObject& holder, Data::EnumField field, GameObject& layer0, GameObject& layer1,
                              GameObject& overlay0, GameObject& overlay1) {
    auto* layers = holder.AddComponent<Refs::FieldLayersRefs>();
    layers->field = field;
    layers->layers = {&layer0, &layer1};
    layers->overlayLayers = {&overlay0, &overlay1};
    return layers;
}

// A layer with a canvas of its own, drawn above the board's other screens.
GameObject* CarriedLayer(GameObject& view, const char* name) {
    GameObject* layer = Layer(view, name);
    auto* canvas = layer->AddComponent<ui::Canvas>();
    // Lets the canvas use its own sorting order; otherwise it would be sorted along with the
    // canvas it is nested in.
    canvas->overrideSorting = true;
    canvas->sortingOrder = CarriedSortingOrder;
    return layer;
}

// The pointer over a new event door, above the boards: a screen without an id, opened by its request flag.
Refs::ArrowTipRefs* BuildArrowTip(GameObject& screen) {
    using namespace ::Views::ScreenWidgets;
    // Stretched over the whole screen object, with the fixed-size pointer centred inside it.
    GameObject* object = Stretched(screen, "ArrowTip", false);
    auto* record = object->AddComponent<::Views::ViewRefs>();
    record->views.emplace_back(AddFadingPanel(*object));
    GameObject* pointer = Centered(*object, "Pointer", {ArrowTipSize, ArrowTipSize});
    // At rest at its upper height, where each bob of the pointer starts and ends.
    ui::Image* arrow = AddImage(
        *Centered(*pointer, "Arrow", {ArrowTipSize, ArrowTipSize}, {0, Logic::ItemSpawnEffects::PointerArrowHighY}),
        "hand_down");
    // The arrow lies over the boards and must let taps through to what it points at.
    arrow->raycastTarget = false;
    // On an object that is always active, like the other records the board's logics read.
    auto* refs = screen.CreateChild("ArrowTipRefs")->AddComponent<Refs::ArrowTipRefs>();
    refs->view = record;
    refs->arrow = arrow;
    return refs;
}

} // namespace

void BuildBoard(platform::Scene& scene) {
    BuildBoard(scene, Settings::ItemsSettings::FromPackage(scene.GetEngine().Packaged()));
}

// Takes the direct children of each board's layer 0 that carry a CellRefs. Layer 0 is the cell
// layer that BuildCells filled in grid order, so the result follows that order. The companions in
// layer 1 carry another component and are not listed.
std::vector<Refs::CellRefs*> BoardCells(platform::Scene& scene) {
    std::vector<Refs::CellRefs*> cells;
    GameObject* root = scene.Find("Items");
    const auto* items = root ? root->GetComponent<Logic::ItemsFeature>() : nullptr;
    // With no facade or no registered layers, the scene is searched instead; the true passed there
    // includes inactive objects, so hidden boards are found as well.
    if (!items || items->fieldCellsLayers.empty()) {
        for (const auto& sceneRoot : scene.Roots())
            for (Refs::CellRefs* cell : sceneRoot->GetComponentsInChildren<Refs::CellRefs>(true))
                cells.push_back(cell);
        return cells;
    }
    for (const auto& board : items->fieldCellsLayers) {
        // A missing record, an empty layer list or a layer that is gone skips that board and
        // leaves the others in the result.
        GameObject* layer = board && !board->layers.empty() ? board->layers[0].Get() : nullptr;
        for (int i = 0; layer && i < layer->ChildCount(); ++i)
            if (auto* cell = layer->Child(i)->GetComponent<Refs::CellRefs>())
                cells.push_back(cell);
    }
    return cells;
}

void BuildBoard(platform::Scene& scene, Settings::ItemsSettings settings) {
    // The pools' templates: inactive, so they never act themselves.
    GameObject* templates = scene.CreateRoot("ItemTemplates", false);
    // The templates must be in the settings before these are moved into the ItemsFeature further
    // down; written later, they would go into a moved-from object.
    settings.itemPrefab = Views::ItemViewBuilder::BuildItemView(*templates->CreateChild("Item"));
    settings.itemLayer1Prefab = Views::ItemViewBuilder::BuildItemLayer1View(*templates->CreateChild("ItemLayer1"));
    // The default effects fill in just where the caller's settings bring no build function of
    // their own.
    if (!settings.boosterEffect.build)
        settings.boosterEffect = Views::ItemViewBuilder::BoosterEffect();
    if (!settings.mortarEffect.build)
        settings.mortarEffect = Views::ItemViewBuilder::MortarEffect();

    GameObject* screen = scene.CreateRoot("Board");
    screen->AddComponent<ui::Canvas>();
    auto* scaler = screen->AddComponent<ui::CanvasScaler>();
    Picture(*Layer(*screen, "Background"), "board_background");

    GameObject* topBar = Box(*screen, "TopBar", {30, 90, 1020, 110});
    // The four panels are 240 wide and start 260 apart, which leaves gaps of 20; the last ends at
    // 780 + 240 = 1020, the full width of the bar.
    auto* level = TopBarValue(*topBar, "Level", "star", 0);
    // The level badge's experience bar, under the level number.
    GameObject* levelBar = Box(*level->GetGameObject().Parent(), "ExperienceBar", {96, 84, 130, 14});
    Picture(*levelBar, "bar");
    ui::Image* levelFill = Picture(*Layer(*levelBar, "Fill"), "bar_fill");
    // A horizontal fill shows a part of the picture according to fillAmount, from 0 for empty to 1
    // for full, without resizing the object. It starts empty.
    levelFill->type = ui::ImageType::Filled;
    levelFill->fillMethod = ui::FillMethod::Horizontal;
    levelFill->fillAmount = 0;
    auto* energy = TopBarValue(*topBar, "Energy", "energy", 260);
    auto* coins = TopBarValue(*topBar, "Coins", "coin", 520);
    auto* emeralds = TopBarValue(*topBar, "Emeralds", "gem", 780);

    GameObject* logic = scene.CreateRoot("Items");
    auto* items = logic->AddComponent<Logic::ItemsFeature>();
    logic->AddComponent<UnitTests::ItemsOutputWriter>();
    items->settings = std::move(settings);
    items->canvasScalers = {scaler};
    // Read from the ItemsFeature, since the parameter has been moved from by now. The boards share
    // this one size.
    const Common::Vec2Int grid = items->settings.gridSize;
    for (Data::EnumField field : items->settings.activeFields) {
        const bool main = field == Data::EnumField::Main;
        GameObject* view = Box(*screen, main ? "MainView" : Data::EnumText(field) + "View", BoardRect);
        // The other boards are built in full but hidden, so their cells and layers exist before
        // they are first shown.
        view->SetActive(main);
        Picture(*Layer(*view, "Frame"), "board_frame");
        // From here on the order of creation is the order of drawing: cells, items, the cells'
        // companions, then the overlays. Moving one of these lines changes what covers what.
        GameObject* cellsLayer0 = Layer(*view, "CellsLayer0");
        GameObject* itemsLayer0 = Layer(*view, "ItemsLayer0");
        GameObject* itemsLayer1 = Layer(*view, "ItemsLayer1");
        GameObject* cellsLayer1 = Layer(*view, "CellsLayer1");
        // Above the board's cover: carried and returning items, and what a tutorial step lifts.
        GameObject* overlayItemsLayer0 = Layer(*view, "OverlayItemsLayer0");
        GameObject* overlayItemsLayer1 = Layer(*view, "OverlayItemsLayer1");
        GameObject* overlayCellsLayer0 = Layer(*view, "OverlayCellsLayer0");
        GameObject* overlayCellsLayer1 = Layer(*view, "OverlayCellsLayer1");
        GameObject* carriedLayer0 = CarriedLayer(*view, "CarriedItemLayer0");
        GameObject* carriedLayer1 = CarriedLayer(*view, "CarriedItemLayer1");
        BuildCells(*cellsLayer0, *cellsLayer1, field, grid.x, grid.y);
        items->fieldCellsLayers.emplace_back(
            Layers(*view, field, *cellsLayer0, *cellsLayer1, *overlayCellsLayer0, *overlayCellsLayer1));
        items->fieldItemsLayers.emplace_back(
            Layers(*view, field, *itemsLayer0, *itemsLayer1, *overlayItemsLayer0, *overlayItemsLayer1));
        // Filled in on the record added just above, because Layers does not take the carried
        // layers; the cells' record gets none.
        items->fieldItemsLayers.back()->carriedLayers = {carriedLayer0, carriedLayer1};
        // mainView is set here alone, so it stays unset if the active fields do not include Main.
        if (main) {
            auto* mainView = view->AddComponent<Refs::MainViewRefs>();
            mainView->rect = view;
            items->mainView = mainView;
        }
    }

    items->arrowTipView = BuildArrowTip(*screen);

    logic->AddComponent<Logic::GridLogic>();
    // Created after the spawn logic so that it wakes, and so answers the end of loading, before it: the
    // saved items are repaired before they are placed.
    logic->AddComponent<Logic::SpawnItemsLogic>();
    logic->AddComponent<Logic::ItemsSaveAndLoadDataLogic>();
    logic->AddComponent<Logic::ItemsUnsortedLogic>();
    logic->AddComponent<Logic::ItemsMovementLogic>();
    logic->AddComponent<Logic::ItemsMatchLogic>();
    logic->AddComponent<Logic::CanvasScalerLogic>();
    // The top bar's logic gets its texts and the fill picture handed to it here, after the
    // component has been added.
    auto* topBarLogic = logic->AddComponent<Views::TopBarLogic>();
    topBarLogic->levelText = level;
    topBarLogic->levelFillImage = levelFill;
    topBarLogic->energyText = energy;
    topBarLogic->coinsText = coins;
    topBarLogic->emeraldsText = emeralds;
}

} // namespace Items
