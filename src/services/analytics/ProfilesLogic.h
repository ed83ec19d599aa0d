// The player's profile at the event service: whenever the app is paused or resumed, or gains or loses focus,
// a flat set of text attributes (progress, wallet, purchases, ads, boards and inventory) is reported whole.
// Nothing is reported before the device id is known, or while the wallet has never held nor spent an
// emerald.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "services/analytics/AnalyticsFeature.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include "platform/analytics/IAnalyticsService.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Analytics {

class ProfilesLogic : public framework::SingleBehaviour {
public:
    static constexpr size_t EntriesPerChunk = 8;

    // The attributes in order; empty when nothing is to be reported.
    platform::AnalyticsTextParameters BuildProfile() const;
    void ReportProfile();
    // Entries of "/" + text, EntriesPerChunk to an attribute named prefix + n (n from 1).
    static void AddChunks(platform::AnalyticsTextParameters& profile, const std::string& prefix,
                          const std::vector<std::string>& entries);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Ads::AdsFeature> _ads{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Inject<Subscription::SubscriptionFeature> _subscription{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
};

} // namespace Analytics
