/*
 * Drives the subscription window and the solitaire tile in the shop. OnStart wires the buttons,
 * and from then on the facade's events, a repeating timer and OnUpdate keep both up to date.
 * DrawSubscriptionAtShop handles the slower tile state and announces availability, while OnUpdate
 * handles what must follow the clock, such as the countdown and the play button. Rebuild writes
 * the window's texts and price when the window opens and when the language or the store's
 * readiness changes.
 */
#include "shop/subscription/SubscriptionViewLogic.h"

#include "shop/subscription/SubscriptionViewRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"

#include "common/PurchasesHelper.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "views/TimeText.h"

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdio>

namespace Subscription::Logic {

using ViewId = ::Views::Data::EnumView;

namespace {

// This and the two helpers below skip a reference whose object is not there, so callers can pass
// optional parts of the layout without testing them.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* alive = object.Get())
        alive->SetActive(shown);
}

template <class Widget> void ShowWidget(const platform::Ref<Widget>& widget, bool shown) {
    if (Widget* alive = widget.Get())
        alive->GetGameObject().SetActive(shown);
}

template <class Handler> void Wire(const platform::Ref<platform::ui::Button>& button, Handler handler) {
    if (platform::ui::Button* alive = button.Get())
        alive->onClick.AddListener(handler);
}

} // namespace

SubscriptionViewLogic::SubscriptionViewLogic() = default;
SubscriptionViewLogic::~SubscriptionViewLogic() = default;

// The label is the currency's symbol, or its code when no symbol is known. If no price can be
// formatted the label stands alone, giving for example "USD/week".
std::string SubscriptionViewLogic::WeeklyPriceText(const Purchases::ProductPrice& price, const std::string& week) {
    std::string label;
    if (!Common::PurchasesHelper::TryGetCurrencySymbol(price.currencyCode, label))
        label = price.currencyCode;
    // Written as every other price of the game, per week.
    return Common::PurchasesHelper::FormatPrice(label, price.price).value_or(label) + "/" + week;
}

void SubscriptionViewLogic::OnAwake() {
    if (_subscription) {
        _onUnlocked = _subscription->OnUnlocked.Subscribe([this](bool) { DrawSubscriptionAtShop(); });
        _onSetActive = _subscription->OnSetActive.Subscribe([this](bool) {
            // A change in either direction closes the window, so it goes away after a purchase and
            // also when the subscription ends.
            if (Views::SubscriptionViewRefs* window = _subscription->view.Get(); window && window->view)
                window->view->isActive = false;
            DrawSubscriptionAtShop();
        });
    }
    if (_views)
        _onViewSetActive = _views->OnSetActive.Subscribe([this](ViewId view, bool active) {
            if (view == ViewId::Subscription && active)
                Rebuild();
        });
}

void SubscriptionViewLogic::OnStart() {
    if (!_subscription)
        return;
    if (Views::SubscriptionViewRefs* window = _subscription->view.Get()) {
        Wire(window->subscribeBtn, [this] {
            // The state is tested again at the click, since the listener stays attached after the
            // subscription becomes active.
            if (_subscription && !_subscription->isActive && _purchases)
                _purchases->BuyProduct(Purchases::Data::EnumProduct::Subscription);
        });
        // The address is asked for at each click, not when wiring. Without the _gdpr feature it is
        // empty, and OpenPage answers with a warning. The same holds for the other page buttons.
        for (const auto& button : window->privacyPolicyBtns)
            Wire(button, [this] { OpenPage(_gdpr ? _gdpr->PrivacyPolicyUrl() : std::string()); });
        for (const auto& button : window->termsOfServiceBtns)
            Wire(button, [this] { OpenPage(_gdpr ? _gdpr->TermsOfServiceUrl() : std::string()); });
        Wire(window->infoBtn, [this] { OpenPage(_gdpr ? _gdpr->InfoUrl() : std::string()); });
        // The game runs on Android and the desktop, never on an iPhone: the Google Play mark on Android; a
        // desktop build pays through no real store and names none.
        Show(window->securedWithAppStoreObj, false);
        Show(window->securedWithGooglePlayObj, GetEngine().GetDevice().platform == platform::RuntimePlatform::Android);
    }
    if (Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr)
        if (Shop::Views::SubscribeAtShopRefs* tile = shopView->subscribeAtShop.Get()) {
            // Both of these only open the window; the purchase itself starts from the window's own
            // button.
            Wire(tile->onCooldownBtn, [this] { ShowSubscriptionView(); });
            Wire(tile->subscribeBtn, [this] { ShowSubscriptionView(); });
            Wire(tile->playBtn, [this] { StartSolitaire(); });
        }
    // Taken before the first draw so that the draw finds no difference and raises no
    // OnSetAvailable for the starting state.
    _isAvailable = _subscription->IsAvailable();
    DrawSubscriptionAtShop();
    ShowSubscriptionViewAtStartUp();
    _started = true;
}

// The listeners capture `this` and must not outlive it.
void SubscriptionViewLogic::OnDestroyed() {
    _onUnlocked.Disconnect();
    _onSetActive.Disconnect();
    _onViewSetActive.Disconnect();
}

void SubscriptionViewLogic::OpenPage(const std::string& url) {
    if (url.empty()) {
        platform::Log::Warning("The subscription window's page has no address", this);
        return;
    }
    GetEngine().GetDevice().OpenUrl(url);
}

// Works without a shop view too: the availability event and the energy feature's offer flag do not
// depend on the tile being there.
void SubscriptionViewLogic::DrawSubscriptionAtShop() {
    if (!_subscription)
        return;
    SubscriptionFeature& subscription = *_subscription;
    const bool available = subscription.IsAvailable();
    if (available != _isAvailable) {
        // Stored before the event is raised, so a listener that leads back into this method does
        // not raise it a second time.
        _isAvailable = available;
        subscription.OnSetAvailable.Invoke(available);
    }
    const Solitaire::SolitaireFeature* solitaire = _solitaire.Get();
    const bool inProgress = solitaire && solitaire->isGameInProgress;
    Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr;
    Shop::Views::SubscribeAtShopRefs* tile = shopView ? shopView->subscribeAtShop.Get() : nullptr;
    if (tile) {
        tile->GetGameObject().SetActive(subscription.isUnlocked);
        ShowWidget(tile->subscribeBtn, available);
        // Looser than the subscribe button: it does not wait for the timer or for the free games
        // to be used up, so the window can be reached during a cooldown.
        if (tile->onCooldownBtn)
            tile->onCooldownBtn->SetInteractable(subscription.isUnlocked && !subscription.isActive && !inProgress);
        if (tile->headerText) {
            // With 3 free games and 1 played the header reads "free: 2" in the player's language.
            // At 3 played, or while the subscription is active or on offer, it is the plain
            // solitaire title.
            const int32_t freeLeft = solitaire ? solitaire->settings.freeGamesCount - solitaire->gamesPlayedCount : 0;
            tile->headerText->text = available || subscription.isActive || freeLeft < 1
                                         ? Localization::Loc::Localize("solitaire")
                                         : Localization::Loc::Localize("free") + ": " + std::to_string(freeLeft);
        }
    }
    // Read by the get-more-energy window for its subscription tile.
    if (_energy)
        _energy->isSubscriptionOfferActive = subscription.isUnlocked && !subscription.isActive;
}

void SubscriptionViewLogic::ShowSubscriptionView() {
    // An active subscriber is not shown the offer, whichever button or start-up path led here.
    if (!_subscription || _subscription->isActive)
        return;
    if (Views::SubscriptionViewRefs* window = _subscription->view.Get(); window && window->view)
        window->view->isActive = true;
}

void SubscriptionViewLogic::ShowSubscriptionViewAtStartUp() {
    if (!_subscription || !_time)
        return;
    SubscriptionFeature& subscription = *_subscription;
    if (!subscription.isUnlocked || subscription.isActive)
        return;
    // Whole days only: 2 days and 23 hours count as 2. A stored value of 0, from a game where the
    // window never opened by itself, lies so far back that the wait counts as over.
    const int64_t days = (_time->nowUtc - subscription.lastForceShowSubscriptionTicks) / platform::TicksPerDay;
    if (days < ForceShowDays)
        return;
    // The save logic keeps this time, so the wait between automatic openings also holds across
    // restarts.
    subscription.lastForceShowSubscriptionTicks = _time->nowUtc;
    ShowSubscriptionView();
}

void SubscriptionViewLogic::StartSolitaire() {
    // The shop part is closed and the event raised before the game starts, so listeners of
    // OnPlaySolitaire run ahead of StartGame.
    if (_shop)
        _shop->openedShopPart = Shop::Data::EnumShopPart::None;
    if (_subscription)
        _subscription->OnPlaySolitaire.Invoke();
    if (_solitaire)
        _solitaire->StartGame();
}

void SubscriptionViewLogic::OnUpdate() {
    if (!_subscription)
        return;
    // Inactive while a purchase waits for the store, as the shop's buy buttons are.
    if (Views::SubscriptionViewRefs* window = _subscription->view.Get())
        if (platform::ui::Button* subscribe = window->subscribeBtn.Get()) {
            // Without a purchases facade the button counts as free, though its click then does
            // nothing.
            const bool free = !_purchases || !_purchases->IsPurchaseInFlight();
            // Set only on a difference, as this runs every frame.
            if (subscribe->Interactable() != free)
                subscribe->SetInteractable(free);
        }
    // Availability also depends on the clock and on solitaire's counters, whose changes are not
    // subscribed to here, so the tile is redrawn at intervals as well as on events.
    _secondsToTileRedraw -= static_cast<float>(GetEngine().GetTime().deltaTime);
    if (_secondsToTileRedraw <= 0) {
        _secondsToTileRedraw = TileRedrawSeconds;
        DrawSubscriptionAtShop();
    }
    Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr;
    Shop::Views::SubscribeAtShopRefs* tile = shopView ? shopView->subscribeAtShop.Get() : nullptr;
    // The play button and countdown are refreshed each frame, but only while the shop is open.
    if (tile && shopView->view && shopView->view->isActive && _time) {
        const Solitaire::SolitaireFeature* solitaire = _solitaire.Get();
        // Without solitaire this is 0, so no countdown shows; the play button stays hidden through
        // `playable`.
        const int64_t next = solitaire ? solitaire->NextAvailableTime : 0;
        const bool passed = next <= _time->nowUtc;
        const bool inProgress = solitaire && solitaire->isGameInProgress;
        const bool freeLeft = solitaire && solitaire->settings.freeGamesCount - solitaire->gamesPlayedCount > 0;
        const SubscriptionFeature& subscription = *_subscription;
        // A solitaire that cannot make a game offers no play button.
        const bool playable = solitaire && solitaire->isPlayable;
        // Three ways to the button: a free game left on an unlocked tile, an active subscription,
        // both only after the timer, or a running game, which ignores the timer so the player can
        // return to it.
        ShowWidget(tile->playBtn, playable && ((freeLeft && subscription.isUnlocked && passed) ||
                                               (subscription.isActive && passed) || inProgress));
        const bool waiting = next > _time->nowUtc && !inProgress;
        ShowWidget(tile->timeLeftText, waiting);
        // The difference is taken in 64-bit ticks before the cast, because a float keeps only
        // about seven digits and would lose the seconds of a full date.
        if (waiting && tile->timeLeftText)
            tile->timeLeftText->text = Common::TimeText::Format(
                static_cast<float>(next - _time->nowUtc) / static_cast<float>(platform::TicksPerSecond), false);
    }
    // Both are polled and compared with the last values seen; this brings in the store's price
    // once the store is ready, even with the window already open.
    const auto language = Localization::LocalizationFeature::Language();
    const bool initialized = _purchases && _purchases->IsInitialized();
    if (language != _language || initialized != _isInitialized) {
        _language = language;
        _isInitialized = initialized;
        Rebuild();
    }
}

// The hours in these texts (24, 6 and 2) are literals and follow no setting, so a change to the
// timings they describe has to be repeated here.
void SubscriptionViewLogic::Rebuild() {
    Views::SubscriptionViewRefs* window = _subscription ? _subscription->view.Get() : nullptr;
    if (!window)
        return;
    using Localization::Loc;
    if (window->solitaireText)
        window->solitaireText->text = Loc::Localize("solitaire_game") + " - 1/24" + Loc::Localize("h");
    if (window->freeEnergyOnTimeText)
        window->freeEnergyOnTimeText->text = Loc::Localize("free_energy_every", "6" + Loc::Localize("h"));
    if (window->securedWithGooglePlay)
        window->securedWithGooglePlay->text = Loc::Localize("secured_with", std::string("Google Play"));
    if (window->onceEveryText)
        window->onceEveryText->text = Loc::Localize("once_every", "2" + Loc::Localize("h"));
    DrawPriceText();
}

void SubscriptionViewLogic::DrawPriceText() {
    Views::SubscriptionViewRefs* window = _subscription ? _subscription->view.Get() : nullptr;
    // Without a purchases facade the text already in the layout stays.
    if (!window || !window->price || !_purchases)
        return;
    window->price->text = WeeklyPriceText(_purchases->GetProductPrice(Purchases::Data::EnumProduct::Subscription),
                                          Localization::Loc::Localize("week"));
}

} // namespace Subscription::Logic
