// The daily deals: a row of items, each sold once a day for coins, emeralds or free, into the main board's
// chest. The deals are made from the settings the first time the list is empty and then kept in the save;
// they all become available again at the first local midnight after the earliest purchase or renewal (the
// local clock, so a player who changes zone renews at the new zone's midnight). A renewal lights the red
// point of the shop buttons until the shop is opened at a part other than the special offers.
//
// A spend completed after the deals were renewed meanwhile (a conversion held open across midnight) still
// gives the paid item, and leaves the renewed list as it is.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "core/localization/EnumLanguage.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <cstdint>

namespace Shop::Views {
class ShopOfferRefs;
}

namespace Shop::Logic {

class DailyDealsOffersLogic : public framework::UpdateSystem {
public:
    DailyDealsOffersLogic();
    ~DailyDealsOffersLogic() override;

    void BuyBtnClicked(Views::ShopOfferRefs& refs);
    void BuyOfferWhenTransactionComplete(const ShopFeature::TransactionPtr& transaction);
    // When the deals renew next (local ticks); 0 without deals.
    int64_t RenewalTicks() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Init();
    void RefreshOffersData();
    void RefreshOffersViews();
    void BuyOffer();

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    int32_t _moneyVisible = 0;
    Localization::Data::EnumLanguage _language = Localization::Data::EnumLanguage::None;
    platform::Ref<Views::ShopOfferRefs> _offer;
    bool _dailyDealsOffersChanged = true;
    framework::Connection _onTransactionComplete;
    framework::Connection _onDealChanged;
};

} // namespace Shop::Logic
