// The coin pack tiles of the shop window. Tile t sells moneyAtPacks[t] coins; the first tiles (as many as
// moneyPacksCostsInEmeralds has prices) are bought for emeralds, the others for real money as the product of
// their index. A tile whose product would be the catch-all coin product, which pays nothing, is not sold: the
// rule is checked when the logic wakes, logged, and the tile stays hidden. An emerald purchase pays the coins
// before the emeralds are taken; a granted real-money purchase pays the coins of the tile its product names.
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
#include <vector>

namespace platform {
class IStoreController;
}
namespace Shop::Views {
class ShopOfferRefs;
}

namespace Shop::Logic {

class MoneyOffersLogic : public framework::UpdateSystem, public Purchases::IProductGrant {
public:
    MoneyOffersLogic();
    ~MoneyOffersLogic() override;

    // Offer ids 0 to 4 are the five coin products; any other is the catch-all one.
    static Purchases::Data::EnumProduct OfferIdToEnumProduct(int32_t offerId);
    // The tile a coin product pays, none for any other product.
    static std::optional<int32_t> TileOf(Purchases::Data::EnumProduct product);
    // Whether the settings sell tile t: it has an amount, and it is either priced in emeralds or sold as a
    // product that pays coins.
    static bool IsSold(const Settings::ShopSettings& settings, int32_t tile);

    void BuyPack(Views::ShopOfferRefs& offer);
    void ProductBought(Purchases::Data::EnumProduct type, const Purchases::Data::Product& product);

    // --- the packs it pays out ---
    bool GrantsProduct(Purchases::Data::EnumProduct product) const override;
    bool CanGrantNow(Purchases::Data::EnumProduct product) const override;

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Redraw();
    int32_t IndexOf(const Views::ShopOfferRefs& offer) const;

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    int32_t _emeraldsVisible = -1;
    bool _previousShopActiveState = false;
    platform::IStoreController* _storeController = nullptr;
    bool _firstFrame = true;
    framework::Connection _onProductBought;
};

} // namespace Shop::Logic
