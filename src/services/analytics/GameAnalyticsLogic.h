// What happens to the player's economy and screens: coins and emeralds changed ("soft_currency",
// "hard_currency"), energy and experience gained, new levels, screens shown and closed, the inventory used, the
// special-offers group and the notifications switch changed, a heartbeat every two minutes of play, the rate-us
// prompt's answer, and the "first_update" and "tester" markers. Some changes come as events; the others are
// seen by comparing, once a frame, a feature's value with the one of the previous frame.
#pragma once

#include "services/analytics/AnalyticsFeature.h"
#include "services/pushes/PushesFeature.h"
#include "services/rate-us/RateUsFeature.h"

#include "core/time/TimeFeature.h"
#include "items/inventory/StorageFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <set>
#include <string>
#include <vector>

namespace Analytics {

class GameAnalyticsLogic : public framework::UpdateSystem {
public:
    static const std::set<int32_t>& LevelsToLog();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnViewSetActive(Views::Data::EnumView view, bool isActive);
    void OnCurrency(const Shop::Logic::ShopFeature::TransactionPtr& transaction);
    void OnEnergy(const Energy::Data::EnergyTransactionPtr& transaction);
    void OnExperience(const Experience::Data::ExperienceTransaction& transaction);
    void OnLeveledUp();
    void CheckInventory();

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Storage::StorageFeature> _storage{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<RateUs::RateUsFeature> _rateUs{this};
    framework::Inject<Pushes::PushesFeature> _pushes{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<framework::DevFeature> _dev{this};

    framework::Connection _onSetActive;
    framework::Connection _onTransaction;
    framework::Connection _onExperience;
    framework::Connection _onLeveledUp;
    framework::Connection _onEnergy;

    bool _firstUpdateReported = false;
    int32_t _reportedPlayerLevel = -1;
    bool _rateUsIsActive = false;
    std::vector<Storage::StorageFeature::ItemDataPtr> _storedItems;
    int32_t _openedCellsCountAtStorage = 0;
    std::string _specialOffersGroup;
    bool _isPushesDisabled = true;
    int32_t _twoMinutesPassed = 0;
    int32_t _previousTwoMinutesPassed = 0;
};

} // namespace Analytics
