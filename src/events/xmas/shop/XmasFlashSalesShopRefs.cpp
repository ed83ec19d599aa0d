/*
 * Sells the current set of flash sale items for coins or emeralds and lets the player pay emeralds
 * to change the set. The offers are not stored: CurrentOffers works them out from the story's
 * stage and the shop iteration whenever tiles, clicks or info need them. Purchase and refresh each
 * create a wallet transaction, and TransactionComplete applies the result after matching it with
 * its own pending pointer. Tile changes are queued and run in OnUpdate.
 */
#include "events/xmas/shop/XmasFlashSalesShopRefs.h"

#include "events/xmas/shop/XmasShopRules.h"
#include "events/xmas/shop/XmasShopTiles.h"

#include "core/localization/Loc.h"
#include "shop/goods/ShopGoods.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopOfferRefs.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Xmas {

using Data::XmasShopFlashSalesOfferData;
using ::Shop::Data::EnumCurrencyChangeCategory;
using ::Shop::Data::EnumCurrencyType;

XmasFlashSalesShopRefs::XmasFlashSalesShopRefs() = default;
XmasFlashSalesShopRefs::~XmasFlashSalesShopRefs() = default;

void XmasFlashSalesShopRefs::OnAwake() {
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const ::Shop::Logic::ShopFeature::TransactionPtr& t) { TransactionComplete(t); });
    ShopTiles::ListenToButtons(
        xmasOffers, [this](size_t i) { OnButtonClicked(i); }, [this](size_t i) { ShowInfo(i); });
    if (refreshButton)
        refreshButton->onClick.AddListener([this] { OnRefreshButtonClicked(); });
}

void XmasFlashSalesShopRefs::OnDestroyed() {
    _onTransactionComplete.Disconnect();
}

void XmasFlashSalesShopRefs::OnUpdate() {
    // Only what was queued before this update runs now; what these queue waits for the next frame.
    ShopTiles::RunQueued(_actionsQueue);
    ShopTiles::ShowTimeToMidnight(timeLeftText.Get(), _shop.Get(), _time.Get());
}

// The result depends on the config, the stage and the iteration alone, so repeated calls agree
// until one of these changes. Without config or feature it is empty, which hides the tiles.
std::vector<XmasShopFlashSalesOfferData> XmasFlashSalesShopRefs::CurrentOffers() const {
    if (!_shopConfig || !_xmas)
        return {};
    return ShopRules::CurrentOffers(*_shopConfig, ShopRules::CurrentStage(_xmas->tasksCaretaker),
                                    _xmas->currentShopIteration);
}

// Offers are compared by value and not by tile position, because the list is rebuilt on each call.
bool XmasFlashSalesShopRefs::IsBoughtToday(const XmasShopFlashSalesOfferData& offer) const {
    if (!_xmas)
        return false;
    const auto& bought = _xmas->flashSalesOffersPurchasedToday;
    return std::find(bought.begin(), bought.end(), offer) != bought.end();
}

// Used for both the label and the charge, so the two follow the same count of today's refreshes.
int32_t XmasFlashSalesShopRefs::NextRefreshPrice() const {
    if (!_shopConfig || !_xmas)
        return 0;
    return ShopRules::FlashSalesRefreshPrice(_shopConfig->flashSalesRefreshPrices, _xmas->flashSalesRefreshCountToday);
}

void XmasFlashSalesShopRefs::BuildXmasShop() {
    _actionsQueue.emplace_back([this] { BuildXmasShopNow(); });
}

void XmasFlashSalesShopRefs::BuildMainShop() {
    _actionsQueue.emplace_back([this] { BuildMainShopNow(); });
}

// On the main shop the block only hides its tiles; BuildXmasShopNow shows them again as offers
// allow.
void XmasFlashSalesShopRefs::BuildMainShopNow() {
    for (const auto& tile : xmasOffers)
        if (tile)
            tile->GetGameObject().SetActive(false);
}

void XmasFlashSalesShopRefs::BuildXmasShopNow() {
    if (_scrollShopRefs)
        _scrollShopRefs->ShowShopObjects(Items::Data::EnumField::Xmas);
    const std::vector<XmasShopFlashSalesOfferData> offers = CurrentOffers();
    if (refreshPrice)
        refreshPrice->text = std::to_string(NextRefreshPrice());
    // With no offers there is nothing to replace, so the refresh button is hidden too.
    if (refreshButton)
        refreshButton->GetGameObject().SetActive(!offers.empty());
    for (size_t i = 0; i < xmasOffers.size(); ++i) {
        ::Shop::Views::ShopOfferRefs* tile = xmasOffers[i].Get();
        if (!tile)
            continue;
        // Nothing on sale before the story has a stage: the tiles stay hidden.
        tile->GetGameObject().SetActive(i < offers.size());
        if (i >= offers.size())
            continue;
        const XmasShopFlashSalesOfferData& offer = offers[i];
        const bool bought = IsBoughtToday(offer);
        ShopTiles::ClearMarks(*tile, bought);
        if (tile->spriteImage && _items)
            tile->spriteImage->sprite = _items->GetItemSprite(offer.item, false);
        // An offer sells once, so the text counts 1 left before the purchase and 0 after.
        if (tile->amountText)
            tile->amountText->text = Localization::Loc::Localize("left", bought ? "0" : "1");
        if (tile->getBtn)
            tile->getBtn->SetInteractable(!bought);
        // A bought tile gets no price; ClearMarks has already been told that it is taken.
        if (bought)
            continue;
        ShopTiles::ShowPrice(*tile, offer.priceCurrency == EnumCurrencyType::Coins, offer.price);
    }
}

// A balance equal to the price is enough, and other currencies are refused.
bool XmasFlashSalesShopRefs::CanBePurchased(const XmasShopFlashSalesOfferData& offer) const {
    if (!_shop)
        return false;
    switch (offer.priceCurrency) {
    case EnumCurrencyType::Coins:
        return _shop->money >= offer.price;
    case EnumCurrencyType::Emeralds:
        return _shop->emeralds >= offer.price;
    default:
        return false;
    }
}

void XmasFlashSalesShopRefs::OnButtonClicked(size_t tileIndex) {
    const std::vector<XmasShopFlashSalesOfferData> offers = CurrentOffers();
    if (tileIndex >= offers.size() || !_shop)
        return;
    const XmasShopFlashSalesOfferData offer = offers[tileIndex];
    // The button is disabled only by the queued rebuild, so a quick second click is stopped here.
    if (IsBoughtToday(offer))
        return;
    // Stops before a transaction is made, so an offer with a wrong currency in the config costs
    // nothing and leaves a log entry.
    if (offer.priceCurrency != EnumCurrencyType::Coins && offer.priceCurrency != EnumCurrencyType::Emeralds) {
        platform::Log::Error("A Christmas flash sale is priced in a currency the wallet does not sell for; it is not "
                             "sold",
                             this);
        return;
    }
    // The completion event carries no offer, so the chosen one is kept here until the payout.
    _currentFlashSalesOffer = offer;
    ::Shop::Views::ShopOfferRefs* tile = tileIndex < xmasOffers.size() ? xmasOffers[tileIndex].Get() : nullptr;
    _spawnPosition = tile ? tile->collectableSpawnZone.Get() : nullptr;
    // The price is cast before the minus sign, so the negation is done on a signed value: a price
    // of 30 is posted as -30.
    auto transaction = std::make_shared<::Shop::Data::CurrencyTransaction>(
        TransactionId, EnumCurrencyChangeCategory::XmasFlashSales, offer.priceCurrency,
        -static_cast<int32_t>(offer.price), CanBePurchased(offer));
    // Must be set before the call below, because the completion may arrive inside it.
    _pendingPurchase = transaction;
    _shop->CreateTransaction(transaction);
    // A transaction that did not complete during the call is forgotten, so it cannot pay out
    // later.
    if (_pendingPurchase == transaction)
        _pendingPurchase.reset();
}

void XmasFlashSalesShopRefs::OnRefreshButtonClicked() {
    if (!_shop)
        return;
    const int32_t price = NextRefreshPrice();
    // Refreshing always costs emeralds, and the last argument says whether the balance covers the
    // price.
    auto transaction = std::make_shared<::Shop::Data::CurrencyTransaction>(
        RefreshTransactionId, EnumCurrencyChangeCategory::XmasFlashSalesRefresh, EnumCurrencyType::Emeralds, -price,
        _shop->emeralds >= price);
    _pendingRefresh = transaction;
    _shop->CreateTransaction(transaction);
    if (_pendingRefresh == transaction)
        _pendingRefresh.reset();
}

void XmasFlashSalesShopRefs::TransactionComplete(const ::Shop::Logic::ShopFeature::TransactionPtr& transaction) {
    if (!transaction || !_xmas)
        return;
    // Purchase and refresh report through the same event; the pointer tells them apart, and the
    // category is checked as well.
    if (transaction == _pendingPurchase && transaction->category == EnumCurrencyChangeCategory::XmasFlashSales) {
        _pendingPurchase.reset();
        if (_currentFlashSalesOffer && _currentFlashSalesOffer->item.type != Items::Data::EnumItemType::None) {
            // Keeps the bought list free of duplicates; the item is sent to the chest either way.
            if (!IsBoughtToday(*_currentFlashSalesOffer))
                _xmas->flashSalesOffersPurchasedToday.push_back(*_currentFlashSalesOffer);
            ::Shop::Goods::SendToChest(_items.Get(), _currentFlashSalesOffer->item, _xmas->ChestField(),
                                       _spawnPosition.Get());
        }
        _currentFlashSalesOffer.reset();
        BuildXmasShop();
        return;
    }
    if (transaction == _pendingRefresh && transaction->category == EnumCurrencyChangeCategory::XmasFlashSalesRefresh) {
        _pendingRefresh.reset();
        // Two counters with different readers: the first sets the next refresh price, the second
        // selects the next offers. Going from 0 to 1, each affects only its own rule.
        _xmas->flashSalesRefreshCountToday += 1;
        _xmas->currentShopIteration += 1;
        // The list describes the old set. If the new set holds an equal offer, a kept entry would
        // show it as already bought.
        _xmas->flashSalesOffersPurchasedToday.clear();
        if (_audio)
            _audio->soundsToPlay.push_back({Audio::Data::EnumSound::ShopUpdate, 1.0f});
        BuildXmasShop();
    }
}

// Reads the offers anew, so the index refers to the current set; a tile beyond its end opens
// nothing.
void XmasFlashSalesShopRefs::ShowInfo(size_t tileIndex) {
    const std::vector<XmasShopFlashSalesOfferData> offers = CurrentOffers();
    if (tileIndex < offers.size() && _info)
        _info->ShowItemInfo(offers[tileIndex].item, ItemInfo::Data::EnumSource::XmasShop,
                            ItemInfo::Data::EnumItemInfoPage::None, nullptr);
}

} // namespace Xmas
