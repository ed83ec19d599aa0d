/*
 * Builds the connectivity objects by code: a root object with the facade and its logic, then the
 * pop-up and the connecting indicator on the shared pop-ups canvas. Each build function returns a
 * record of references, and the last step hands both records to the facade, through which the
 * logic reaches the widgets.
 */
#include "core/connectivity/InternetConnectionBuilder.h"

#include "core/connectivity/ConnectingViewRefs.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/connectivity/InternetConnectionLogic.h"
#include "core/connectivity/NoInternetConnectionViewRefs.h"

#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"
#include "views/components/SpriteTapCatcher.h"

#include "core/localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "views/ViewSoundsComponent.h"

namespace InternetConnection {

using namespace Views::ScreenWidgets;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// The text component is added before the one that carries the localization key, on the same
// object.
void AddLocalizedText(platform::GameObject& object, const char* key, float fontSize) {
    AddText(object, fontSize, Ink);
    object.AddComponent<Localization::LocalizedText>()->key = key;
}

NoInternetConnectionViewRefs* BuildPopup(platform::GameObject& canvas) {
    platform::GameObject* popup = Stretched(canvas, "NoInternetConnection", false);
    auto* refs = popup->AddComponent<NoInternetConnectionViewRefs>();
    // The logic shows and hides the pop-up through the panels in this list, so a panel left out of
    // it would not follow.
    refs->views.emplace_back(AddFadingPanel(*popup));
    popup->AddComponent<Audio::ViewSoundsComponent>();
    platform::GameObject* shade = Stretched(*popup, "Shade");
    AddImage(*shade, "shade");
    // The catcher sits on the shade, a sibling created before the window, and the logic closes the
    // pop-up on its click as it does on the close button's.
    refs->tapCatcher = shade->AddComponent<Common::SpriteTapCatcher>();
    platform::GameObject* window = Centered(*popup, "Window", {820, 520});
    AddImage(*window, "panel");
    AddLocalizedText(*Centered(*window, "Title", {720, 90}, {0, -180}), "no_internet_connection_title", 56);
    AddLocalizedText(*Centered(*window, "Message", {720, 240}, {0, 20}), "no_internet_connection", 42);
    refs->closeBtn = AddButton(*Centered(*window, "Close", {96, 96}, {370, -220}), "close");
    return refs;
}

ConnectingViewRefs* BuildConnecting(platform::GameObject& canvas) {
    platform::GameObject* connecting = Centered(canvas, "Connecting", {520, 120}, {0, 700});
    connecting->SetActive(false);
    auto* record = connecting->AddComponent<Views::ViewRefs>();
    Views::View* panel = AddFadingPanel(*connecting);
    // The indicator rests near the top of the screen, not at its parent's centre.
    panel->dontSetZeroPos = true;
    record->views.emplace_back(panel);
    AddImage(*connecting, "panel");
    AddLocalizedText(*Stretched(*connecting, "Label"), "connecting", 44);
    auto* refs = connecting->AddComponent<ConnectingViewRefs>();
    refs->view = record;
    return refs;
}

} // namespace

void BuildInternetConnection(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("InternetConnection");
    auto* feature = object->AddComponent<InternetConnectionFeature>();
    object->AddComponent<Logic::InternetConnectionLogic>();

    platform::GameObject& canvas = Views::PopupsCanvas(scene);
    // The references are set after the logic component is added. If its OnAwake has run by then,
    // the logic connects the pop-up's buttons the first time it asks for the pop-up.
    feature->view = BuildPopup(canvas);
    feature->connectingRefs = BuildConnecting(canvas);
}

} // namespace InternetConnection
