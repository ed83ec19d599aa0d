// Money's reports, all flagged for the second service:
// - PurchasesAnalyticsLogic: "billing_action" at the start, failure and success of a store purchase;
//   "payment_succeed" (and "first_purchase" for the player's first) with the product, its price and currency and
//   what it held; the attribution service's "af_purchase". It only reports: the goods are granted elsewhere,
//   and a report that fails never stops the grant.
// - SpecialOffersAnalyticsLogic: "offer" "show" for every active offer when the shop's offers page opens,
//   "click" when the shop starts and stops waiting for an offer's purchase, "purchase" when it records one
//   bought; and what a special offer's purchase held, for "payment_succeed".
#pragma once

#include "services/analytics/AnalyticsFeature.h"

#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/UpdateSystem.h"

namespace Analytics {

class PurchasesAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ReportPurchase(Purchases::Data::EnumProduct type, const Purchases::Data::Product& product);
    void ReportBilling(Purchases::Data::EnumProduct type, const char* action, const std::string& result);

    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Connection _onBoughtReport;
    framework::Connection _onStart;
    framework::Connection _onFailed;
    framework::Connection _onBoughtBilling;
};

class SpecialOffersAnalyticsLogic : public framework::UpdateSystem {
public:
    // What the offer holds: "coins_", "gems_", "bonus_", "energy_" parts and item packs, joined by "/".
    std::string ContentText(const Shop::Data::SpecialOfferSettings& offer) const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Report(const Shop::Logic::ShopFeature::OfferPtr& offer, const char* action, float showDuration,
                float purchaseTime);

    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<AnalyticsFeature> _analytics{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onGetContent;
    Shop::Data::EnumShopPart _openedShopPart = Shop::Data::EnumShopPart::None;
    Shop::Logic::ShopFeature::OfferPtr _waitingForSpecialOfferBought;
    Shop::Logic::ShopFeature::OfferPtr _lastBoughtSpecialOffer;
    float _shopOpenedSeconds = 0;
};

// A special offer's store product: the discounted one, or the full price when there is none.
std::string OfferPurchaseKey(const Shop::Data::SpecialOfferSettings& offer);

} // namespace Analytics
