/*
 * Puts together the rate-us prompt as two root objects: a canvas with the visible window, and a
 * logic object with the feature and its three logics. RateUsRefs, a component on the canvas, is
 * the link between them: the builder fills it with the views, buttons and faces, and the logics
 * reach the widgets only through it. Captions are set by localization key, not by literal text.
 */
#include "services/rate-us/RateUsBuilder.h"

#include "services/rate-us/RateUsFeature.h"
#include "services/rate-us/RateUsLogics.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/View.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace RateUs {

using namespace ::Views::ScreenWidgets;

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Over the board and its pop-ups, under the save conflict and the forced update.
constexpr int RateUsSortingOrder = 60;

void Text(platform::GameObject& parent, const char* name, platform::Vector2 size, platform::Vector2 offset,
          float fontSize, const char* key) {
    AddText(*Centered(parent, name, size, offset), fontSize, Ink)
        ->GetGameObject()
        .AddComponent<Localization::LocalizedText>()
        ->key = key;
}

// The size is the same for each button of the prompt, and the key goes on the caption's own
// object, not on the button's.
Common::MyButton* Button(platform::GameObject& parent, const char* name, platform::Vector2 offset, const char* sprite,
                         const char* key) {
    platform::GameObject* object = Centered(parent, name, {340, 120}, offset);
    Common::MyButton* button = AddButton(*object, sprite, 42);
    Caption(*object)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return button;
}

RateUsRefs* BuildPrompt(platform::Scene& scene) {
    platform::GameObject* canvas = scene.CreateRoot("RateUsCanvas");
    canvas->AddComponent<platform::ui::Canvas>()->sortingOrder = RateUsSortingOrder;
    canvas->AddComponent<platform::ui::CanvasScaler>();
    auto* refs = canvas->AddComponent<RateUsRefs>();
    platform::GameObject* shade = Stretched(*canvas, "Shade", false);
    AddImage(*shade, "shade");
    refs->shade = AddFadingPanel(*shade);
    platform::GameObject* window = Centered(*canvas, "RateUs", {860, 760});
    // The window starts inactive; RateUsLogic brings it up through refs->view once the feature's
    // isActive is set.
    window->SetActive(false);
    AddImage(*window, "panel");
    refs->view = AddFadingPanel(*window);
    platform::GameObject* close = Centered(*window, "Close", {100, 100}, {360, -310});
    refs->closeBtn = AddButton(*close, "close");

    // Both faces fill the same window, so just one of them should be active at a time; RateUsLogic
    // switches between them.
    platform::GameObject* question = Stretched(*window, "HavingFun");
    Text(*question, "Title", {760, 200}, {0, -150}, 52, "rate_us_having_fun");
    // The two buttons are 340 wide with centres at 190 and -190, so 380 apart, which leaves a gap
    // of 40 between them.
    refs->rateBtn = Button(*question, "Rate", {190, 180}, "button", "rate_us_rate");
    refs->noBtn = Button(*question, "No", {-190, 180}, "button_blue", "rate_us_no");
    refs->havingFunTextObj = question;

    platform::GameObject* thoughts = Stretched(*window, "ShareThoughts", false);
    Text(*thoughts, "Title", {760, 260}, {0, -130}, 44, "rate_us_share_thoughts");
    refs->sendMessageBtn = Button(*thoughts, "SendMessage", {0, 180}, "button", "rate_us_send_message");
    refs->shareThoughtsObj = thoughts;
    return refs;
}

} // namespace

void BuildRateUs(platform::Scene& scene) {
    platform::GameObject* object = scene.CreateRoot("RateUs");
    auto* feature = object->AddComponent<RateUsFeature>();
    feature->settings =
        platform::json::ReadPackagedSettings<RateUsSettings>(scene.GetEngine().Packaged(), RateUsSettings::Path);
    // Settings and refs are filled in before the logics are added: RateUsLogic takes its buttons
    // from refs on awake and attaches nothing without them, and on start it builds the store
    // address from the settings.
    feature->refs = BuildPrompt(scene);
    object->AddComponent<RateUsSaveAndLoadDataLogic>();
    object->AddComponent<RateUsLogic>();
    object->AddComponent<RateUsTryShowLogic>();
}

} // namespace RateUs
