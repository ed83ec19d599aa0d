/*
 * Runs one interstitial cycle at a time. A tick that passes its checks draws a reward and opens
 * the warning window, the countdown ends in the facade's TryShowAd, and OnWatched opens the
 * collect window, whose buttons lead to OnCollect. _isWaiting spans the whole cycle up to the
 * payment, _isShowing only the part from the accepted request to the advert's end; together they
 * decide which events belong to the cycle. A refusal or a failed display leaves through EndCycle.
 */
#include "shop/ads/InterstitialShowLogic.h"

#include "common/DelayedCallUtil.h"
#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabServices.h"
#include "wallet/energy/EnergyTransaction.h"
#include "wallet/currency/CurrencyTransaction.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/web/CountryLookup.h"

#include <memory>
#include <string>

namespace Ads::Views {

void AdRefsBase::DisableAll() {
    for (platform::GameObject* icon : {emeraldIcon, coinIcon, energyIcon})
        if (icon)
            icon->SetActive(false);
}

} // namespace Ads::Views

namespace Ads::Logic {

using Data::EnumAdPlacementType;
using Data::EnumAdType;
using Shop::Data::EnumCurrencyType;
using ViewId = ::Views::Data::EnumView;

namespace {

// The game's own lookup: the cloud account's services, the same address check and lookup for both. Without
// the cloud account the country is not known ("").
void FindCountryThroughTheCloud(const PlayFab::PlayFabFeature* playFab, std::function<void(const std::string&)> done) {
    // Each branch answers at once or hands the callback to the lookup, so the answer may come
    // before this call returns. A fixed country code takes precedence over the lookup.
    if (!playFab) {
        done("");
        return;
    }
    const PlayFab::PlayFabServices& services = playFab->Services();
    if (services.fixedCountryCode) {
        done(*services.fixedCountryCode);
        return;
    }
    if (!services.countryLookup) {
        done("");
        return;
    }
    services.countryLookup->Find(std::move(done));
}

} // namespace

void InterstitialShowLogic::OnAwake() {
    // The logic keeps and calls its own lookup, so the cloud account is read when the lookup is asked.
    if (!findCountry)
        findCountry = [this](std::function<void(const std::string&)> done) {
            FindCountryThroughTheCloud(_playFab.Get(), std::move(done));
        };
    if (_adsFeature) {
        _onWatched = _adsFeature->OnWatched.Subscribe([this](bool watched) { Watched(watched); });
        _onDisplayed = _adsFeature->OnDisplayed.Subscribe([this](bool success) { Displayed(success); });
    }
    if (collectRefs && collectRefs->collectButton)
        _collectListener = collectRefs->collectButton->onClick.AddListener([this] { OnCollect(); });
    if (collectRefs && collectRefs->closeButton)
        _closeListener = collectRefs->closeButton->onClick.AddListener([this] { OnCollect(); });
}

void InterstitialShowLogic::OnStart() {
    // The first delay is measured from this moment. Until it is set, _isStarted holds the ticks
    // back, as a start time of 0 would make that delay look long over.
    Common::DelayedCallUtil::SkipFrames(*this, 5, [this] {
        _startTime = Time::NowOr(_timeFeature.Get(), 0);
        _isStarted = true;
    });
}

void InterstitialShowLogic::OnDestroyed() {
    _onWatched.Disconnect();
    _onDisplayed.Disconnect();
    // The window may be gone already, and -1 marks a listener that was never added.
    if (collectRefs && collectRefs->collectButton && _collectListener >= 0)
        collectRefs->collectButton->onClick.RemoveListener(_collectListener);
    if (collectRefs && collectRefs->closeButton && _closeListener >= 0)
        collectRefs->closeButton->onClick.RemoveListener(_closeListener);
}

void InterstitialShowLogic::OnUpdate() {
    // Unscaled time goes on counting while an advert holds the time scale at 0.
    _time += static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    const bool startShowOver = !_startOrderShow || _startOrderShow->IsFinishedStartShow();
    // Time also adds up during the start-up pop-ups, so the first tick can follow right after they
    // end. Without a start-up queue they count as over.
    if (startShowOver && _time >= TickSeconds) {
        // The remainder is dropped, so one very long frame gives a single tick, not several in a
        // row.
        _time = 0;
        OnTick();
    }
}

void InterstitialShowLogic::OnTick() {
    if (!_adsFeature)
        return;
    AdsFeature& ads = *_adsFeature;
    // Without a play day source this is 0, which is below the default first day of 2, so no cycle
    // starts.
    const int32_t playDay = _playDays ? _playDays->DayOfPlayNotInARow() : 0;
    if (!_isStarted || ads.adTypeInProgress != EnumAdType::None || playDay < ads.firstPlayDayToShowInterstitial)
        return;
    const bool connected = _internetConnection && _internetConnection->isConnected;
    // The lookup may answer within this call, which is why the code is read again below. While an
    // answer is outstanding, _isInitializing keeps the next ticks from asking again.
    if (connected && ads.countryCode.empty() && !_isInitializing)
        InitializeCountry();
    if (ads.countryCode.empty())
        return;
    if (!ads.InterstitialsRegions.contains(ads.countryCode))
        return;
    if (ads.InterstitialsRegions.empty() || !ads.AdLoaded(EnumAdType::Interstitial) || ads.IsPayer() || _isWaiting ||
        WindowOpen(ViewId::AdCollect) || WindowOpen(ViewId::AdWarning))
        return;
    const int64_t now = ads.Now();
    // Both waits must be over. With the default 120 and 180 seconds, a start at second 1000 and a
    // last advert stamped at 1100, this one ends at 1120 and the next at 1280, so the first tick
    // from 1280 on starts the countdown.
    if (now < _startTime + static_cast<int64_t>(ads.firstInterstitialShowDelay * platform::TicksPerSecond))
        return;
    if (now >= ads.lastAdTicks + static_cast<int64_t>(ads.secondInterstitialShowDelay * platform::TicksPerSecond))
        StartAdCountdown();
}

void InterstitialShowLogic::InitializeCountry() {
    _isInitializing = true;
    // The answer may come after this logic is destroyed, so the callback holds a reference it can
    // check instead of a bare pointer.
    platform::Ref<InterstitialShowLogic> self(this);
    findCountry([self](const std::string& code) {
        InterstitialShowLogic* logic = self.Get();
        if (!logic || !logic->_adsFeature)
            return;
        if (code.empty()) {
            // Not tried again in this run; interstitials neither load nor show until the next start.
            platform::Log::Error("Ads: the player's country could not be found", logic);
            return;
        }
        logic->_adsFeature->SetCountryCode(code);
        logic->_isInitializing = false;
    });
}

void InterstitialShowLogic::StartAdCountdown() {
    const auto& rewards = _adsFeature->settings.interstitialSetting.rewards;
    // Checked before any state changes, so _isWaiting stays false and a later tick comes here
    // again.
    if (rewards.empty()) {
        platform::Log::Error("Ads: the automatic interstitial has no rewards to offer", this);
        return;
    }
    const auto& reward = rewards[GetEngine().Rng().Range(0, static_cast<int>(rewards.size()))];
    _currentCurrency = reward.type;
    _delta = reward.amount;
    // Both windows get the text now, from the same _delta that OnCollect pays: an amount of 5
    // reads "x5" in each.
    const std::string amount = "x" + std::to_string(_delta);
    if (warningRefs && warningRefs->amount)
        warningRefs->amount->text = amount;
    if (collectRefs && collectRefs->amount)
        collectRefs->amount->text = amount;
    _isWaiting = true;
    SetWindow(ViewId::AdWarning, true);
    if (warningRefs && warningRefs->timer)
        warningRefs->timer->text = std::to_string(CountdownFrom);
    SetCurrency(_currentCurrency);
    CountdownStep(CountdownFrom);
}

// Each step waits one second, writes its number and plans the next. From 3 the label reads 3 at
// once, is written as 3, 2, 1 and 0 after one, two, three and four seconds, and the call that
// writes 0 also ends the countdown.
void InterstitialShowLogic::CountdownStep(int i) {
    SetCurrency(_currentCurrency);
    Common::DelayedCallUtil::DelayedCall(
        *this, 1.0f,
        [this, i] {
            if (warningRefs && warningRefs->timer)
                warningRefs->timer->text = std::to_string(i);
            if (i - 1 < 0)
                EndCountdown();
            else
                CountdownStep(i - 1);
        },
        true);
}

void InterstitialShowLogic::EndCountdown() {
    SetWindow(ViewId::AdWarning, false);
    // The facade can still refuse here, since the tick's checks were made before the countdown and
    // may no longer hold.
    if (!_adsFeature->TryShowAd(EnumAdType::Interstitial, EnumAdPlacementType::Interstitial, false)) {
        platform::Log::Warning("Ads: the announced interstitial was refused; no reward this time", this);
        EndCycle();
        return;
    }
    _isShowing = true;
}

// Whatever is neither Coins nor Emeralds gets the energy icon, in step with OnCollect, which pays
// energy in the same cases.
void InterstitialShowLogic::SetCurrency(EnumCurrencyType currency) {
    for (Views::AdRefsBase* refs :
         {static_cast<Views::AdRefsBase*>(warningRefs.Get()), static_cast<Views::AdRefsBase*>(collectRefs.Get())}) {
        if (!refs)
            continue;
        refs->DisableAll();
        platform::GameObject* icon = currency == EnumCurrencyType::Coins      ? refs->coinIcon
                                     : currency == EnumCurrencyType::Emeralds ? refs->emeraldIcon
                                                                              : refs->energyIcon;
        if (icon)
            icon->SetActive(true);
    }
}

void InterstitialShowLogic::Displayed(bool success) {
    // A successful display needs nothing, as the cycle goes on with OnWatched. The other two
    // conditions leave out failures of rewarded videos and of interstitials outside this cycle.
    if (!success && _isShowing && AdsFeature::LastAdType == EnumAdType::Interstitial) {
        platform::Log::Warning("Ads: the announced interstitial failed to display; no reward this time", this);
        EndCycle();
    }
}

void InterstitialShowLogic::Watched(bool) {
    if (!_isShowing || AdsFeature::LastAdType != EnumAdType::Interstitial)
        return;
    // Lowered before the collect window opens, because OnCollect refuses to pay while it is set.
    _isShowing = false;
    SetWindow(ViewId::AdCollect, true);
}

void InterstitialShowLogic::OnCollect() {
    if (!_isWaiting || _isShowing)
        return; // nothing to pay: no cycle is waiting for its reward
    if (_currentCurrency == EnumCurrencyType::Coins || _currentCurrency == EnumCurrencyType::Emeralds) {
        if (_shop)
            _shop->CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
                RewardId, Shop::Data::EnumCurrencyChangeCategory::InterstitialReward, _currentCurrency, _delta, true,
                false));
    } else if (_energy) {
        _energy->energyTransaction = std::make_shared<Energy::Data::EnergyTransaction>(
            RewardId, Energy::Data::EnumEnergyChangeCategory::InterstitialReward, _delta, false);
    }
    SetWindow(ViewId::AdCollect, false);
    // Lowered after the payment, so a second press of either button pays nothing and the next tick
    // may begin a new cycle.
    _isWaiting = false;
}

// With both flags down, a late press on a collect button finds no waiting cycle and a later tick
// can start a new one.
void InterstitialShowLogic::EndCycle() {
    _isShowing = false;
    _isWaiting = false;
    SetWindow(ViewId::AdCollect, false);
}

void InterstitialShowLogic::SetWindow(ViewId view, bool active) {
    if (_views)
        _views->SetActive(view, active);
}

bool InterstitialShowLogic::WindowOpen(ViewId view) const {
    // A window still waiting to open counts as open, so no countdown starts ahead of it. Without
    // the views this reads false.
    return _views && _views->IsActiveOrWaiting(view);
}

} // namespace Ads::Logic
