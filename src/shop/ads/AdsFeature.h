// Advertising as the game's features use it, and the one place that decides whether an advert may show.
// A caller asks AdReady(type, placement) to decide whether to offer an advert button and calls
// TryShowAd(type, placement, force) when the player (or an automatic flow) asks for one. TryShowAd applies
// the rules (the ad is loaded; unless forced, the trigger's global and local cooldowns have run out and an
// interstitial is not bought away by NoAds), records the request in LastAdType / LastAdPlacement /
// adTypeInProgress and raises OnTriggered and OnShow; the logic of that type (RewardedAdsLogic,
// InterstitialAdsLogic, BannerAdsLogic) answers OnShow through the ad service and reports back here:
// OnDisplayed(true) when an advert comes on screen and OnDisplayed(false) when one fails to; OnWatched when
// it closes, true for an interstitial and for a rewarded video watched to its end.
//
// The facade keeps one show record per (type, placement) pair (saved), the global cooldown clock
// lastAdTicks (not saved), and the automatic interstitial's tuning and the player's country.
#pragma once

#include "shop/ads/AdData.h"
#include "shop/ads/AdsSettings.h"
#include "wallet/ads/EnumAdPlacementType.h"
#include "wallet/ads/EnumAdType.h"
#include "shop/purchases/PurchasesFeature.h"

#include "wallet/ads/IAdverts.h"

#include "core/IAdServiceProvider.h"
#include "core/audio/IAdvertsOnScreen.h"
#include "core/time/TimeFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class IAdService;
class LocalAdService;
class GameObject;
struct LocalAdOptions;
} // namespace platform

namespace Ads {

class AdsFeature : public framework::SingleBehaviour,
                   public Core::IAdServiceProvider,
                   public Purchases::IProductGrant,
                   public Audio::IAdvertsOnScreen,
                   public IAdverts {
public:
    AdsFeature();
    ~AdsFeature() override;

    // --- events (each raised only when somebody listens) ---
    framework::Event<> OnLoaded;
    framework::Event<> OnTriggered;
    framework::Event<> OnShow;
    framework::Event<bool> OnDisplayed;
    framework::Event<bool> OnWatched;
    // Audio::IAdvertsOnScreen (and IAdverts, the watched one): the same two events, for the audio's silence
    // while an advert shows and for the board's rewarded skips.
    framework::Event<bool>& AdDisplayed() override { return OnDisplayed; }
    framework::Event<bool>& AdWatched() override { return OnWatched; }
    framework::Event<Data::EnumAdType> OnHide;
    framework::Event<> OnInitialize;
    framework::Event<> OnInterstitialRegionsSet;
    framework::Event<> OnCountryCodeSet;

    Settings::AdsSettings settings;
    // The player tapped the advert being shown.
    bool lastAdClicked = false;
    // Game-clock ticks of the last show that stamped the global cooldown; 0 after every start.
    int64_t lastAdTicks = 0;
    // The latest request TryShowAd let through.
    static Data::EnumAdType LastAdType;
    static Data::EnumAdPlacementType LastAdPlacement;
    bool IsLastAd(Data::EnumAdType type, Data::EnumAdPlacementType placement) const override {
        return LastAdType == type && LastAdPlacement == placement;
    }
    std::vector<std::shared_ptr<Data::AdData>> adsDatas;
    // The automatic interstitial's tuning (the remote configuration may replace it).
    float firstInterstitialShowDelay = 120;
    float secondInterstitialShowDelay = 180;
    int32_t firstPlayDayToShowInterstitial = 2;
    std::set<std::string> InterstitialsRegions;
    // The type whose show is under way; None when idle. A banner show leaves it at Banner until a
    // full-screen advert ends.
    Data::EnumAdType adTypeInProgress = Data::EnumAdType::None;
    // The country of the device's public address; empty until looked up.
    std::string countryCode;

    bool IsInitialized() const { return _initialized; }
    void OnSdkInitialized() { _initialized = true; }
    // Asks for the ad service to be started when it is not yet.
    void Initialize();

    bool AdLoaded(Data::EnumAdType type) const;
    bool AdCanBeShownIfLoaded(Data::EnumAdType type, Data::EnumAdPlacementType placement) const;
    // An ad of the type is loaded and the placement may show it now.
    bool AdReady(Data::EnumAdType type, Data::EnumAdPlacementType placement) const override;
    // Applies the rules and, when they allow, starts the show. True when the request was let through.
    bool TryShowAd(Data::EnumAdType type, Data::EnumAdPlacementType placement, bool force) override;
    // Seconds until the placement may show an ad of the type again; 0 when it may now. Never negative.
    float GetCooldownLeftInSeconds(Data::EnumAdType type, Data::EnumAdPlacementType placement) const override;
    bool IsInterstitialCanBeShown() const;
    // The rule of the pair: the first trigger of the type's list that governs the placement, or nullptr
    // (logged once per pair: such a placement has no cooldowns and stamps nothing).
    const Settings::AdTriggerSettings* GetAddTriggerSettings(Data::EnumAdType type,
                                                             Data::EnumAdPlacementType placement) const;
    void SetCountryCode(const std::string& code);
    void SetInterstitialRegions(const std::vector<std::string>& regions);
    // The record of the pair, added (and saved from then on) when there is none.
    std::shared_ptr<Data::AdData> GetAdData(Data::EnumAdType type, Data::EnumAdPlacementType placement);
    std::shared_ptr<Data::AdData> GetLastAdData() { return GetAdData(LastAdType, LastAdPlacement); }
    // The record of the pair without adding one.
    std::shared_ptr<Data::AdData> FindAdData(Data::EnumAdType type, Data::EnumAdPlacementType placement) const;

    // The game clock's local time ("now"), 0 without a clock.
    int64_t Now() const;
    bool IsPayer() const;
    bool IsSubscriptionBought() const;
    bool IsNoAdsBought() const;
    // NoAds is paid out by its bought flag, which the ad rules read; once, while its record is not bought.
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;

    // The service to use; set before the feature wakes. Without one the first use makes the local service.
    void SetService(platform::IAdService* service) { _service = service; }
    platform::IAdService* Service();
    platform::IAdService* AdService() override { return Service(); }
    // Makes the feature's own local service with these options and uses it.
    platform::LocalAdService* MakeLocalService(const platform::LocalAdOptions& options);
    // The local service when the feature made it itself (the game's own run); nullptr otherwise.
    platform::LocalAdService* OwnLocalService() const { return _localService.get(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    float SecondsSince(int64_t ticks) const;

    std::unique_ptr<platform::LocalAdService> _localService;
    platform::IAdService* _service = nullptr;
    bool _initialized = false;
    mutable std::set<std::pair<Data::EnumAdType, Data::EnumAdPlacementType>> _warnedWithoutTrigger;

    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Time::TimeFeature> _time{this};
};

// Adds the facade with its type logics, its save and its start logic to the object; with a service given it
// is used instead of the local one.
AdsFeature* AddAds(platform::GameObject& object, platform::IAdService* service = nullptr);

} // namespace Ads
