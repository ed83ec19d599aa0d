/*
 * Builds in code the scene objects that the special items need and hangs their logics on the
 * object that carries the item facade. Each helper creates a small tree of widgets and fills a
 * refs component, or the cell's own fields, with pointers into it. BuildSpecialItems drives them:
 * it finds the facade, gives it the amulet face template and the windows, puts a timer on each
 * board cell and adds the logics along the way.
 */
#include "items/logic/SpecialItemsBuilder.h"

#include "core/localization/LocalizedText.h"
#include "items/BoardBuilder.h"
#include "items/logic/AmuletLogic.h"
#include "items/logic/ArrowsOnJuiceLogic.h"
#include "items/logic/ArrowsOnMortarsLogic.h"
#include "items/logic/BoosterLogic.h"
#include "items/logic/ClockLogic.h"
#include "items/logic/GnomesLogic.h"
#include "items/logic/ItemsFeature.h"
#include "items/mandrake/MandrakeLogic.h"
#include "items/metal/MetalBuilder.h"
#include "items/midas/KombuchaLogic.h"
#include "items/midas/MidasLogic.h"
#include "items/midas/MidasViewRefs.h"
#include "items/mortar/MortarBuilder.h"
#include "items/refs/CellRefs.h"
#include "items/refs/UseBoosterViewRefs.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Items {

using namespace Views::ScreenWidgets;
using platform::GameObject;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// The fill's anchors and pivot lie at (0, 0), so its left edge stays put when its width changes.
// The cell keeps the width range 0 to 130 beside it: a bar half full is 65 wide. The upper end has
// to match the timer's own width, or a full bar would stop short of the panel or stick out.
void AddGnomeTimer(Refs::CellRefs& cell) {
    GameObject* timer = Centered(cell.GetGameObject(), "GnomeTimer", {130, 34}, {0, 56});
    timer->SetActive(false);
    AddImage(*timer, "panel");
    GameObject* fill = timer->CreateChild("Fill");
    platform::Transform& t = fill->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {130, 34};
    AddImage(*fill, "white", {0.45f, 0.8f, 0.35f, 0.8f});
    cell.timerObj = timer;
    cell.timerFillImage = fill;
    cell.timerFillImageMinMaxWidth = {0, 130};
    cell.timerLeft = AddText(*Stretched(*timer, "Left"), 24, Ink);
}

Refs::UseBoosterViewRefs* BuildBoosterWindow(GameObject& canvas) {
    GameObject* window = Stretched(canvas, "UseBooster", false);
    auto* record = window->AddComponent<Views::ViewRefs>();
    record->type = Views::Data::EnumView::UseBooster;
    record->settings = Views::Data::ViewSettings{
        Views::Data::EnumView::UseBooster, 20, {Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*window));
    AddImage(*Stretched(*window, "Shade"), "shade");
    GameObject* panel = Centered(*window, "Panel", {820, 640});
    AddImage(*panel, "panel");
    auto* refs = window->AddComponent<Refs::UseBoosterViewRefs>();
    refs->view = record;
    refs->infoText = AddText(*Centered(*panel, "Info", {720, 120}, {0, -220}), 40, Ink);
    // Source, booster and result stand in one row at x -240, 0 and 240. With widths of 160, 120
    // and 160 that leaves 100 between neighbours, so larger pictures need other offsets too.
    refs->sourceItemImage = AddImage(*Centered(*panel, "Source", {160, 160}, {-240, -20}), "white");
    refs->boosterImage = AddImage(*Centered(*panel, "Booster", {120, 120}, {0, -20}), "white");
    refs->resultItemImage = AddImage(*Centered(*panel, "Result", {160, 160}, {240, -20}), "white");
    GameObject* cancel = Centered(*panel, "Cancel", {300, 110}, {-170, 220});
    refs->cancelBtn = AddButton(*cancel, "button_blue", 40);
    Caption(*cancel)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "no";
    GameObject* yes = Centered(*panel, "Yes", {300, 110}, {170, 220});
    refs->yesBtn = AddButton(*yes, "button", 40);
    Caption(*yes)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "yes";
    return refs;
}

// The Midas hand's uses bar, moved onto the selected hand's cell.
Midas::ItemsUsagesViewRefs* BuildUsagesView(GameObject& canvas) {
    GameObject* root = Stretched(canvas, "ItemUsages");
    auto* refs = root->AddComponent<Midas::ItemsUsagesViewRefs>();
    GameObject* bar = Centered(*root, "Bar", {120, 18});
    // Only the bar is switched off, not the root that carries the refs. Since view and toMove are
    // the same object, showing the bar and moving it act on one widget.
    bar->SetActive(false);
    refs->view = bar;
    refs->toMove = bar;
    GameObject* back = Centered(*bar, "Back", {120, 18}, {0, 60});
    // Neither picture of the bar takes raycasts, so a tap on it reaches the cell it covers.
    AddImage(*back, "bar")->raycastTarget = false;
    platform::ui::Image* fill = AddImage(*Stretched(*back, "Fill"), "bar_fill");
    fill->raycastTarget = false;
    fill->type = platform::ui::ImageType::Filled;
    fill->fillMethod = platform::ui::FillMethod::Horizontal;
    refs->fillImage = fill;
    return refs;
}

// The panel that puts a Midas hand's use to the player, built closed.
Midas::UseMidasHandViewRefs* BuildUseMidasHandView(GameObject& canvas) {
    GameObject* root = Stretched(canvas, "UseMidasHand");
    auto* refs = root->AddComponent<Midas::UseMidasHandViewRefs>();
    GameObject* shade = Stretched(*root, "Shade", false);
    AddImage(*shade, "shade");
    // One object serves as the dimmed background and as the catcher of taps beside the panel. It
    // is created before the panel, so the panel is drawn over it.
    refs->shade = shade;
    refs->tapCatcher = shade;
    GameObject* panel = Centered(*root, "Panel", {820, 640});
    panel->SetActive(false);
    AddImage(*panel, "panel");
    refs->view = panel;
    refs->infoText = AddText(*Centered(*panel, "Info", {720, 120}, {0, -220}), 40, Ink);
    refs->sourceItemImage = AddImage(*Centered(*panel, "Source", {160, 160}, {0, -20}), "white");
    // Flush with the panel's corner: half of 820 is 410 and half of 640 is 320, and a button of 80
    // centred at 370 and -280 reaches exactly to 410 and -320.
    refs->closeBtn = AddButton(*Centered(*panel, "Close", {80, 80}, {370, -280}), "button_blue", 40);
    GameObject* cancel = Centered(*panel, "Cancel", {300, 110}, {-170, 220});
    refs->cancelBtn = AddButton(*cancel, "button_blue", 40);
    Caption(*cancel)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "no";
    GameObject* yes = Centered(*panel, "Yes", {300, 110}, {170, 220});
    refs->yesBtn = AddButton(*yes, "button", 40);
    Caption(*yes)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "yes";
    return refs;
}

} // namespace

void BuildSpecialItems(platform::Scene& scene) {
    GameObject* root = scene.Find("Items");
    auto* items = root ? root->GetComponent<Logic::ItemsFeature>() : nullptr;
    // Without the Items object or its facade nothing is built and the scene stays as it was.
    if (!items)
        return;
    // What is stored is a recipe for the face: the callback lays out the object it is handed,
    // centred and 70 by 70, and captures nothing, so it can outlive this call.
    items->settings.amuletFace = {"AmuletFace", true, [](GameObject& face) {
                                      platform::Transform& t = face.GetTransform();
                                      t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
                                      t.localPosition = {0, 0};
                                      t.size = {70, 70};
                                      AddImage(face, "amulet_face")->raycastTarget = false;
                                  }};
    for (Refs::CellRefs* cell : BoardCells(scene))
        AddGnomeTimer(*cell);
    items->useBoosterView = BuildBoosterWindow(Views::PopupsCanvas(scene));

    root->AddComponent<Logic::AmuletLogic>();
    root->AddComponent<Logic::BoosterLogic>();
    root->AddComponent<Logic::ClockLogic>();
    root->AddComponent<Logic::GnomesLogic>();
    root->AddComponent<Logic::ArrowsOnJuiceLogic>();
    root->AddComponent<Logic::ArrowsOnMortarsLogic>();
    Mortar::BuildMortar(scene);
    root->AddComponent<Mandrake::MandrakeLogic>();
    // The usages view is assigned once the component exists, so MidasLogic can't rely on it while
    // it is being added. The same goes for the hand panel, stored on the facade in the next step.
    root->AddComponent<Midas::MidasLogic>()->itemUsagesView = BuildUsagesView(Views::PopupsCanvas(scene));
    items->useMidasHandView = BuildUseMidasHandView(Views::PopupsCanvas(scene));
    root->AddComponent<Midas::KombuchaLogic>();
    Metal::BuildMetal(scene);
}

} // namespace Items
