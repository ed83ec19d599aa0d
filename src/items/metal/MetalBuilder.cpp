/*
 * Assembles the widget trees for the generator's bubble and its confirmation question, then hands
 * them to the logic component on the board root. In both trees the refs component sits on an outer
 * root, while the part that is shown and hidden is a child stored as `view`, so toggling a view
 * leaves the component's own object alone. Prices are left blank here and written later by
 * MetalLogic.
 */
#include "items/metal/MetalBuilder.h"

#include "items/metal/MetalFeature.h"

#include "items/metal/MetalLogic.h"
#include "items/metal/MetalViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace Items::Metal {

using namespace Views::ScreenWidgets;
using platform::GameObject;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

RestoreMetalViewRefs* BuildBubble(GameObject& canvas) {
    GameObject* root = Stretched(canvas, "RestoreMetal");
    auto* refs = root->AddComponent<RestoreMetalViewRefs>();
    GameObject* bubble = Centered(*root, "Bubble", {420, 240});
    // Starts hidden, because MetalLogic moves the bubble onto a cell only when it finds it
    // inactive.
    bubble->SetActive(false);
    AddImage(*bubble, "panel");
    // Both refs name the same object, so hiding or moving it carries the two buttons along.
    refs->view = bubble;
    refs->toMove = bubble;
    GameObject* restore = Centered(*bubble, "Restore", {380, 90}, {0, -55});
    refs->restoreBtn = AddButton(*restore, "button");
    refs->restoreCostText = AddText(*Stretched(*restore, "Cost"), 30, Ink);
    GameObject* sell = Centered(*bubble, "Sell", {380, 90}, {0, 55});
    refs->sellBtn = AddButton(*sell, "button_blue");
    refs->sellCoinsText = AddText(*Stretched(*sell, "Coins"), 30, Ink);
    return refs;
}

MetalConfirmationViewRefs* BuildQuestion(GameObject& canvas) {
    GameObject* root = Stretched(canvas, "MetalConfirmation");
    auto* refs = root->AddComponent<MetalConfirmationViewRefs>();
    GameObject* window = Stretched(*root, "Window", false);
    refs->view = window;
    AddImage(*Stretched(*window, "Shade"), "shade");
    GameObject* panel = Centered(*window, "Panel", {820, 520});
    AddImage(*panel, "panel");
    // The two texts share one rectangle, so just one may be active at a time; which one it is also
    // tells the yes button what was asked.
    refs->sellForText = AddText(*Centered(*panel, "SellFor", {720, 200}, {0, -90}), 40, Ink);
    refs->restoreForText = AddText(*Centered(*panel, "RestoreFor", {720, 200}, {0, -90}), 40, Ink);
    GameObject* no = Centered(*panel, "No", {300, 110}, {-170, 160});
    refs->noBtn = AddButton(*no, "button_blue", 40);
    // Yes and no are fixed words, so a localization key is enough; the other texts carry amounts
    // and are formatted by the logic.
    Caption(*no)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "no";
    GameObject* yes = Centered(*panel, "Yes", {300, 110}, {170, 160});
    refs->yesBtn = AddButton(*yes, "button", 40);
    Caption(*yes)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "yes";
    return refs;
}

} // namespace

// Does nothing when the scene has no "Items" object. MetalLogic::OnAwake attaches click handlers
// only to views that are already set, so both refs must be assigned before it runs.
void BuildMetal(platform::Scene& scene) {
    GameObject* root = scene.Find("Items");
    if (!root)
        return;
    GameObject& canvas = Views::PopupsCanvas(scene);
    root->AddComponent<MetalFeature>();
    auto* logic = root->AddComponent<MetalLogic>();
    logic->restoreMetalView = BuildBubble(canvas);
    logic->metalConfirmationView = BuildQuestion(canvas);
}

} // namespace Items::Metal
