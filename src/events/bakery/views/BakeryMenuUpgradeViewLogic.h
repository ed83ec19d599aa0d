// The next-menu block of the bakery shop: its number (a Roman numeral), picture and coin price, and the
// purchase. A bought menu raises the bakery's menu level by one and starts the new menu's fixed orders from
// their first; the raise comes from the purchase's own completion, also when its coins were made up with
// emeralds, and is saved at once. With every menu owned the offer is hidden and a buy does nothing.
#pragma once

#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryShopFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/Priority.h"
#include "framework/UpdateSystem.h"

namespace Bakery::Views {

class BakeryMenuUpgradeViewLogic : public framework::UpdateSystem {
public:
    EXECUTION_ORDER(framework::Priority::Low)

    static constexpr const char* TransactionId = "bakery_menu_upgrade";

    void BuyUpgrade();
    void RefreshView(bool force);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Upgraded();

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<BakeryShopFeature> _bakeryShop{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Connection _onTransactionComplete;
    framework::Connection _onUiUpdated;
    int _buyListener = -1;
    bool _previousActiveState = false;
    int32_t _previousMenuLevel = -1;
    int32_t _language = -1;
};

} // namespace Bakery::Views
