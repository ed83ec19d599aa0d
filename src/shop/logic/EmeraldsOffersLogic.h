// The emerald pack tiles of the shop window, sold for real money: each tile shows its amount and the price of
// its product, and buys it through the purchases. A tile's slot is its index, one step bigger for a payer;
// the slot picks the amount and the product. A granted pack pays its emeralds into the wallet; the amount is
// that of the product the store reported, so a purchase completed later (after a restart, or after another
// tile was tapped) pays what was bought.
#pragma once

#include "shop/logic/ShopFeature.h"
#include "shop/purchases/EnumProduct.h"
#include "shop/purchases/Product.h"
#include "shop/purchases/PurchasesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <optional>

namespace Shop::Views {
class ShopOfferRefs;
}

namespace Shop::Logic {

class EmeraldsOffersLogic : public framework::UpdateSystem, public Purchases::IProductGrant {
public:
    EmeraldsOffersLogic();
    ~EmeraldsOffersLogic() override;

    static Purchases::Data::EnumProduct OfferIdToEnumProduct(int32_t slot);
    // The slot of an emerald pack product, none for any other product.
    static std::optional<int32_t> SlotOf(Purchases::Data::EnumProduct product);

    void BuyPack(Views::ShopOfferRefs& offer);
    void ProductBought(Purchases::Data::EnumProduct type, const Purchases::Data::Product& product);

    // --- the packs it pays out ---
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Redraw();

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    bool _previousShopActiveState = false;
    int32_t _offerId = 0;
    bool _refreshView = true;
    framework::Connection _onProductBought;
    framework::Connection _onProductsUpdated;
};

} // namespace Shop::Logic
