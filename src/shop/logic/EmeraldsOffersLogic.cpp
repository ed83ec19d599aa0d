/*
 * Draws the emerald tiles, starts their store purchases and pays out the packs the store reports.
 * Reasons to redraw gather in _refreshView, which OnUpdate turns into a single Redraw once the
 * view exists. BuyPack only notes the tapped tile and asks for the product; the emeralds come
 * through ProductBought, which takes the amount by the product's slot and uses the noted tile just
 * for the transaction's id and the source zone.
 */
#include "shop/logic/EmeraldsOffersLogic.h"

#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>

namespace Shop::Logic {

using Purchases::Data::EnumProduct;

namespace {

// The position is the slot and has to match the order of emeraldsAtPacks: the same number picks
// the product that is charged and the amount that is paid.
constexpr EnumProduct SlotProducts[] = {
    EnumProduct::EmeraldsPack1,  EnumProduct::EmeraldsPack5,  EnumProduct::EmeraldsPack10, EnumProduct::EmeraldsPack15,
    EnumProduct::EmeraldsPack20, EnumProduct::EmeraldsPack50, EnumProduct::EmeraldsPack100};

} // namespace

EmeraldsOffersLogic::EmeraldsOffersLogic() = default;
EmeraldsOffersLogic::~EmeraldsOffersLogic() = default;

// Slot 3 gives EmeraldsPack15. Slot 0 needs no case of its own, because the fallback is the same
// product as the table's first entry.
EnumProduct EmeraldsOffersLogic::OfferIdToEnumProduct(int32_t slot) {
    return slot >= 1 && slot <= 6 ? SlotProducts[slot] : EnumProduct::EmeraldsPack1;
}

std::optional<int32_t> EmeraldsOffersLogic::SlotOf(EnumProduct product) {
    for (int32_t slot = 0; slot < 7; ++slot)
        if (SlotProducts[slot] == product)
            return slot;
    return std::nullopt;
}

void EmeraldsOffersLogic::OnAwake() {
    if (_purchases)
        _purchases->AddGrant(this);
}

// A pack whose slot has no amount in the settings pays nothing: it is not sold.
bool EmeraldsOffersLogic::GrantsProduct(EnumProduct product) const {
    return CanGrantNow(product);
}

bool EmeraldsOffersLogic::CanGrantNow(EnumProduct product) const {
    const std::optional<int32_t> slot = SlotOf(product);
    if (!slot || !_shop)
        return false;
    // The slot comes from the product alone, so being a payer plays no part here. With six amounts
    // in the settings, EmeraldsPack100 at slot 6 cannot be granted.
    const auto& amounts = _shop->settings.emeraldsAtPacks;
    return *slot < static_cast<int32_t>(amounts.size()) && amounts[*slot] > 0;
}

void EmeraldsOffersLogic::OnStart() {
    if (!_shop)
        return;
    if (Views::ShopViewRefs* view = _shop->shopView.Get())
        for (const auto& tile : view->emeraldsOffers)
            if (tile && tile->getBtn) {
                // The listener keeps a reference and looks the tile up at each click, so a click
                // after the tile is destroyed does nothing.
                platform::Ref<Views::ShopOfferRefs> offer = tile;
                tile->getBtn->onClick.AddListener([this, offer] {
                    if (Views::ShopOfferRefs* alive = offer.Get())
                        BuyPack(*alive);
                });
            }
    if (_purchases) {
        _onProductBought = _purchases->OnProductBought.Subscribe(
            [this](EnumProduct type, const Purchases::Data::Product& product) { ProductBought(type, product); });
        // Only the flag is set here; the drawing waits for OnUpdate, which checks the view first.
        // Several updates within one frame cost one redraw.
        _onProductsUpdated = _purchases->OnProductsUpdated.Subscribe([this] { _refreshView = true; });
    }
}

void EmeraldsOffersLogic::OnDestroyed() {
    if (_purchases)
        _purchases->RemoveGrant(this);
    _onProductBought.Disconnect();
    _onProductsUpdated.Disconnect();
}

void EmeraldsOffersLogic::OnUpdate() {
    Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    if (!view || !view->view)
        return;
    const bool active = view->view->isActive;
    // The flag starts as true, so the first update that finds a view draws the tiles. The early
    // return above leaves the flag alone, so a request made before the view exists is kept.
    if (active != _previousShopActiveState || _refreshView)
        Redraw();
    _previousShopActiveState = active;
    _refreshView = false;
}

void EmeraldsOffersLogic::Redraw() {
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    const int32_t payer = _purchases && _purchases->IsPayer() ? 1 : 0;
    const auto& amounts = _shop->settings.emeraldsAtPacks;
    const auto& sprites = _shop->settings.emeraldsOffersSprites;
    for (size_t i = 0; i < view->emeraldsOffers.size(); ++i) {
        Views::ShopOfferRefs* tile = view->emeraldsOffers[i].Get();
        if (!tile)
            continue;
        // For a payer tile 2 takes slot 3: amounts[3] and the price of EmeraldsPack15. The sprite
        // below goes by the tile's index instead, so the pictures stay in place when the packs
        // shift.
        const size_t slot = i + static_cast<size_t>(payer);
        tile->goodsAmount = slot < amounts.size() ? amounts[slot] : 0;
        if (tile->amountText)
            tile->amountText->text = std::to_string(tile->goodsAmount);
        if (tile->realMoneyText && _purchases)
            tile->realMoneyText->text =
                _purchases->GetProductCost(OfferIdToEnumProduct(static_cast<int32_t>(slot)), true);
        if (tile->spriteImage && i < sprites.size())
            tile->spriteImage->sprite = sprites[i];
    }
}

void EmeraldsOffersLogic::BuyPack(Views::ShopOfferRefs& offer) {
    const Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    // One purchase at a time: a second tap must not change the amount the first one pays.
    if (!view || !_purchases || _purchases->IsPurchaseInFlight())
        return;
    int32_t index = 0;
    for (size_t i = 0; i < view->emeraldsOffers.size(); ++i)
        if (view->emeraldsOffers[i].Get() == &offer)
            index = static_cast<int32_t>(i);
    // The same shift as in Redraw, so the product bought is the one whose price the tile shows.
    // Both must change together.
    const int32_t payer = _purchases->IsPayer() ? 1 : 0;
    // Holds the tile's index, not the slot: a payer tapping tile 2 stores 2 and buys slot 3. It is
    // set before BuyProduct so that it is in place when ProductBought runs.
    _offerId = index;
    _shop->lastEmeraldsOfferGoodsAmount = offer.goodsAmount;
    _purchases->BuyProduct(OfferIdToEnumProduct(index + payer));
}

void EmeraldsOffersLogic::ProductBought(EnumProduct type, const Purchases::Data::Product&) {
    const std::optional<int32_t> slot = SlotOf(type);
    if (!slot || !_shop)
        return;
    const auto& amounts = _shop->settings.emeraldsAtPacks;
    if (*slot >= static_cast<int32_t>(amounts.size())) {
        platform::Log::Error("Emeralds offer bought without an amount in the settings for its pack", this);
        return;
    }
    platform::Log::Info("Emeralds offer bought!", this);
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    platform::GameObject* zone = nullptr;
    // The zone is used only if it is active in the hierarchy of an open window. Otherwise the
    // source becomes null and the emeralds are still paid.
    if (view && view->view && view->view->isActive && _offerId < static_cast<int32_t>(view->emeraldsOffers.size()))
        if (const Views::ShopOfferRefs* tile = view->emeraldsOffers[_offerId].Get())
            if (tile->collectableSpawnZone && tile->collectableSpawnZone->ActiveInHierarchy())
                zone = tile->collectableSpawnZone.Get();
    _shop->emeraldsSource = zone;
    _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        "emeralds_offer_at_shop_" + std::to_string(_offerId), Data::EnumCurrencyChangeCategory::EmeraldsOfferAtShop,
        Data::EnumCurrencyType::Emeralds, amounts[*slot], true));
    // Makes the next update read IsPayer again, since a change there moves every tile by one slot.
    _refreshView = true;
}

} // namespace Shop::Logic
