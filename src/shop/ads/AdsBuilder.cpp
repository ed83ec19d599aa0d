#include "shop/ads/AdsBuilder.h"

#include "shop/ads/AdStandInLogic.h"
#include "shop/ads/AdWindowsRefs.h"
#include "shop/ads/AdsFeature.h"
#include "shop/ads/InterstitialShowLogic.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <string>

namespace Ads {

namespace {

// Gives usable settings in every case: a missing or unreadable file is logged as an error and
// leaves the defaults of AdsSettings, so the game still starts.
Settings::AdsSettings ReadAdsSettings(const platform::PackagedData& package) {
    Settings::AdsSettings settings;
    std::string text;
    std::string error;
    if (!package.ReadText(AdsSettingsPath, text))
        platform::Log::Error(std::string("Settings \"") + AdsSettingsPath +
                             "\" are missing; the built-in values are used");
    else if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(std::string("Settings \"") + AdsSettingsPath + "\" are unreadable (" + error +
                             "); the built-in values are used");
        // A failed parse may have filled some fields already; the reset keeps file values and
        // defaults from mixing.
        settings = {};
    }
    // The account key is given to an installed game from outside; whatever the file holds is not used.
    const char* key = std::getenv(SdkKeyVariable);
    // getenv gives null for an unset variable, and a string must not be built from null. The key
    // is then empty, which AdsInitLogic reports with a warning when it starts the service.
    settings.sdkKey = key ? key : "";
    return settings;
}

using namespace ::Views::ScreenWidgets;
using ViewId = ::Views::Data::EnumView;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color White{1, 1, 1, 1};

// With a key the text gets a LocalizedText; without one, as for the amount and the timer, nothing
// ties it to a translation and code can set it freely.
platform::ui::Text* Label(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                          platform::Vector2 offset, float fontSize, const std::string& key = {}) {
    platform::GameObject* object = Centered(parent, name, size, offset);
    platform::ui::Text* text = AddText(*object, fontSize, Ink);
    if (!key.empty())
        object->AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// One window of the automatic interstitial: shade, panel, title, the reward's amount and its three icons.
platform::GameObject* AdWindow(platform::Scene& scene, const char* name, ViewId id, const char* titleKey,
                               Views::AdRefsBase& refs) {
    platform::GameObject* window = Stretched(::Views::PopupsCanvas(scene), name, false);
    auto* record = window->AddComponent<::Views::ViewRefs>();
    record->type = id;
    record->settings = ::Views::Data::ViewSettings{id, 60, {::Views::Data::EnumViewProperty::HidesField}};
    record->views.emplace_back(AddFadingPanel(*window));
    AddImage(*Stretched(*window, "Shade"), "shade");
    platform::GameObject* panel = Centered(*window, "Panel", {820, 640});
    AddImage(*panel, "panel");
    Label(*panel, "Title", {740, 120}, {0, -220}, 50, titleKey);
    refs.amount = Label(*panel, "Amount", {300, 110}, {60, -40}, 64);
    // All three icons share one spot beside the amount, so they start hidden and no more than one
    // should be switched on at a time.
    const auto icon = [&](const char* iconName, const char* sprite) {
        platform::GameObject* object = Centered(*panel, iconName, {110, 110}, {-120, -40});
        AddImage(*object, sprite);
        object->SetActive(false);
        return object;
    };
    refs.coinIcon = icon("Coin", "coin");
    refs.emeraldIcon = icon("Emerald", "gem");
    refs.energyIcon = icon("Energy", "energy");
    return panel;
}

// Both refs components sit on a separate root, "AdWindows", while the windows themselves are built
// under the pop-ups canvas. Hiding a window therefore leaves its refs untouched. The show logic
// goes on the same object as the facade.
void BuildAutomaticInterstitial(platform::Scene& scene, platform::GameObject& root) {
    auto* logic = root.AddComponent<Logic::InterstitialShowLogic>();
    platform::GameObject* holder = scene.CreateRoot("AdWindows");
    auto* warning = holder->AddComponent<Views::AdWarningRefs>();
    platform::GameObject* warningPanel = AdWindow(scene, "AdWarning", ViewId::AdWarning, "ad_warning_title", *warning);
    warning->timer = Label(*warningPanel, "Timer", {200, 120}, {0, 150}, 80);
    auto* collect = holder->AddComponent<Views::AdCollectRefs>();
    platform::GameObject* collectPanel = AdWindow(scene, "AdCollect", ViewId::AdCollect, "ad_collect_title", *collect);
    platform::GameObject* collectButton = Centered(*collectPanel, "Collect", {360, 110}, {0, 190});
    collect->collectButton = AddButton(*collectButton, "button_blue", 44);
    Caption(*collectButton)->color = White;
    Caption(*collectButton)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "ok";
    platform::GameObject* close = Centered(*collectPanel, "Close", {96, 96}, {350, -270});
    collect->closeButton = AddButton(*close, "close");
    logic->warningRefs = warning;
    logic->collectRefs = collect;
}

} // namespace

void BuildAds(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("Ads");
    AdsFeature* ads = AddAds(*root);
    // Has to be in place before the facade starts, because its start leads to AdsInitLogic reading
    // the account key from these settings.
    ads->settings = ReadAdsSettings(scene.GetEngine().Packaged());
    // These are copies: the facade's own fields can be replaced later while the settings keep what
    // the file gave.
    ads->firstInterstitialShowDelay = ads->settings.firstInterstitialShowDelay;
    ads->secondInterstitialShowDelay = ads->settings.secondInterstitialShowDelay;
    ads->firstPlayDayToShowInterstitial = ads->settings.firstPlayDayToShowInterstitial;
    // Turning the list into a set drops repeated regions. Unlike SetInterstitialRegions, this
    // raises no event.
    ads->InterstitialsRegions = {ads->settings.interstitialRegions.begin(), ads->settings.interstitialRegions.end()};
    // The game's own run: the stand-in advert stays until the player closes it.
    platform::LocalAdOptions options;
    options.closedByPlayer = true;
    options.closeAfterSeconds = 5;
    // The service must be chosen before the logics wake: AdsInitLogic adds its listener to the
    // service that is current then, and one made later would not have it.
    auto* service = ads->MakeLocalService(options);
    Logic::AdStandInLogic* standIn = Logic::BuildAdStandIn(*scene.CreateRoot("AdStandIn"), *service);
    Logic::BuildAdBanner(*scene.CreateRoot("AdBanner"), *standIn);
    BuildAutomaticInterstitial(scene, *root);
}

} // namespace Ads
