/*
 * Assembles the mortar's interface from code and hands the logic the references it needs.
 * BuildMortar runs once for a scene and makes the shared question and the logic component, while
 * the two cell builders are called later by that logic with the canvas stored here. Each builder
 * returns a refs component sitting on a stretched root; the logic shows, hides and moves the
 * object in its view field, never the root itself.
 */
#include "items/mortar/MortarBuilder.h"

#include "items/mortar/MortarLogic.h"
#include "items/mortar/MortarViewRefs.h"

#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Items::Mortar {

using namespace Views::ScreenWidgets;
using platform::GameObject;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// The caption gets its text through a localization key instead of a fixed string; a button without
// a caption is left as it is.
void Label(GameObject& button, const char* key) {
    if (platform::ui::Text* caption = Caption(button))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
}

} // namespace

CellRecipeInfoRefs* BuildCellRecipeInfo(GameObject& canvas, Refs::CellRefs& cell) {
    GameObject* root = Stretched(canvas, "RecipeInfo");
    // Part of the board: every window, the wait's pop-up its Finish opens among them, lies over it.
    root->SetAsFirstSibling();
    auto* refs = root->AddComponent<CellRecipeInfoRefs>();
    refs->cell = &cell;
    // Moved onto the cell; the panel stands above it and leaves the cell free for taps.
    GameObject* bubble = Centered(*root, "Bubble", {340, 170});
    bubble->SetActive(false);
    refs->view = bubble;
    // The same object is shown and moved, so the panel and its buttons follow the cell together.
    refs->toMove = bubble;
    // Offsets grow downwards here: the negative y lifts the panel, whose lower edge lies at -165 +
    // 85 = -80 from the bubble's centre.
    GameObject* panel = Centered(*bubble, "Panel", {340, 170}, {0, -165});
    AddImage(*panel, "panel");
    refs->itemImage = AddImage(*Centered(*panel, "Result", {64, 64}, {-120, -40}), "white");
    GameObject* time = Centered(*panel, "TimeLeft", {210, 64}, {40, -40});
    AddText(*time, 30, Ink);
    refs->timeLeftText = time->AddComponent<Common::TimeText>();
    GameObject* complete = Centered(*panel, "Complete", {190, 64}, {-65, 40});
    refs->completeBtn = AddButton(*complete, "button", 26);
    Label(*complete, "mortar_complete");
    GameObject* discard = Centered(*panel, "Discard", {120, 64}, {100, 40});
    refs->discardBtn = AddButton(*discard, "button_blue", 26);
    Label(*discard, "mortar_discard");
    return refs;
}

// The bar's stages: after n of the mortar's recipes it is n / maximum full.
CellRecipesStagesRefs* BuildCellRecipesStages(GameObject& canvas, Refs::CellRefs& cell, int32_t maxRecipesCookedCount) {
    GameObject* root = Stretched(canvas, "RecipesStages");
    // Placed behind the canvas's other children, as the bubble is, so that windows cover it.
    root->SetAsFirstSibling();
    auto* refs = root->AddComponent<CellRecipesStagesRefs>();
    refs->cell = &cell;
    // Moved onto the cell; the bar lies along the cell's lower edge.
    GameObject* holder = Centered(*root, "Stages", {120, 120});
    holder->SetActive(false);
    refs->view = holder;
    GameObject* back = Centered(*holder, "Bar", {116, 18}, {0, 66});
    AddImage(*back, "bar");
    platform::ui::Image* fill = AddImage(*Stretched(*back, "Fill"), "bar_fill");
    fill->type = platform::ui::ImageType::Filled;
    fill->fillMethod = platform::ui::FillMethod::Horizontal;
    // The fill is decoration and takes no pointer hits.
    fill->raycastTarget = false;
    refs->fillImage = fill;
    // A maximum of 4 gives 0, 0.25, 0.5 and 0.75. A full bar has no entry, since the mortar leaves
    // the board with its last recipe. A maximum of 0 leaves the list empty and divides nothing.
    for (int32_t count = 0; count < maxRecipesCookedCount; ++count)
        refs->fillAmountStages.push_back(static_cast<float>(count) / static_cast<float>(maxRecipesCookedCount));
    return refs;
}

namespace {

// One question serves every mortar; which one it is about is written into its refs when it opens.
DiscardRecipeViewRefs* BuildQuestion(GameObject& canvas) {
    GameObject* root = Stretched(canvas, "DiscardRecipe");
    auto* refs = root->AddComponent<DiscardRecipeViewRefs>();
    GameObject* window = Stretched(*root, "Window", false);
    refs->view = window;
    // Made before the panel, so it is drawn behind it.
    AddImage(*Stretched(*window, "Shade"), "shade");
    GameObject* panel = Centered(*window, "Panel", {820, 520});
    AddImage(*panel, "panel");
    AddText(*Centered(*panel, "Question", {720, 200}, {0, -90}), 40, Ink)
        ->GetGameObject()
        .AddComponent<Localization::LocalizedText>()
        ->key = "sure_discard_recipe";
    GameObject* cancel = Centered(*panel, "Cancel", {300, 110}, {-170, 160});
    refs->cancelBtn = AddButton(*cancel, "button_blue", 40);
    Label(*cancel, "cancel");
    GameObject* discard = Centered(*panel, "Discard", {300, 110}, {170, 160});
    refs->discardBtn = AddButton(*discard, "button", 40);
    Label(*discard, "mortar_discard");
    return refs;
}

} // namespace

void BuildMortar(platform::Scene& scene) {
    // Without the board's root object there is nothing to attach to, and neither question nor
    // logic is made.
    GameObject* root = scene.Find("Items");
    if (!root)
        return;
    GameObject& canvas = Views::PopupsCanvas(scene);
    auto* logic = root->AddComponent<MortarLogic>();
    // Kept for the bubbles and bars that the logic builds on demand.
    logic->cellViewsCanvas = &canvas;
    logic->discardRecipeView = BuildQuestion(canvas);
}

} // namespace Items::Mortar
