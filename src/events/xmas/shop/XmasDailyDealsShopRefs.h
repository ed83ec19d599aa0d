// The Christmas block of the shop window's daily deals: four authored deals, each free, sold for coins or
// emeralds, or sold for real money, giving an item or 10 energy. A deal with one price is taken once a day;
// one with several prices can be bought again the same day at the next price. The day change (XmasShopLogic)
// clears the day's flags and counts.
//
// Money: a wallet deal pays out only when the wallet reports the very transaction this block created. A
// real-money deal is sold through the purchases and paid out here as a seller of its product
// (Purchases::IProductGrant): the goods are the deal's own, the deal marked is the one whose product was
// bought (the tile that started it when it sells that product), and a purchase the store reports again at a
// later start, after a stop between the charge and the grant, is paid out then, once. Its item goes to the
// chest through the logged chest command, so the save that acknowledges the purchase holds it. Main thread.
#pragma once

#include "events/xmas/XmasFeature.h"
#include "events/xmas/shop/XmasShopConfig.h"

#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "resources/item-info/ItemInfoFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/IProductGrant.h"
#include "shop/purchases/PurchasesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class Text;
}
namespace Shop::Views {
class ShopOfferRefs;
}

namespace Xmas {

class XmasDailyDealsShopRefs : public framework::UpdateSystem, public Purchases::IProductGrant {
public:
    static constexpr const char* ShopId = "xmas_daily_deals";
    static constexpr int32_t EnergyForOffer = 10;

    XmasDailyDealsShopRefs();
    ~XmasDailyDealsShopRefs() override;

    // --- scene references, filled by the builder: tile i shows deal i ---
    std::vector<platform::Ref<::Shop::Views::ShopOfferRefs>> xmasOffers;
    platform::Ref<platform::ui::Text> timeLeftText;

    void Initialize(const Data::XmasShopConfig* config) { _shopConfig = config; }
    // Queue a rebuild of the tiles for the next frame.
    void BuildXmasShop();
    void OnButtonClicked(size_t index);
    // The balance in the deal's price currency covers the price.
    bool CanBePurchased(const Data::XmasShopDailyDealsOffer& offer, int32_t price) const;
    // The price of deal i's next purchase today.
    int32_t PriceOf(size_t index) const;

    // --- the real-money deals it pays out ---
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    const std::vector<Data::XmasShopDailyDealsOffer>& Deals() const;
    void BuildNow();
    void MarkBought(size_t index);
    void GiveItem(Items::Data::ItemTypeAndLevel item, platform::GameObject* zone);
    void GiveGoods(const Data::XmasShopDailyDealsOffer& deal, platform::GameObject* zone);
    void TransactionComplete(const ::Shop::Logic::ShopFeature::TransactionPtr& transaction);
    void ProductBought(Purchases::Data::EnumProduct product);
    void PurchaseFailed(Purchases::Data::EnumProduct product);
    void ShowInfo(size_t index);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<::Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<ItemInfo::ItemInfoFeature> _info{this};
    framework::Inject<Time::TimeFeature> _time{this};
    const Data::XmasShopConfig* _shopConfig = nullptr;
    std::vector<std::function<void()>> _actionsQueue;
    // A real-money purchase started from a tile here waits for the store.
    bool _purchaseInitialized = false;
    platform::Ref<platform::GameObject> _buySource;
    // The wallet purchase waiting for its transaction.
    ::Shop::Logic::ShopFeature::TransactionPtr _pendingTransaction;
    std::optional<Items::Data::ItemTypeAndLevel> _itemTryingToPurchase;
    int32_t _purchaseIndex = -1;
    platform::Ref<platform::GameObject> _spawnPosition;
    framework::Connection _onTransactionComplete;
    framework::Connection _onProductBought;
    framework::Connection _onPurchaseFailed;
};

} // namespace Xmas
