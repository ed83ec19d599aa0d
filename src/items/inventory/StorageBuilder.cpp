/*
 * Assembles the inventory's objects in code: the feature on a root object, the open button, the
 * window with its event cells, scroll list and tools row, and last the logics. BuildCell makes
 * both kinds of cell: the event cells at once, the list cells whenever the PrefabsItems callback
 * is called. Parts reach the logics through the fields of the refs components, which hang on the
 * feature's openBtn and view. The board is found by name, so it has to exist before this runs for
 * the button to land on it.
 */
#include "items/inventory/StorageBuilder.h"

#include "core/localization/LocalizedText.h"
#include "items/inventory/EventStorageLogic.h"
#include "items/inventory/MoveToStorageLogic.h"
#include "items/inventory/StorageBaseLogic.h"
#include "items/inventory/StorageCallbacksLogic.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/StorageSaveAndLoadDataLogic.h"
#include "items/inventory/StorageViewLogic.h"
#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/inventory/views/StorageItemRefs.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "wallet/golden-tools/EnumTool.h"
#include "items/golden-tools/ToolSettings.h"
#include "wallet/golden-tools/ToolsAtStorageRefs.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "views/components/MyButton.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace Storage {

using namespace Views::ScreenWidgets;
using platform::GameObject;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr float CellSide = 150.0f;
// Distance between the centres of neighbouring cells; with sides of 150 it leaves a gap of 10.
constexpr float CellStep = 160.0f;

// Hands its argument back, so a part can be created, hidden and stored in a single expression.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// A cell whose centre sits at `centre`, measured from its parent's top left corner.
Refs::StorageItemRefs* BuildCell(GameObject& parent, const std::string& name, platform::Vector2 centre) {
    GameObject* object = parent.CreateChild(name);
    platform::Transform& t = object->GetTransform();
    // With anchors and pivot at the corner, localPosition is the cell's own top left, half a side
    // back from its centre: a centre of {90, 80} gives {15, 5}.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {centre.x - CellSide / 2, centre.y - CellSide / 2};
    t.size = {CellSide, CellSide};
    auto* cell = object->AddComponent<Refs::StorageItemRefs>();
    cell->bgImage = AddImage(*object, "cell");
    cell->collectableSpawnZone = object;

    // Everything that belongs to the stored item hangs under this object, so one switch shows or
    // hides it all. EventStorageLogic reads its active state to tell a filled cell from an empty
    // one.
    GameObject* item = Stretched(*object, "Item");
    cell->itemObj = item;
    cell->itemImage = AddImage(*Centered(*item, "Picture", {120, 120}), "white");
    cell->itemBtn = AddButton(*Stretched(*item, "Take"), "white");
    // The button covers the whole cell, so its image is made clear to keep the picture visible.
    cell->itemBtn->GetGameObject().GetComponent<platform::ui::Image>()->color = platform::Color::Clear();
    cell->infoBtn = AddButton(*Centered(*item, "Info", {40, 40}, {50, -50}), "hint");
    cell->cooldownObj = Hidden(Centered(*item, "Cooldown", {140, 40}, {0, 50}));
    cell->cooldownText = AddText(*cell->cooldownObj, 28, Ink);
    // The three ready marks share one spot; showing two at once would draw them over each other.
    cell->readyGreenObj = Hidden(Centered(*item, "ReadyGreen", {36, 36}, {-50, -50}));
    AddImage(*cell->readyGreenObj, "check_green");
    cell->readyBlueObj = Hidden(Centered(*item, "ReadyBlue", {36, 36}, {-50, -50}));
    AddImage(*cell->readyBlueObj, "check_blue");
    cell->readyYellowObj = Hidden(Centered(*item, "ReadyYellow", {36, 36}, {-50, -50}));
    AddImage(*cell->readyYellowObj, "check_yellow");
    // The item's level in the corner, as on the board.
    cell->levelText = AddText(*Centered(*item, "Level", {56, 40}, {40, 48}), 30, Ink);
    cell->levelText->alignment = platform::ui::TextAnchor::LowerRight;
    // Keeps the text from catching a press meant for the button that covers the cell.
    cell->levelText->raycastTarget = false;

    // A sibling of the item object rather than its child, so the price can be shown while the item
    // is switched off.
    GameObject* buy = Hidden(Stretched(*object, "Buy"));
    cell->buyCellObj = buy;
    // The coin above, its price below it: the two never overlap.
    cell->buyBtn = AddButton(*Centered(*buy, "BuyButton", {92, 92}, {0, -22}), "coin");
    cell->costText = AddText(*Centered(*buy, "Cost", {140, 40}, {0, 50}), 32, Ink);
    // A new cell shows neither its item nor its buy group until other code turns one on.
    item->SetActive(false);
    return cell;
}

// The golden tools' row: each tool's picture (its button) and its counter beside it.
GoldenTools::Refs::ToolsAtStorageRefs* BuildToolsRow(GameObject& parent, const platform::PackagedData& package) {
    using GoldenTools::Data::EnumTool;
    GameObject* row = Centered(parent, "Tools", {820, 110}, {0, 575});
    auto* refs = row->AddComponent<GoldenTools::Refs::ToolsAtStorageRefs>();
    const std::vector<GoldenTools::Settings::ToolSettings> settings =
        GoldenTools::Settings::ToolSettings::AllFromPackage(package);
    // The order here is the order on screen, from left to right.
    const EnumTool tools[] = {EnumTool::Axe, EnumTool::Flute, EnumTool::Key};
    for (size_t i = 0; i < std::size(tools); ++i) {
        const std::string name(Extensions::EnumName(tools[i]));
        const auto found =
            std::find_if(settings.begin(), settings.end(),
                         [&](const GoldenTools::Settings::ToolSettings& s) { return s.type == tools[i]; });
        // Missing settings are only logged: the entry is still built, so the tool keeps its
        // counter and its place in the row.
        if (found == settings.end())
            platform::Log::Error("Golden tool " + name + " has no settings; the inventory shows it without a picture");
        // Entries stand 260 apart around the row's middle, so the three centres are at -260, 0 and
        // 260.
        GameObject* entry = Centered(*row, name, {240, 110}, {-260.0f + 260.0f * static_cast<float>(i), 0});
        auto* tool = entry->AddComponent<GoldenTools::Refs::ToolAtStorageRefs>();
        tool->tool = tools[i];
        tool->btn = AddButton(*Centered(*entry, "Picture", {96, 96}, {-60, 0}),
                              found == settings.end() ? std::string() : found->sprite);
        tool->amountText =
            AddText(*Centered(*entry, "Amount", {120, 60}, {60, 0}), 44, Ink, platform::ui::TextAnchor::MiddleLeft);
        refs->tools.emplace_back(tool);
    }
    return refs;
}

} // namespace

void BuildStorage(platform::Scene& scene) {
    GameObject* root = scene.CreateRoot("Storage");
    auto* storage = root->AddComponent<StorageFeature>();
    storage->settings = Settings::StorageSettings::FromPackage(scene.GetEngine().Packaged());

    // The button, on the board screen below the board.
    GameObject* board = scene.Find("Board");
    // Without a board the button goes under the storage root, so it still has a parent.
    GameObject& buttonParent = board ? *board : *root;
    GameObject* buttonObject = Centered(buttonParent, "StorageButton", {180, 180}, {-400, 760});
    auto* button = buttonObject->AddComponent<Refs::OpenStorageBtnRefs>();
    button->btn = AddButton(*buttonObject, "inventory");
    button->zone = buttonObject;
    button->greenCheckMark = Hidden(Centered(*buttonObject, "GreenCheckMark", {48, 48}, {60, -60}));
    AddImage(*button->greenCheckMark, "check_green");
    button->blueCheckMark = Hidden(Centered(*buttonObject, "BlueCheckMark", {48, 48}, {60, -60}));
    AddImage(*button->blueCheckMark, "check_blue");
    button->yellowCheckMark = Hidden(Centered(*buttonObject, "YellowCheckMark", {48, 48}, {60, -60}));
    AddImage(*button->yellowCheckMark, "check_yellow");
    storage->openBtn = button;

    // The window.
    GameObject& canvas = Views::PopupsCanvas(scene);
    GameObject* window = Stretched(canvas, "StorageWindow", false);
    auto* record = window->AddComponent<Views::ViewRefs>();
    record->type = Views::Data::EnumView::Storage;
    record->settings =
        Views::Data::ViewSettings{Views::Data::EnumView::Storage, 10, {Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*window));
    AddImage(*Stretched(*window, "Shade"), "shade");
    GameObject* panel = Centered(*window, "Panel", {900, 1300});
    AddImage(*panel, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*panel, "Close", {96, 96}, {400, -600}), "close"));
    auto* view = window->AddComponent<Refs::StorageViewRefs>();
    view->view = record;
    AddText(*Centered(*panel, "Title", {700, 90}, {0, -570}), 54, Ink)
        ->GetGameObject()
        .AddComponent<Localization::LocalizedText>()
        ->key = "storage_title";

    // Starts hidden; EventStorageLogic shows it while an event runs and hides it once none runs
    // and no leftover records remain.
    GameObject* eventBlock = Hidden(Centered(*panel, "EventCells", {820, 260}, {0, -380}));
    view->eventInventoryHolder = eventBlock;
    view->eventNameLabel = AddText(*Centered(*eventBlock, "Name", {500, 50}, {-150, -100}), 36, Ink);
    // An object of its own, because it is switched separately: the block can outlast the event
    // while leftovers wait, but the countdown cannot.
    GameObject* timer = Hidden(Centered(*eventBlock, "Timer", {300, 50}, {250, -100}));
    view->timer = AddText(*timer, 34, Ink);
    view->timeText = timer->AddComponent<Common::TimeText>();
    // With three event cells the centres fall at x 250, 410 and 570, the middle one on the centre
    // line of the block, which is 820 wide.
    for (int i = 0; i < StorageFeature::EventCellsCount; ++i)
        view->eventItems.emplace_back(
            BuildCell(*eventBlock, "EventCell" + std::to_string(i), {250 + i * CellStep, 170}));

    // The scroll list fills the panel between the event block and the tools row.
    GameObject* viewport = Centered(*panel, "Scroll", {820, 730}, {0, 145});
    auto* scroll = viewport->AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ui::MovementType::Clamped;
    GameObject* content = viewport->CreateChild("Content");
    platform::Transform& contentTransform = content->GetTransform();
    contentTransform.anchorMin = contentTransform.anchorMax = contentTransform.pivot = {0, 0};
    // Starts as large as the viewport; the callback below only ever makes it taller.
    contentTransform.size = {820, 730};
    scroll->content = content;
    view->scroll = scroll;
    view->contentRect = content;
    // Makes the next list cell. Its index is the number of children before it is created, so the
    // content may hold nothing but cells: another child would leave a hole in the grid, and
    // removing a cell would make the next one reuse an occupied place.
    view->PrefabsItems = [](GameObject& parent) {
        const int index = parent.ChildCount();
        // The content grows by a row as the cells need it.
        platform::Transform& t = parent.GetTransform();
        // Five cells fill a row. Index 19 needs 4 rows, 640, and fits the initial 730; index 20
        // opens a fifth row and stretches the content to 800.
        const float needed = ((index / 5) + 1) * CellStep;
        if (t.size.y < needed)
            t.size.y = needed;
        // Index 7 is column 2 of row 1, so its centre is {410, 240}. The five columns run from 15
        // to 805, leaving equal margins in the width of 820.
        return BuildCell(parent, "Cell" + std::to_string(index),
                         {90 + (index % 5) * CellStep, CellStep / 2 + (index / 5) * CellStep});
    };
    view->tools = BuildToolsRow(*panel, scene.GetEngine().Packaged());
    storage->view = view;

    // The logics are added after the settings, the button and the view are set on the feature, so
    // they find these in place whenever they wake. StorageCallbacksLogic provides the list rules
    // that the feature's AddItem, RemoveItem and Items depend on.
    root->AddComponent<StorageCallbacksLogic>();
    root->AddComponent<StorageBaseLogic>();
    root->AddComponent<StorageSaveAndLoadDataLogic>();
    root->AddComponent<MoveToStorageLogic>();
    root->AddComponent<EventStorageLogic>();
    root->AddComponent<StorageViewLogic>();
}

} // namespace Storage
