// Shows interstitials on its own and pays a small reward for each. Every 5 seconds of real time, once the
// start-up pop-ups are over, it checks: the play day, the player's country against the interstitial
// regions (the country is looked up once per run), a loaded interstitial, no payer, no cycle under way, and
// the waits after the start and after the last advert. When all hold, a countdown window announces the
// advert and its reward (drawn from the settings) for four seconds of real time, the interstitial is shown,
// and after it has closed the collect window pays the reward, whichever of its buttons is pressed.
//
// An interstitial that is refused or fails to display ends the cycle at once and pays nothing, and only the
// close of this cycle's interstitial opens the collect window.
#pragma once

#include "shop/ads/AdWindowsRefs.h"
#include "shop/ads/AdsFeature.h"
#include "shop/ads/IPlayDays.h"
#include "wallet/currency/EnumCurrencyType.h"
#include "shop/logic/ShopFeature.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/connectivity/InternetConnectionFeature.h"
#include "core/time/TimeFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "views/IViews.h"
#include "views/IStartUpQueue.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Ads::Logic {

class InterstitialShowLogic : public framework::UpdateSystem {
public:
    static constexpr float TickSeconds = 5.0f;
    static constexpr int CountdownFrom = 3;
    static constexpr const char* RewardId = "interstitial_reward";

    // Finds the player's country and answers once with its code, "" when it could not be found. The game's
    // own goes through the cloud account's country lookup.
    std::function<void(std::function<void(const std::string&)>)> findCountry;

    // Held as references: the windows may be destroyed before this logic when the scene unloads.
    platform::Ref<Views::AdWarningRefs> warningRefs;
    platform::Ref<Views::AdCollectRefs> collectRefs;

    void OnTick();
    void OnCollect();
    bool IsWaiting() const { return _isWaiting; }
    bool IsShowing() const { return _isShowing; }
    Shop::Data::EnumCurrencyType CurrentCurrency() const { return _currentCurrency; }
    int32_t Delta() const { return _delta; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void InitializeCountry();
    void StartAdCountdown();
    void CountdownStep(int i);
    void EndCountdown();
    void SetCurrency(Shop::Data::EnumCurrencyType currency);
    void Watched(bool watched);
    void Displayed(bool success);
    void EndCycle();
    void SetWindow(::Views::Data::EnumView view, bool active);
    bool WindowOpen(::Views::Data::EnumView view) const;

    framework::Inject<AdsFeature> _adsFeature{this};
    framework::Inject<Time::TimeFeature> _timeFeature{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<InternetConnection::InternetConnectionFeature> _internetConnection{this};
    framework::Inject<IPlayDays> _playDays{this};
    framework::Inject<::Views::IStartUpQueue> _startOrderShow{this};
    // The cloud account, whose country lookup the game's own findCountry asks.
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Connection _onWatched, _onDisplayed;
    int _collectListener = -1, _closeListener = -1;

    bool _isWaiting = false;
    bool _isShowing = false;
    Shop::Data::EnumCurrencyType _currentCurrency = Shop::Data::EnumCurrencyType::None;
    int32_t _delta = 0;
    bool _isInitializing = false;
    int64_t _startTime = 0;
    bool _isStarted = false;
    float _time = 0;
};

} // namespace Ads::Logic
