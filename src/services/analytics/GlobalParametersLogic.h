// What every analytics event carries besides its own parameters: a snapshot of the player made afresh for
// each event (level, quest counts, balances, A/B groups, play time, the active board, the cloud account's
// id), then per active board its free cells, its locked items and what lies opened on it, then the
// inventory's cells. Every value is text.
#pragma once

#include "core/cloud/PlayFabFeature.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "services/analytics/AnalyticsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Analytics {

class GlobalParametersLogic : public framework::SingleBehaviour {
public:
    void AddGlobalParameters(platform::AnalyticsParameters& parameters) const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Inject<PlayFab::PlayFabFeature> _playFab{this};
    framework::Connection _onAdd;
};

} // namespace Analytics
