/*
 * Gives the scene one root object that carries the remote configuration's facade and the logics
 * beside it, plus a popup screen for the forced update. BuildRemoteConfig reads the packaged
 * settings into the facade, has the screen built on the popups' canvas and stores the screen's
 * refs in the facade before it adds the logics. Nothing is fetched here: the fetch starts later,
 * from an update of FirebaseSpecialOffersLogic.
 */
#include "services/remote-config/RemoteConfigBuilder.h"

#include "services/remote-config/FirebaseLogics.h"
#include "services/remote-config/FirebaseManagerFeature.h"
#include "services/remote-config/FirebaseSpecialOffersLogic.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewSoundsComponent.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/ui/Text.h"

namespace RemoteConfig {

using namespace ::Views::ScreenWidgets;
using ::Views::Data::EnumView;
using ::Views::Data::EnumViewProperty;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Above every other screen: an outdated version is not played.
constexpr float ForceUpdatePriority = 95;

// A null text is passed over, so callers hand in the results of AddText and Caption unchecked.
// What is stored is the localization key, not a translated string.
void Localized(platform::ui::Text* text, const char* key) {
    if (text)
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
}

// Nothing is added to the record's closeBtns and the shade is a plain picture without a button, so
// the screen's one control is the update button, handed out as refs->btn. The window's offsets
// count from its centre with y growing downwards: the title sits at -260, the button at 240.
ForceUpdateViewRefs* BuildForceUpdateScreen(platform::Scene& scene) {
    platform::GameObject& canvas = ::Views::PopupsCanvas(scene);
    platform::GameObject* object = Stretched(canvas, "ForceUpdate", false);
    auto* record = object->AddComponent<::Views::ViewRefs>();
    record->type = EnumView::ForceUpdate;
    record->settings =
        ::Views::Data::ViewSettings{EnumView::ForceUpdate, ForceUpdatePriority, {EnumViewProperty::HidesField}};
    record->views.emplace_back(AddFadingPanel(*object));
    object->AddComponent<Audio::ViewSoundsComponent>();
    AddImage(*Stretched(*object, "Shade"), "shade");
    platform::GameObject* window = Centered(*object, "Window", {900, 760});
    AddImage(*window, "panel");
    Localized(AddText(*Centered(*window, "Title", {800, 110}, {0, -260}), 56, Ink), "force_update_title");
    Localized(AddText(*Centered(*window, "Text", {780, 300}, {0, -40}), 40, Ink), "force_update_text");
    platform::GameObject* update = Centered(*window, "Update", {420, 130}, {0, 240});
    auto* button = AddButton(*update, "button", 46);
    Localized(Caption(*update), "force_update_button");
    auto* refs = object->AddComponent<ForceUpdateViewRefs>();
    refs->view = record;
    refs->btn = button;
    return refs;
}

} // namespace

void BuildRemoteConfig(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("FirebaseManager");
    auto* remote = object->AddComponent<FirebaseManagerFeature>();
    remote->settings = platform::json::ReadPackagedSettings<FirebaseManagerSettings>(scene.GetEngine().Packaged(),
                                                                                     FirebaseManagerSettings::Path);
    remote->forceUpdateView = BuildForceUpdateScreen(scene);
    object->AddComponent<FirebaseManagerBaseLogic>();
    object->AddComponent<FirebaseSpecialOffersLogic>();
    object->AddComponent<FirebaseAdsLogic>();
    object->AddComponent<FirebaseForceUpdateLogic>();
    object->AddComponent<FirebaseGroupsLogic>();
}

} // namespace RemoteConfig
