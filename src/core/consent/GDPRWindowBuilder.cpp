/*
 * Builds the consent window from nothing: a root object with its own canvas, one fading screen
 * panel, and the window with its texts and buttons. The parts are then handed to a
 * GDPRWindowController on the root. That controller has no texts, links or actions yet: the caller
 * must give them with Initialize before the framework wakes it, or its panels are not shown.
 */
#include "core/consent/GDPRWindowBuilder.h"

#include "core/consent/GDPRWindowController.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace Consent {

using namespace Views::ScreenWidgets;

namespace {

constexpr const char* RootName = "GdprWindow";
// Above the loading screen, which covers every screen of the game.
constexpr int SortingOrder = 1100;
constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

} // namespace

GDPRWindowController* BuildGdprWindow(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot(RootName);
    root->AddComponent<platform::ui::Canvas>()->sortingOrder = SortingOrder;
    root->AddComponent<platform::ui::CanvasScaler>();

    platform::GameObject* screen = Stretched(*root, "Screen", false);
    auto* record = screen->AddComponent<Views::ViewRefs>();
    record->type = Views::Data::EnumView::Gdpr;
    // The one panel recorded here covers the whole window, so its fade is the one the controller
    // waits for before it destroys the object.
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    // The header on top, the consent text under it, the two link buttons and accept at the foot: the panel
    // is sized to what it holds, with no empty band.
    platform::GameObject* window = Centered(*screen, "Window", {900, 980});
    AddImage(*window, "panel");
    platform::ui::Text* header = AddText(*Centered(*window, "Header", {800, 110}, {0, -400}), 64, Ink);
    platform::ui::Text* text = AddText(*Centered(*window, "Text", {800, 440}, {0, -100}), 46, Ink);

    // Offsets count from the window's centre, with y growing downwards. Two buttons 380 wide at
    // -205 and 205 span -395 to -15 and 15 to 395, which leaves a gap of 30 and stays inside the
    // 900 wide window.
    platform::GameObject* terms = Centered(*window, "Terms", {380, 110}, {-205, 210});
    platform::GameObject* privacy = Centered(*window, "Privacy", {380, 110}, {205, 210});
    platform::GameObject* accept = Centered(*window, "Accept", {520, 130}, {0, 370});

    // The controller sits on the root because it destroys its own object on closing: the canvas
    // and everything under it go too.
    auto* controller = root->AddComponent<GDPRWindowController>();
    controller->headerLabel = header;
    controller->gdprMainLabel = text;
    controller->termsLinkButton = AddButton(*terms, "button_blue", 40);
    controller->privacyLinkButton = AddButton(*privacy, "button_blue", 40);
    controller->acceptLinkButton = AddButton(*accept, "button", 50);
    controller->termsLabel = Caption(*terms);
    controller->privacyLabel = Caption(*privacy);
    controller->acceptLabel = Caption(*accept);
    controller->view = record;
    return controller;
}

} // namespace Consent
