/*
 * Decides whether an advert may show and passes allowed requests on as events. A request goes
 * through the loaded check, then, unless forced, the NoAds and cooldown rules, is recorded in
 * shared fields and only then announced. Cooldowns are worked out from the stamps in lastAdTicks
 * and the show records, which this code reads but does not stamp. Purchases and the clock are
 * optional: without purchases nothing counts as bought, and without a clock the time is 0.
 */
#include "shop/ads/AdsFeature.h"

#include "shop/ads/AdsInitLogic.h"
#include "shop/ads/AdsSaveAndLoadDataLogic.h"
#include "shop/ads/BannerAdsLogic.h"
#include "shop/ads/InterstitialAdsLogic.h"
#include "shop/ads/RewardedAdsLogic.h"
#include "shop/purchases/PurchasesFeature.h"

#include "core/time/TimeFeature.h"

#include "platform/ads/IAdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Ads {

using Data::EnumAdPlacementType;
using Data::EnumAdType;
using Purchases::Data::EnumProduct;

// Static, so the last request belongs to no single facade: a new one still sees it until TryShowAd
// lets another through.
Data::EnumAdType AdsFeature::LastAdType = Data::EnumAdType::None;
Data::EnumAdPlacementType AdsFeature::LastAdPlacement = Data::EnumAdPlacementType::None;

AdsFeature::AdsFeature() = default;

AdsFeature::~AdsFeature() = default;

// Creates the local service on first use. The const queries read _service directly and create
// nothing, so before this call they may find no service at all.
platform::IAdService* AdsFeature::Service() {
    if (!_service) {
        _localService = std::make_unique<platform::LocalAdService>(GetEngine());
        _service = _localService.get();
    }
    return _service;
}

// Destroys a local service made earlier, along with the listeners added to it, so call this before
// anyone keeps a pointer to the old one.
platform::LocalAdService* AdsFeature::MakeLocalService(const platform::LocalAdOptions& options) {
    _localService = std::make_unique<platform::LocalAdService>(GetEngine(), options);
    _service = _localService.get();
    return _localService.get();
}

void AdsFeature::OnStart() {
    Initialize();
}

// The flag is set by OnSdkInitialized and not here, so a second call before the service has
// answered raises the event again.
void AdsFeature::Initialize() {
    if (!_initialized)
        OnInitialize.Invoke();
}

int64_t AdsFeature::Now() const {
    return Time::NowOr(_time.Get(), 0);
}

// Subtracts as 64-bit integers before converting, because a float cannot hold large tick counts
// exactly. A gap of 30 * TicksPerSecond gives 30. A stamp of 0 gives a huge age with a running
// clock, but an age of 0 without one.
float AdsFeature::SecondsSince(int64_t ticks) const {
    return static_cast<float>(Now() - ticks) / static_cast<float>(platform::TicksPerSecond);
}

bool AdsFeature::IsPayer() const {
    return _purchases && _purchases->IsPayer();
}

bool AdsFeature::IsSubscriptionBought() const {
    return _purchases && _purchases->IsProductBought(EnumProduct::Subscription);
}

void AdsFeature::OnAwake() {
    if (_purchases)
        _purchases->AddGrant(this);
}

// Takes back the pointer given in OnAwake, so that purchases do not keep a grant that no longer
// exists.
void AdsFeature::OnDestroyed() {
    if (_purchases)
        _purchases->RemoveGrant(this);
}

bool AdsFeature::GrantsProduct(EnumProduct product) const {
    return product == EnumProduct::NoAds;
}

// True only while a NoAds record exists and is not bought; a missing record gives false, and so
// does one already paid out.
bool AdsFeature::CanGrantNow(EnumProduct product) const {
    if (product != EnumProduct::NoAds || !_purchases)
        return false;
    for (const auto& record : _purchases->products)
        if (record.type == EnumProduct::NoAds)
            return !record.bought;
    return false;
}

bool AdsFeature::IsNoAdsBought() const {
    if (!_purchases)
        return false;
    for (const auto& product : _purchases->products)
        if (product.type == EnumProduct::NoAds)
            return product.bought;
    return false;
}

// Every type other than Interstitial is looked up in the rewarded list. The first governing
// trigger wins, so the order in the settings counts.
const Settings::AdTriggerSettings* AdsFeature::GetAddTriggerSettings(EnumAdType type,
                                                                     EnumAdPlacementType placement) const {
    const auto& triggers = type == EnumAdType::Interstitial ? settings.interstitialTriggers : settings.rewardedTriggers;
    for (const auto& trigger : triggers)
        if (trigger.Governs(placement))
            return &trigger;
    // insert reports true only for a new pair, which limits the warning to once; the set is
    // mutable because this query is const.
    if (_warnedWithoutTrigger.insert({type, placement}).second)
        platform::Log::Warning("Ads: no trigger governs placement " + std::to_string(static_cast<int>(placement)) +
                                   " of ad type " + std::to_string(static_cast<int>(type)) +
                                   "; it shows without cooldowns",
                               this);
    return nullptr;
}

bool AdsFeature::AdLoaded(EnumAdType type) const {
    // Either condition counts as loaded for every type, without asking the service or even needing
    // one.
    if (settings.adIdsNotSet || IsSubscriptionBought())
        return true;
    switch (type) {
    case EnumAdType::Rewarded:
    case EnumAdType::Interstitial:
        // The cast goes by number, so both enums must keep equal values for these two types.
        return _service && _service->IsAdReady(static_cast<platform::AdType>(static_cast<int>(type)));
    case EnumAdType::Banner:
        return true;
    default:
        return false;
    }
}

bool AdsFeature::AdCanBeShownIfLoaded(EnumAdType type, EnumAdPlacementType placement) const {
    if (type == EnumAdType::Banner)
        return true;
    const Settings::AdTriggerSettings* trigger = GetAddTriggerSettings(type, placement);
    if (IsNoAdsBought() && type == EnumAdType::Interstitial)
        return false;
    if (!trigger)
        return true;
    // With a global cooldown of 30, an advert 20 seconds ago refuses this one, while exactly 30
    // seconds lets it through to the local check.
    if (SecondsSince(lastAdTicks) < trigger->globalCooldownInSeconds)
        return false;
    const auto data = FindAdData(type, placement);
    if (!data)
        return true;
    return SecondsSince(data->lastShowTicks) >= trigger->localCooldownInSeconds;
}

bool AdsFeature::AdReady(EnumAdType type, EnumAdPlacementType placement) const {
    return AdLoaded(type) && AdCanBeShownIfLoaded(type, placement);
}

bool AdsFeature::TryShowAd(EnumAdType type, EnumAdPlacementType placement, bool force) {
    if (!AdLoaded(type) && !IsSubscriptionBought()) {
        platform::Log::Info("Ad not loaded", this);
        return false;
    }
    // Forcing skips the cooldowns and the NoAds rule, but not the loaded check above.
    if (!force && !AdCanBeShownIfLoaded(type, placement)) {
        platform::Log::Info("Ad can't be shown", this);
        return false;
    }
    // Recorded before the events, which carry no arguments: listeners can learn what to show only
    // from these fields. The true returned below means the request was passed on, not that an
    // advert reached the screen.
    LastAdType = type;
    LastAdPlacement = placement;
    adTypeInProgress = type;
    OnTriggered.Invoke();
    OnShow.Invoke();
    return true;
}

float AdsFeature::GetCooldownLeftInSeconds(EnumAdType type, EnumAdPlacementType placement) const {
    float left = 0;
    // The service may hold its own wait between two adverts of a type.
    if (_service && (type == EnumAdType::Rewarded || type == EnumAdType::Interstitial))
        left = static_cast<float>(
            _service->GetCooldownLeftInSeconds(static_cast<platform::AdType>(static_cast<int>(type))));
    const Settings::AdTriggerSettings* trigger = GetAddTriggerSettings(type, placement);
    if (!trigger)
        return std::max(left, 0.0f);
    const float global = trigger->globalCooldownInSeconds - SecondsSince(lastAdTicks);
    const auto data = FindAdData(type, placement);
    const float local = data ? trigger->localCooldownInSeconds - SecondsSince(data->lastShowTicks) : 0.0f;
    // The longest wait decides: 20 seconds left globally, 70 locally and 5 in the service give 70.
    // The closing 0 hides cooldowns already past. NoAds plays no part, so 0 does not promise that
    // an interstitial may show.
    return std::max({global, local, left, 0.0f});
}

// Looks at loading and payer status only; cooldowns and NoAds are left to AdCanBeShownIfLoaded.
bool AdsFeature::IsInterstitialCanBeShown() const {
    return AdLoaded(EnumAdType::Interstitial) && !IsPayer();
}

void AdsFeature::SetCountryCode(const std::string& code) {
    countryCode = code;
    OnCountryCodeSet.Invoke();
}

// Replaces the whole set and raises the event once, after the last region is in, so listeners do
// not see a half-filled set.
void AdsFeature::SetInterstitialRegions(const std::vector<std::string>& regions) {
    InterstitialsRegions.clear();
    for (const std::string& region : regions)
        InterstitialsRegions.insert(region);
    OnInterstitialRegionsSet.Invoke();
}

std::shared_ptr<Data::AdData> AdsFeature::FindAdData(EnumAdType type, EnumAdPlacementType placement) const {
    for (const auto& data : adsDatas)
        if (data && data->type == type && data->placement == placement)
            return data;
    return nullptr;
}

// The list and the caller share the record, so changes made through the result are seen by the
// cooldown checks.
std::shared_ptr<Data::AdData> AdsFeature::GetAdData(EnumAdType type, EnumAdPlacementType placement) {
    if (auto data = FindAdData(type, placement))
        return data;
    auto data = std::make_shared<Data::AdData>();
    data->type = type;
    data->placement = placement;
    adsDatas.push_back(data);
    return data;
}

// A given service is set before the logics are added, since AdsInitLogic asks for one as it wakes
// and would otherwise cause a local one to be made. The facade does not own a service passed in
// here.
AdsFeature* AddAds(platform::GameObject& object, platform::IAdService* service) {
    auto* ads = object.AddComponent<AdsFeature>();
    if (service)
        ads->SetService(service);
    object.AddComponent<Logic::AdsInitLogic>();
    object.AddComponent<Logic::RewardedAdsLogic>();
    object.AddComponent<Logic::InterstitialAdsLogic>();
    object.AddComponent<Logic::BannerAdsLogic>();
    object.AddComponent<Logic::AdsSaveAndLoadDataLogic>();
    return ads;
}

} // namespace Ads
