/*
 * Sells the coin tiles of the shop window and pays the coins out by two routes. Redraw writes the
 * amount and the emerald cost onto each sold tile, and BuyPack reads them back from the tile: with
 * an emerald cost it settles the deal at once through transactions, without one it starts a store
 * purchase that ends later in ProductBought. That second route finds the tile from the product and
 * the amount from the settings, so it does not depend on which tile was tapped. IsSold decides
 * which tiles are bound, drawn and bought.
 */
#include "shop/goods/MoneyOffersLogic.h"

#include "shop/goods/ShopGoods.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace Shop::Logic {

using Purchases::Data::EnumProduct;

namespace {

// The position in the table is the offer id and the tile is one more, so the order decides which
// amount a product pays. The bounds in OfferIdToEnumProduct and TileOf are written out as numbers
// and have to follow the table's length.
constexpr EnumProduct OfferProducts[] = {EnumProduct::CoinsPack5, EnumProduct::CoinsPack10, EnumProduct::CoinsPack15,
                                         EnumProduct::CoinsPack20, EnumProduct::CoinsPack50};

// Tile 1 asks for id 0 and gets CoinsPack5, tile 5 gets CoinsPack50. Tile 0 asks for id -1 and,
// like tile 6 and above, falls to CoinsPack2.
EnumProduct TileProduct(int32_t tile) {
    return MoneyOffersLogic::OfferIdToEnumProduct(tile - 1);
}

} // namespace

MoneyOffersLogic::MoneyOffersLogic() = default;
MoneyOffersLogic::~MoneyOffersLogic() = default;

EnumProduct MoneyOffersLogic::OfferIdToEnumProduct(int32_t offerId) {
    return offerId >= 0 && offerId <= 4 ? OfferProducts[offerId] : EnumProduct::CoinsPack2;
}

// Undoes TileProduct for the products of the table: CoinsPack15 has id 2 and gives tile 3, and
// tile 3 leads back to CoinsPack15. CoinsPack2 is not in the table, so it gives none and is not
// granted here.
std::optional<int32_t> MoneyOffersLogic::TileOf(EnumProduct product) {
    for (int32_t id = 0; id < 5; ++id)
        if (OfferProducts[id] == product)
            return id + 1;
    return std::nullopt;
}

// A pack whose tile has no amount in the settings pays nothing: it is not sold.
bool MoneyOffersLogic::GrantsProduct(EnumProduct product) const {
    return CanGrantNow(product);
}

bool MoneyOffersLogic::CanGrantNow(EnumProduct product) const {
    const std::optional<int32_t> t = TileOf(product);
    if (!t || !_shop)
        return false;
    // The tile is between 1 and 5 here, so moneyAtPacks needs six entries before CoinsPack50 can
    // be granted. Entry 0 belongs to a tile that no product names.
    const auto& amounts = _shop->settings.moneyAtPacks;
    return *t < static_cast<int32_t>(amounts.size()) && amounts[*t] > 0;
}

bool MoneyOffersLogic::IsSold(const Settings::ShopSettings& settings, int32_t tile) {
    // The range is tested before the amount is read, since it guards the index. It also turns away
    // the -1 that IndexOf returns for a tile outside the window's list.
    if (tile < 0 || tile >= static_cast<int32_t>(settings.moneyAtPacks.size()) || settings.moneyAtPacks[tile] <= 0)
        return false;
    // An emerald price is enough by itself: tile 0 with a price is sold although its product would
    // be CoinsPack2. Past the priced tiles only tiles 1 to 5 have a product that pays.
    if (tile < static_cast<int32_t>(settings.moneyPacksCostsInEmeralds.size()))
        return true;
    return TileProduct(tile) != EnumProduct::CoinsPack2;
}

void MoneyOffersLogic::OnAwake() {
    // The grant is registered even when there is no shop; CanGrantNow then answers false for every
    // product. OnDestroyed takes it back, as the purchases were handed a pointer to this object.
    if (_purchases)
        _purchases->AddGrant(this);
    if (!_shop)
        return;
    if (Views::ShopViewRefs* view = _shop->shopView.Get())
        for (size_t t = 0; t < view->moneyOffers.size(); ++t) {
            Views::ShopOfferRefs* tile = view->moneyOffers[t].Get();
            if (!tile)
                continue;
            if (!IsSold(_shop->settings, static_cast<int32_t>(t))) {
                // Real money would be taken for nothing: the tile is not offered.
                platform::Log::Error("Coin pack tile " + std::to_string(t) +
                                         " has no coins, or no emerald price and no product that pays coins; it is "
                                         "not sold",
                                     this);
                tile->GetGameObject().SetActive(false);
                continue;
            }
            Goods::BindButton<Views::ShopOfferRefs>(tile->getBtn, tile,
                                                    [this](Views::ShopOfferRefs& offer) { BuyPack(offer); });
        }
    if (_purchases)
        _onProductBought = _purchases->OnProductBought.Subscribe(
            [this](EnumProduct type, const Purchases::Data::Product& product) { ProductBought(type, product); });
}

void MoneyOffersLogic::OnDestroyed() {
    if (_purchases)
        _purchases->RemoveGrant(this);
    _onProductBought.Disconnect();
}

void MoneyOffersLogic::OnUpdate() {
    Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    if (!view || !view->view)
        return;
    const bool active = view->view->isActive;
    platform::IStoreController* controller = _purchases ? _purchases->StoreController : nullptr;
    // The real-money texts come from the purchases, so a changed store controller calls for a
    // redraw, as do the window opening or closing and a new emerald count. Redraw stores the
    // emerald count itself; the other two values are stored below, after the comparison.
    if (_firstFrame || active != _previousShopActiveState || _shop->emeraldsVisible != _emeraldsVisible ||
        controller != _storeController)
        Redraw();
    _firstFrame = false;
    _previousShopActiveState = active;
    _storeController = controller;
}

// Uses the shop and its view without testing them; OnUpdate has done so just before the call.
void MoneyOffersLogic::Redraw() {
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    const Settings::ShopSettings& settings = _shop->settings;
    _emeraldsVisible = _shop->emeraldsVisible;
    for (size_t i = 0; i < view->moneyOffers.size(); ++i) {
        Views::ShopOfferRefs* tile = view->moneyOffers[i].Get();
        const int32_t t = static_cast<int32_t>(i);
        if (!tile || !IsSold(settings, t))
            continue;
        tile->goodsAmount = settings.moneyAtPacks[i];
        if (tile->amountText)
            tile->amountText->text = std::to_string(tile->goodsAmount);
        // With two emerald prices in the settings, tiles 0 and 1 show emeralds and tile 2 onwards
        // show the store's price. The cost of 0 written for the latter is what sends BuyPack to
        // the store.
        const bool forEmeralds = i < settings.moneyPacksCostsInEmeralds.size();
        if (forEmeralds) {
            tile->costInEmeralds = settings.moneyPacksCostsInEmeralds[i];
        } else {
            tile->costInEmeralds = 0;
            if (tile->realMoneyText)
                tile->realMoneyText->text = _purchases ? _purchases->GetProductCost(TileProduct(t), true) : "";
        }
        if (tile->emeraldsText)
            tile->emeraldsText->text = std::to_string(tile->costInEmeralds);
        Goods::SetShown(tile->forRealMoneyObj, !forEmeralds);
        Goods::SetShown(tile->forEmeraldsObj, forEmeralds);
        if (tile->spriteImage && i < settings.coinsOffersSprites.size())
            tile->spriteImage->sprite = settings.coinsOffersSprites[i];
    }
}

int32_t MoneyOffersLogic::IndexOf(const Views::ShopOfferRefs& offer) const {
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    for (size_t i = 0; view && i < view->moneyOffers.size(); ++i)
        if (view->moneyOffers[i].Get() == &offer)
            return static_cast<int32_t>(i);
    return -1;
}

void MoneyOffersLogic::BuyPack(Views::ShopOfferRefs& offer) {
    if (!_shop)
        return;
    const int32_t t = IndexOf(offer);
    if (!IsSold(_shop->settings, t))
        return;
    if (offer.costInEmeralds < 1) {
        if (_purchases && !_purchases->IsPurchaseInFlight())
            _purchases->BuyProduct(TileProduct(t));
        return;
    }
    const std::string id = "coins_offer_at_shop_" + std::to_string(t - 1);
    // Holding 50 emeralds against a cost of 80, no coins are created, but the transaction of -80
    // emeralds still goes out below with false as its last argument. When the balance suffices,
    // moneySource is set before the coin transaction is created, so it already points at this tile
    // by then.
    const bool affordable = _shop->emeralds >= offer.costInEmeralds;
    if (affordable) {
        _shop->moneySource = offer.collectableSpawnZone;
        _shop->CreateTransaction(
            std::make_shared<Data::CurrencyTransaction>(id, Data::EnumCurrencyChangeCategory::CoinsOfferAtShop,
                                                        Data::EnumCurrencyType::Coins, offer.goodsAmount, true));
    }
    _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        id, Data::EnumCurrencyChangeCategory::CoinsOfferAtShop, Data::EnumCurrencyType::Emeralds, -offer.costInEmeralds,
        affordable));
}

void MoneyOffersLogic::ProductBought(EnumProduct type, const Purchases::Data::Product&) {
    // The event also reports products that are not coin packs, such as the emerald packs; those
    // have no tile here and are left to their own logic.
    const std::optional<int32_t> t = TileOf(type);
    if (!t || !_shop)
        return;
    const Settings::ShopSettings& settings = _shop->settings;
    if (*t >= static_cast<int32_t>(settings.moneyAtPacks.size())) {
        platform::Log::Error("Coins pack bought without an amount in the settings for its tile " + std::to_string(*t),
                             this);
        return;
    }
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    // The zone stays null when the window is closed or the tile is gone, and the coins are paid
    // all the same. Storing the null also clears a zone left by an earlier purchase.
    platform::GameObject* zone = nullptr;
    if (view && view->view && view->view->isActive && *t < static_cast<int32_t>(view->moneyOffers.size()))
        if (const Views::ShopOfferRefs* tile = view->moneyOffers[*t].Get())
            zone = tile->collectableSpawnZone.Get();
    _shop->moneySource = zone;
    // The tile's amount from the settings: the product names the tile, whatever the tile showed last.
    _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        "coins_offer_at_shop_" + std::to_string(*t), Data::EnumCurrencyChangeCategory::CoinsOfferAtShop,
        Data::EnumCurrencyType::Coins, settings.moneyAtPacks[*t], true));
}

} // namespace Shop::Logic
