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
    record->views.emplace_back(AddFadingPanel(*screen));
    AddImage(*Stretched(*screen, "Shade"), "shade");
    platform::GameObject* window = Centered(*screen, "Window", {900, 1100});
    AddImage(*window, "panel");
    platform::ui::Text* text = AddText(*Centered(*window, "Text", {800, 600}, {0, -150}), 46, Ink);

    platform::GameObject* terms = Centered(*window, "Terms", {360, 110}, {-200, 250});
    platform::GameObject* privacy = Centered(*window, "Privacy", {360, 110}, {200, 250});
    platform::GameObject* accept = Centered(*window, "Accept", {520, 130}, {0, 420});

    auto* controller = root->AddComponent<GDPRWindowController>();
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
