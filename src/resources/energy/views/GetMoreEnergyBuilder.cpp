/*
 * Builds the window's object tree in code and hands its pieces to two logics through refs
 * components. BuildGetMoreEnergy looks up the energy meter, makes the screen record, the window
 * and its tiles, turns the energy counter into a button, and adds the logics last. Offsets run
 * from the parent's centre with y growing downwards, so the title has a negative y. Parts that
 * depend on the player's state (the cooldown, the special offer, the subscription) start inactive.
 */
#include "resources/energy/views/GetMoreEnergyBuilder.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/EnergyViewRefs.h"
#include "resources/energy/GetMoreEnergyViewLogic.h"
#include "resources/energy/SpecialOfferAtGetMoreEnergyViewLogic.h"
#include "wallet/energy/views/GetMoreEnergyOfferRefs.h"
#include "resources/energy/views/GetMoreEnergyViewRefs.h"
#include "resources/energy/views/SpecialOfferHolderRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Energy::Views {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// Stores only the key; the shown words are left to the LocalizedText component. A null text is
// skipped.
void Localized(platform::ui::Text* text, const std::string& key) {
    if (text)
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
}

// A tile: its picture of energy, the amount, a caption and its button.
GetMoreEnergyOfferRefs* Tile(GameObject& window, const std::string& name, platform::Vector2 offset,
                             const std::string& captionKey) {
    // The tile spans -260 to 260 in height. The amount takes 10 to 80, which leaves room for the
    // button the caller adds: 110 high at y 180, so from 125 to 235.
    GameObject* tile = Centered(window, name, {380, 520}, offset);
    AddImage(*tile, "panel_small");
    auto* refs = tile->AddComponent<GetMoreEnergyOfferRefs>();
    Localized(AddText(*Centered(*tile, "Caption", {340, 60}, {0, -210}), 38, Ink), captionKey);
    GameObject* icon = Centered(*tile, "Icon", {150, 150}, {0, -80});
    AddImage(*icon, "energy")->raycastTarget = false;
    refs->collectableSpawnZone = icon;
    refs->amountText = AddText(*Centered(*tile, "Amount", {300, 70}, {0, 45}), 56, Ink);
    return refs;
}

// The running special offer of this window, between the lottery tile and the two energy tiles; hidden until
// an offer takes it.
SpecialOfferHolderRefs* Holder(GameObject& window) {
    // With a height of 170 at y -125 the holder spans -210 to -40, just 10 units above the energy
    // tiles, whose top edge is at 230 - 260 = -30.
    GameObject* object = Centered(window, "SpecialOffer", {780, 170}, {0, -125});
    AddImage(*object, "panel_small");
    auto* holder = object->AddComponent<SpecialOfferHolderRefs>();
    GameObject* icon = Centered(*object, "Icon", {120, 120}, {-300, 0});
    AddImage(*icon, "energy")->raycastTarget = false;
    holder->spawnZone = icon;
    holder->amountText = AddText(*Centered(*object, "Amount", {220, 70}, {-120, -25}), 52, Ink);
    GameObject* timer = Centered(*object, "TimeLeft", {260, 50}, {-100, 45});
    AddText(*timer, 32, Ink)->raycastTarget = false;
    holder->timeLeftText = timer->AddComponent<Common::TimeText>();
    GameObject* buy = Centered(*object, "Buy", {260, 100}, {230, 10});
    holder->buyBtn = AddButton(*buy, "button", 40);
    holder->costText = Caption(*buy);
    // The full price, crossed out, above the price asked.
    GameObject* full = Centered(*object, "FullCost", {260, 40}, {230, -62});
    holder->fullCostText = AddText(*full, 28, {0.55f, 0.2f, 0.15f, 1});
    holder->fullCostText->raycastTarget = false;
    // A child of the full price's object, so Draw hides the line together with the text. Its width
    // is fixed at 140 and does not follow the length of the price.
    AddImage(*Centered(*full, "Strike", {140, 4}, {0, 0}), "white", {0.55f, 0.2f, 0.15f, 1})->raycastTarget = false;
    // The special offer's logic switches it on from OnUpdate, not at the moment an offer arrives.
    object->SetActive(false);
    return holder;
}

} // namespace

void BuildGetMoreEnergy(platform::Scene& scene) {
    GameObject* root = scene.Find("Resources");
    auto* energy = root ? root->GetComponent<EnergyFeature>() : nullptr;
    // A found meter also proves that root is not null, so root is used further down without a
    // check. Nothing has been created yet at this return.
    if (!energy) {
        platform::Log::Error("The get-more-energy window found no energy meter");
        return;
    }
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "GetMoreEnergy", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    // The same value goes into the record and its settings; the special offer's logic uses it with
    // IViews to notice the window opening and to close it.
    record->type = ::Views::Data::EnumView::GetMoreEnergy;
    record->settings = ::Views::Data::ViewSettings{
        ::Views::Data::EnumView::GetMoreEnergy, 30, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    GameObject* shade = Stretched(*screen, "Shade");
    AddImage(*shade, "shade");
    // The shade fills the screen around the window, so a tap beside the window closes it too.
    record->closeBtns.emplace_back(shade->AddComponent<platform::ui::Button>());
    // Tall enough for the subscription's button under the two energy tiles, clear of their buttons.
    GameObject* window = Centered(*screen, "Window", {900, 1300});
    AddImage(*window, "panel");
    Localized(AddText(*Centered(*window, "Title", {760, 80}, {0, -580}), 54, Ink), "get_more_energy_title");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {400, -600}), "close"));

    // On an object that is always active: the logic draws the tiles and hears their buttons.
    auto* refs = canvas.CreateChild("GetMoreEnergyRefs")->AddComponent<GetMoreEnergyViewRefs>();
    refs->view = record;

    GetMoreEnergyOfferRefs* forAd = Tile(*window, "ForAd", {-200, 230}, "energy_for_ad");
    GameObject& adTile = forAd->GetGameObject();
    GameObject* watch = Centered(adTile, "Get", {320, 110}, {0, 180});
    forAd->getBtn = AddButton(*watch, "button_blue", 40);
    Localized(Caption(*watch), "energy_watch");
    GameObject* adMark = Centered(*watch, "AdMark", {56, 56}, {-120, 0});
    AddImage(*adMark, "item_ad")->raycastTarget = false;
    forAd->forAdObj = adMark;
    // Has the place and size of the Get button, so one can stand in for the other without shifting
    // the tile.
    GameObject* cooldown = Centered(adTile, "OnCooldown", {320, 110}, {0, 180});
    AddImage(*cooldown, "skip_button_wait");
    cooldown->SetActive(false);
    AddText(*Stretched(*cooldown, "Wait"), 40, Ink);
    // Find goes by the name given to the child one line above; the two names must change together.
    forAd->cooldownLeftTexts.emplace_back(cooldown->Find("Wait")->AddComponent<Common::TimeText>());
    forAd->onCooldownObj = cooldown;
    // Both fields refer to one object, so switching either switches both, and if they are set in
    // turn the later call decides.
    forAd->onCooldownObjWithSubscription = cooldown;
    refs->forAdOffer = forAd;

    GetMoreEnergyOfferRefs* forEmeralds = Tile(*window, "ForEmeralds", {200, 230}, "energy_for_emeralds");
    GameObject* buy = Centered(forEmeralds->GetGameObject(), "Get", {320, 110}, {0, 180});
    forEmeralds->getBtn = AddButton(*buy, "button", 40);
    // Unlike the ad button's caption, this one gets no localization key, as it holds the price.
    forEmeralds->emeraldsText = Caption(*buy);
    // The emerald beside the price, left of the centred number.
    AddImage(*Centered(*buy, "Emerald", {64, 64}, {-80, 0}), "gem")->raycastTarget = false;
    refs->forEmeraldsOffer = forEmeralds;

    GameObject* subscription = Centered(*window, "Subscription", {600, 110}, {0, 570});
    refs->subscriptionOffer = AddButton(*subscription, "button_blue", 40);
    Localized(Caption(*subscription), "subscription");
    // Whether it shows depends on the subscription's state, so the builder leaves it off.
    subscription->SetActive(false);

    // The energy counter's whole panel opens the window.
    if (EnergyViewRefs* counter = energy->energyView.Get(); counter && !counter->getMoreEnergyBtn) {
        GameObject& group = counter->GetGameObject();
        auto* button = group.GetComponent<platform::ui::Button>();
        // Reuses a button already on the panel, so the object does not get a second one. A counter
        // that already has its button assigned skips this whole step.
        counter->getMoreEnergyBtn = button ? button : group.AddComponent<platform::ui::Button>();
        // The panel's picture takes the tap.
        if (auto* panel = group.GetComponent<platform::ui::Image>())
            panel->raycastTarget = true;
    }

    root->AddComponent<GetMoreEnergyViewLogic>()->refs = refs;
    refs->specialOffer = Holder(*window);
    // OnAwake adds the buy button's listener only when the holder is set, so the holder has to be
    // assigned before OnAwake runs.
    root->AddComponent<SpecialOfferAtGetMoreEnergyViewLogic>()->holder = refs->specialOffer;
}

} // namespace Energy::Views
