/*
 * Runs the window that offers energy for a watched ad or for emeralds, together with the matching
 * tiles in the shop. A click grants nothing by itself: it starts an ad or a currency transaction,
 * and the energy is posted when the ads or shop feature reports success. Each update binds the
 * shop tiles once they exist, redraws the offers on screen and decides whether running out of
 * energy should open the window. After a grant the window closes, the shop part is cleared and a
 * save is scheduled for two frames later.
 */
#include "resources/energy/GetMoreEnergyViewLogic.h"

#include "shop/subscription/SubscriptionViewRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "resources/energy/EnergyViewRefs.h"
#include "wallet/energy/views/GetMoreEnergyOfferRefs.h"
#include "resources/energy/views/GetMoreEnergyViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "core/audio/SoundData.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "views/ViewRefs.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>

namespace Energy {

namespace {

using Ads::Data::EnumAdPlacementType;
using Ads::Data::EnumAdType;
using ::Views::Data::EnumView;

// Tolerates null, so the callers can pass optional parts of a tile directly, and writes only on a
// change because it runs every frame.
void SetShown(platform::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

GetMoreEnergyViewLogic::GetMoreEnergyViewLogic() = default;
GetMoreEnergyViewLogic::~GetMoreEnergyViewLogic() = default;

void GetMoreEnergyViewLogic::OnAwake() {
    // The window, its tiles and the features are each optional; what is absent gets no listener
    // and the rest still works.
    if (Views::GetMoreEnergyViewRefs* window = refs.Get()) {
        if (Views::GetMoreEnergyOfferRefs* offer = window->forAdOffer.Get(); offer && offer->getBtn)
            _adBtnListener = offer->getBtn->onClick.AddListener([this] { GetForAdBtnClicked(); });
        if (Views::GetMoreEnergyOfferRefs* offer = window->forEmeraldsOffer.Get(); offer && offer->getBtn)
            _emeraldsBtnListener = offer->getBtn->onClick.AddListener([this] { GetForEmeraldsBtnClicked(); });
    }
    if (EnergyViewRefs* counter = _energy ? _energy->energyView.Get() : nullptr; counter && counter->getMoreEnergyBtn)
        _energyBtnListener = counter->getMoreEnergyBtn->onClick.AddListener([this] { EnergyBtnClicked(); });
    if (Views::GetMoreEnergyViewRefs* window = refs.Get(); window && window->subscriptionOffer)
        window->subscriptionOffer->onClick.AddListener([this] { SubscriptionOfferClicked(); });
    if (_ads)
        _onWatched = _ads->OnWatched.Subscribe([this](bool watched) { AdWatched(watched); });
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Data::CurrencyTransactionPtr& t) { OnShopTransactionComplete(t); });
    if (_views)
        _onSetActive =
            _views->OnSetActive.Subscribe([this](EnumView view, bool active) { ViewSetActive(view, active); });
    if (_subscription)
        _onSubscriptionSetActive =
            _subscription->OnSetActive.Subscribe([this](bool active) { SubscriptionOnSetActive(active); });
    if (_saveAndLoad)
        _onAllDataLoaded = _saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) {
            // Set before the call below, which clears the ad cooldowns only once the data is
            // loaded. The call itself covers a subscription that was already reported active
            // before loading ended.
            _dataLoaded = true;
            SubscriptionOnSetActive(_subscription && _subscription->isActive);
            if (_energy && (_energy->settings.energyForAd.empty() || _energy->settings.emeraldsForEnergy.empty()))
                platform::Log::Error("Energy settings: energyForAd and emeraldsForEnergy must not be empty; the "
                                     "window does not offer what they lack");
        });
    // A generation refused before this logic woke is not a new one.
    if (_items)
        _lastGenerationResult = _items->itemGenerationResult;
}

void GetMoreEnergyViewLogic::OnDestroyed() {
    // The buttons are reached through their references again, so one that is already gone is
    // skipped.
    if (Views::GetMoreEnergyViewRefs* window = refs.Get()) {
        if (Views::GetMoreEnergyOfferRefs* offer = window->forAdOffer.Get(); offer && offer->getBtn)
            offer->getBtn->onClick.RemoveListener(_adBtnListener);
        if (Views::GetMoreEnergyOfferRefs* offer = window->forEmeraldsOffer.Get(); offer && offer->getBtn)
            offer->getBtn->onClick.RemoveListener(_emeraldsBtnListener);
    }
    if (EnergyViewRefs* counter = _energy ? _energy->energyView.Get() : nullptr; counter && counter->getMoreEnergyBtn)
        counter->getMoreEnergyBtn->onClick.RemoveListener(_energyBtnListener);
    if (Views::GetMoreEnergyOfferRefs* offer = _shopAdOffer.Get(); offer && offer->getBtn)
        offer->getBtn->onClick.RemoveListener(_shopAdBtnListener);
    if (Views::GetMoreEnergyOfferRefs* offer = _shopEmeraldsOffer.Get(); offer && offer->getBtn)
        offer->getBtn->onClick.RemoveListener(_shopEmeraldsBtnListener);
    _onSubscriptionSetActive = {};
    _onWatched = {};
    _onTransactionComplete = {};
    _onSetActive = {};
    _onAllDataLoaded = {};
}

void GetMoreEnergyViewLogic::OnUpdate() {
    if (!_energy || !_time)
        return;
    // Before the save is read the counters are not the player's yet.
    if (_dataLoaded && _energy->IsEnergyPurchaseDayOver(_time->now))
        _energy->energyBoughtByEmeraldsCount = 0;
    // Runs before the refresh, so a shop tile is filled in during the frame in which it is found.
    BindShopTiles();
    RefreshView();
    TryShowView();
}

// The shop is built after this window: its tiles are found once it is there.
void GetMoreEnergyViewLogic::BindShopTiles() {
    if (_shopTilesBound || !_shop || !_shop->shopView)
        return;
    // Set at once, so the listeners are added a single time; a second pass would make one click
    // count twice.
    _shopTilesBound = true;
    Shop::Views::ShopViewRefs& shop = *_shop->shopView;
    _shopAdOffer = shop.energyForAdOffer;
    _shopEmeraldsOffer = shop.energyForEmeraldsOffer;
    if (Views::GetMoreEnergyOfferRefs* offer = _shopAdOffer.Get(); offer && offer->getBtn)
        _shopAdBtnListener = offer->getBtn->onClick.AddListener([this] { GetForAdBtnClicked(); });
    if (Views::GetMoreEnergyOfferRefs* offer = _shopEmeraldsOffer.Get(); offer && offer->getBtn)
        _shopEmeraldsBtnListener = offer->getBtn->onClick.AddListener([this] { GetForEmeraldsBtnClicked(); });
}

bool GetMoreEnergyViewLogic::IsShopOpenAtPart() const {
    // Tells whether the shop was opened at some part, which is not the same test as the Shop view
    // being active. It picks the name of a purchase and the tile that serves as the source of a
    // grant.
    return _shop && _shop->openedShopPart != Shop::Data::EnumShopPart::None;
}

// A player who has bought anything gets the payers' advert amount; without the purchases feature, none has.
bool GetMoreEnergyViewLogic::IsPayer() const {
    return _purchases && _purchases->IsPayer();
}

bool GetMoreEnergyViewLogic::IsOpen() const {
    return _views && _views->IsActive(EnumView::GetMoreEnergy);
}

void GetMoreEnergyViewLogic::RequestView(bool open) {
    if (_views)
        _views->SetActive(EnumView::GetMoreEnergy, open);
}

void GetMoreEnergyViewLogic::EnergyBtnClicked() {
    // Clicks are ignored while the time-skip effect is on screen.
    if (_views && _views->IsActive(EnumView::TimeSkipEffect))
        return;
    // Over the shop, the shop shows its own energy tiles instead.
    if (IsShopOpenAtPart()) {
        _shop->OpenShop(Shop::Data::EnumShopPart::Energy);
        RequestView(false);
        return;
    }
    RequestView(true);
}

// Redraws the offers that are on screen. It uses _energy without a check, so a caller must have
// made sure of it, as OnUpdate and SubscriptionOnSetActive do.
void GetMoreEnergyViewLogic::RefreshView() {
    const bool ready = _ads && _ads->AdReady(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy);
    // A run of ads is counted only while the placement is not ready: once it is, the run starts over.
    if (ready)
        _energy->rewardedForEnergyWatchCount = 0;
    // The shop's tiles and the window's tiles are tested separately, since either can be on screen
    // without the other.
    const bool shopOpen = _views && _views->IsActive(EnumView::Shop);
    if (shopOpen) {
        if (Views::GetMoreEnergyOfferRefs* offer = _shopAdOffer.Get())
            RefreshForAdOfferView(*offer, ready);
        if (Views::GetMoreEnergyOfferRefs* offer = _shopEmeraldsOffer.Get())
            RefreshForEmeraldsOfferView(*offer);
    }
    Views::GetMoreEnergyViewRefs* window = refs.Get();
    if (!window || !IsOpen())
        return;
    if (Views::GetMoreEnergyOfferRefs* offer = window->forAdOffer.Get())
        RefreshForAdOfferView(*offer, ready);
    if (Views::GetMoreEnergyOfferRefs* offer = window->forEmeraldsOffer.Get())
        RefreshForEmeraldsOfferView(*offer);
    if (platform::ui::Button* subscription = window->subscriptionOffer.Get())
        subscription->GetGameObject().SetActive(_energy->isSubscriptionOfferActive);
}

// The subscription's tile: this window closes and the subscription's window opens.
void GetMoreEnergyViewLogic::SubscriptionOfferClicked() {
    Subscription::SubscriptionFeature* subscription = _subscription.Get();
    if (!subscription || subscription->isActive)
        return;
    // This window closes only when there is a subscription window to open in its place; otherwise
    // the player stays where they are.
    if (Subscription::Views::SubscriptionViewRefs* window = subscription->view.Get(); window && window->view) {
        RequestView(false);
        window->view->isActive = true;
    }
}

void GetMoreEnergyViewLogic::RefreshForAdOfferView(Views::GetMoreEnergyOfferRefs& offer, bool ready) {
    // The ad feature has no test of "loaded" apart from its readiness, which stands in for it.
    const bool runLeft = _energy->GetMoreEnergyRewardedAdReady(ready, IsPayer());
    // Either a ready placement or a run of ads that is not used up makes the button clickable.
    const bool enabled = ready || runLeft;
    if (offer.amountText)
        offer.amountText->text = std::to_string(_energy->EnergyAmountForGetMoreEnergyRewardedAd(IsPayer()));
    // A run that still has ads left counts as no wait. With no run left and 90 seconds of
    // cooldown, the button is hidden, the cooldown layout shows and its texts get 90. With no wait
    // and nothing ready, the button stays visible but cannot be pressed.
    const float wait = runLeft || !_ads
                           ? 0.0f
                           : _ads->GetCooldownLeftInSeconds(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy);
    const bool subscribed = _subscription && _subscription->isActive;
    if (offer.getBtn) {
        SetShown(&offer.getBtn->GetGameObject(), wait <= 0);
        offer.getBtn->SetInteractable(enabled);
    }
    // A tile may have one cooldown layout for both: it is shown when either applies.
    platform::GameObject* cooldown = offer.onCooldownObj.Get();
    platform::GameObject* cooldownWithSubscription = offer.onCooldownObjWithSubscription.Get();
    // When both references name the same object, the two calls in the other branch would work
    // against each other: for a player without a subscription on cooldown, the first would show it
    // and the second hide it again. Two empty references also end up here and do nothing.
    if (cooldown == cooldownWithSubscription) {
        SetShown(cooldown, wait > 0);
    } else {
        SetShown(cooldown, wait > 0 && !subscribed);
        SetShown(cooldownWithSubscription, wait > 0 && subscribed);
    }
    for (const auto& text : offer.cooldownLeftTexts)
        if (text)
            text->SetTime(wait);
    // From here on the look depends on the subscription alone, not on the cooldown.
    SetShown(offer.forAdObj.Get(), !subscribed);
    for (const auto& object : offer.withoutSubscriptionObjects)
        SetShown(object.Get(), !subscribed);
    for (const auto& object : offer.subscriptionObjects)
        SetShown(object.Get(), subscribed);
}

void GetMoreEnergyViewLogic::RefreshForEmeraldsOfferView(Views::GetMoreEnergyOfferRefs& offer) {
    if (offer.amountText)
        offer.amountText->text = std::to_string(_energy->settings.energyForEmeralds);
    // The price is asked for again at every refresh, and the click handler asks the same method,
    // so the text follows the price that will be charged.
    if (offer.emeraldsText)
        offer.emeraldsText->text = std::to_string(_energy->EmeraldsForNextEnergyPurchase());
}

// Stands in for the tutorial's energy-required pop-up, which the window follows once it closes: a generator
// tap refused for lack of energy opens the window itself.
// Out of energy, one window at a time: the out-of-energy pop-up first, this window once the pop-up is closed.
void GetMoreEnergyViewLogic::TryShowView() {
    // An empty answer means the tutorial cannot tell, and the check of refused generations below
    // takes over. With an answer, only the change from shown to closed can open the window.
    if (const std::optional<bool> shown = _tutorial ? _tutorial->IsEnergyRequiredPopupShown() : std::nullopt) {
        const bool active = *shown;
        // Works on the change, not the state, so the window is requested once per closing. If the
        // pop-up appeared at 2 energy and closes at 2, the window opens; if it closes at 3, it
        // does not.
        if (active != _prevEnergyRequiredPopupIsActive) {
            _prevEnergyRequiredPopupIsActive = active;
            // A pop-up that went because energy came back meanwhile leaves nothing to offer.
            if (active)
                _energyAtEnergyRequiredPopup = _energy->energy;
            else if (_energy->energy <= _energyAtEnergyRequiredPopup)
                RequestView(true);
        }
        return;
    }
    // Compared with the last result seen: without this, one refused tap would ask for the window
    // again in every frame and the player could not close it.
    if (!_items || _items->itemGenerationResult == _lastGenerationResult)
        return;
    _lastGenerationResult = _items->itemGenerationResult;
    if (_lastGenerationResult && _lastGenerationResult->notEnoughtEnergy)
        RequestView(true);
}

// Only starts the ad. The grant follows in AdWatched, when the ads feature reports that it was
// watched.
void GetMoreEnergyViewLogic::GetForAdBtnClicked() {
    if (_ads)
        _ads->TryShowAd(EnumAdType::Rewarded, EnumAdPlacementType::GetMoreEnergy, true);
}

void GetMoreEnergyViewLogic::GetForEmeraldsBtnClicked() {
    if (!_energy || !_shop)
        return;
    // A price of zero or less stops here, before any transaction exists.
    const int32_t price = _energy->EmeraldsForNextEnergyPurchase();
    // Without a price table nothing is sold: energy for no emeralds would be a free grant.
    if (price <= 0) {
        platform::Log::Error("Energy for emeralds has no price; nothing is sold");
        return;
    }
    // The price goes in as a negative change, and success is settled beforehand from the balance.
    // With 10 emeralds and a price of 15 the transaction is created as failed, and
    // OnShopTransactionComplete grants nothing for it.
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        IsShopOpenAtPart() ? "more_energy_at_shop" : "more_energy_at_popup",
        Shop::Data::EnumCurrencyChangeCategory::MoreEnergy, Shop::Data::EnumCurrencyType::Emeralds, -price,
        _shop->emeralds >= price, false);
    // The ad counter, whether or not the purchase succeeds.
    ++_energy->rewardedForEnergyWatchCount;
    // The transaction comes before the window is closed and the shop part cleared: its name
    // depends on that part, and a completion raised during this call still finds it when choosing
    // the source tile.
    _shop->CreateTransaction(transaction);
    RequestView(false);
    _shop->openedShopPart = Shop::Data::EnumShopPart::None;
}

// The shop reports its other transactions here as well, so the category and the success flag are
// both checked before energy is granted.
void GetMoreEnergyViewLogic::OnShopTransactionComplete(const Shop::Data::CurrencyTransactionPtr& transaction) {
    if (!transaction || !_energy || transaction->category != Shop::Data::EnumCurrencyChangeCategory::MoreEnergy ||
        !transaction->success)
        return;
    // The source is the tile in the shop if the shop is open at a part, otherwise the one in the
    // window. If that tile does not exist the reference stays empty and the energy is granted all
    // the same.
    platform::Ref<platform::GameObject> source;
    if (IsShopOpenAtPart()) {
        if (Views::GetMoreEnergyOfferRefs* offer = _shopEmeraldsOffer.Get())
            source = offer->collectableSpawnZone;
    } else if (Views::GetMoreEnergyViewRefs* window = refs.Get())
        if (Views::GetMoreEnergyOfferRefs* offer = window->forEmeraldsOffer.Get())
            source = offer->collectableSpawnZone;
    _energy->PostTransaction(std::make_shared<const Data::EnergyTransaction>(
                                 "energy_for_emeralds", Data::EnumEnergyChangeCategory::EnergyForEmeralds,
                                 _energy->settings.energyForEmeralds, false),
                             source);
    // Counted here and not at the click, so a purchase that failed for lack of emeralds is not
    // counted.
    _energy->CountEnergyPurchase(Time::NowOr(_time.Get(), 0));
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::BuyAtShop, 1.0f});
    RequestView(false);
    if (_shop)
        _shop->openedShopPart = Shop::Data::EnumShopPart::None;
    SaveAfterGrant();
}

void GetMoreEnergyViewLogic::AdWatched(bool watched) {
    // The event carries just a yes or no for whichever ad ran, so the type and placement of the
    // last ad decide whether it was the one for energy. An ad that was not watched to its reward
    // grants nothing.
    if (!watched || !_energy || Ads::AdsFeature::LastAdType != EnumAdType::Rewarded ||
        Ads::AdsFeature::LastAdPlacement != EnumAdPlacementType::GetMoreEnergy)
        return;
    // Read before the fields below change, so the grant is worked out from the state in which the
    // ad was watched.
    const int32_t amount = _energy->EnergyAmountForGetMoreEnergyRewardedAd(IsPayer());
    platform::Ref<platform::GameObject> source;
    if (IsShopOpenAtPart()) {
        if (Views::GetMoreEnergyOfferRefs* offer = _shopAdOffer.Get())
            source = offer->collectableSpawnZone;
    } else if (Views::GetMoreEnergyViewRefs* window = refs.Get(); window && IsOpen()) {
        if (Views::GetMoreEnergyOfferRefs* offer = window->forAdOffer.Get())
            source = offer->collectableSpawnZone;
    }
    _energy->PostTransaction(std::make_shared<const Data::EnergyTransaction>(
                                 "energy_for_ad", Data::EnumEnergyChangeCategory::EnergyForAd, amount, false),
                             source);
    _energy->lastAdWatchIsNotPayer = !IsPayer();
    // Moves the run of ads on by one. RefreshView sets it back to zero when the placement is ready
    // again.
    ++_energy->rewardedForEnergyWatchCount;
    RequestView(false);
    if (_shop)
        _shop->openedShopPart = Shop::Data::EnumShopPart::None;
    SaveAfterGrant();
}

// A player whose subscription is first seen active in this save may watch the energy advert at once: the
// advert cooldowns are cleared, once per save.
void GetMoreEnergyViewLogic::SubscriptionOnSetActive(bool active) {
    if (!_energy || _energy->subscriptionEnergyValidated)
        return;
    // Until the data is loaded and both features are there, the flag below stays unset, so the
    // clearing is put off rather than lost; the handler for the end of loading calls this again.
    if (active && _dataLoaded && _ads && _time) {
        // Both the general ad time and this placement's own last show are dated one day back,
        // since either could hold the ad up.
        const int64_t dayAgo = _time->now - platform::TicksPerDay;
        _ads->lastAdTicks = dayAgo;
        for (const auto& ad : _ads->adsDatas)
            if (ad && ad->type == EnumAdType::Rewarded && ad->placement == EnumAdPlacementType::GetMoreEnergy) {
                ad->lastShowTicks = dayAgo;
                // Stops at the first matching entry; other placements keep their cooldowns.
                break;
            }
        _energy->subscriptionEnergyValidated = true;
    }
    RefreshView();
}

// The emeralds are spent by a logged command that survives a kill; the energy must too. Once the energy
// logic has applied the grant (in its next update), the game is saved.
void GetMoreEnergyViewLogic::SaveAfterGrant() {
    // At this point the grant is just a posted transaction. Two frames leave room for EnergyLogic
    // to add it to the balance, so the save holds the payment and the energy together.
    Common::DelayedCallUtil::SkipFrames(*this, 2, [this] {
        if (_saveAndLoad)
            _saveAndLoad->SaveData(true);
    });
}

void GetMoreEnergyViewLogic::ViewSetActive(EnumView view, bool isActive) {
    // Recorded whichever way the window was opened; closing it does not take the mark back.
    if (view == EnumView::GetMoreEnergy && isActive && _energy)
        _energy->isGetMoreEnergyWatched = true;
}

} // namespace Energy
