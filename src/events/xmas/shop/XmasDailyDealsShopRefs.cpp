/*
 * Shows the daily deals on tiles and carries each purchase from click to payout. A click follows
 * one of three paths: a free item is given at once, a wallet deal waits for its transaction, and a
 * real-money deal waits for the purchases feature. The paths end in marking the deal and queueing
 * a rebuild, which OnUpdate runs. Tiles, deals and the day's flags and counts share one index, so
 * their order must match. The wallet and store paths also share _purchaseIndex, which the store
 * handlers therefore check against the product.
 */
#include "events/xmas/shop/XmasDailyDealsShopRefs.h"

#include "events/xmas/shop/XmasShopRules.h"
#include "events/xmas/shop/XmasShopTiles.h"

#include "core/localization/Loc.h"
#include "wallet/energy/EnergyTransaction.h"
#include "shop/goods/ShopGoods.h"
#include "shop/views/ShopOfferRefs.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Xmas {

using Data::XmasShopDailyDealsOffer;
using Items::Data::EnumItemType;
using Purchases::Data::EnumProduct;
using ::Shop::Data::EnumCurrencyChangeCategory;
using ::Shop::Data::EnumCurrencyType;
using ::Shop::Goods::SetShown;
using ShopRules::DailyDealKind;

namespace {

// Energy counts as goods even when the deal names no item.
bool HasGoods(const XmasShopDailyDealsOffer& deal) {
    return deal.item.type != EnumItemType::None || deal.currencyType == EnumCurrencyType::Energy;
}

} // namespace

XmasDailyDealsShopRefs::XmasDailyDealsShopRefs() = default;
XmasDailyDealsShopRefs::~XmasDailyDealsShopRefs() = default;

void XmasDailyDealsShopRefs::OnAwake() {
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const ::Shop::Logic::ShopFeature::TransactionPtr& t) { TransactionComplete(t); });
    if (_purchases) {
        // Registers this block as a payer of products; OnDestroyed must remove it again, or the
        // purchases feature would keep a pointer to a destroyed object.
        _purchases->AddGrant(this);
        _onProductBought = _purchases->OnProductBought.Subscribe(
            [this](EnumProduct product, const Purchases::Data::Product&) { ProductBought(product); });
        _onPurchaseFailed = _purchases->OnPurchaseFailed.Subscribe(
            [this](EnumProduct product, const std::string&) { PurchaseFailed(product); });
    }
    ShopTiles::ListenToButtons(
        xmasOffers, [this](size_t i) { OnButtonClicked(i); }, [this](size_t i) { ShowInfo(i); });
}

void XmasDailyDealsShopRefs::OnDestroyed() {
    _onTransactionComplete.Disconnect();
    _onProductBought.Disconnect();
    _onPurchaseFailed.Disconnect();
    if (_purchases)
        _purchases->RemoveGrant(this);
}

void XmasDailyDealsShopRefs::OnUpdate() {
    ShopTiles::RunQueued(_actionsQueue);
    ShopTiles::ShowTimeToMidnight(timeLeftText.Get(), _shop.Get(), _time.Get());
}

// Before Initialize there is no config, and callers get a shared empty list; it is static because
// a reference is returned.
const std::vector<XmasShopDailyDealsOffer>& XmasDailyDealsShopRefs::Deals() const {
    static const std::vector<XmasShopDailyDealsOffer> none;
    return _shopConfig ? _shopConfig->offers : none;
}

// Both the tile and the wallet charge take their price from here, so the player pays what the same
// purchase count shows. An index without a deal or a count gives 0.
int32_t XmasDailyDealsShopRefs::PriceOf(size_t index) const {
    const auto& deals = Deals();
    if (index >= deals.size() || !_xmas || index >= _xmas->dailyDealsOfferPurchasedAmountToday.size())
        return 0;
    return ShopRules::DailyDealPrice(deals[index], _xmas->dailyDealsOfferPurchasedAmountToday[index]);
}

// The work is queued, not done here, so a click handler or an event can ask for it without
// changing the tiles in the middle of its own work.
void XmasDailyDealsShopRefs::BuildXmasShop() {
    _actionsQueue.emplace_back([this] { BuildNow(); });
}

void XmasDailyDealsShopRefs::BuildNow() {
    if (!_xmas)
        return;
    const auto& deals = Deals();
    for (size_t i = 0; i < xmasOffers.size(); ++i) {
        ::Shop::Views::ShopOfferRefs* tile = xmasOffers[i].Get();
        if (!tile)
            continue;
        // A tile needs both a deal and a flag for today; this also guards the two index reads
        // below.
        tile->GetGameObject().SetActive(i < deals.size() && i < _xmas->dailyDealsOffersPurchasedToday.size());
        if (!tile->GetGameObject().ActiveSelf())
            continue;
        const XmasShopDailyDealsOffer& deal = deals[i];
        const bool taken = _xmas->dailyDealsOffersPurchasedToday[i];
        const bool once = ShopRules::IsSoldOnceADay(deal);
        // Only a deal sold once a day is marked as taken; one with further prices stays open after
        // a purchase.
        ShopTiles::ClearMarks(*tile, taken && once);
        const bool withItem = deal.item.type != EnumItemType::None;
        if (tile->spriteImage)
            tile->spriteImage->sprite = withItem && _items ? _items->GetItemSprite(deal.item, false) : "";
        if (tile->infoBtn)
            tile->infoBtn->GetGameObject().SetActive(withItem);
        // Runs after the item's sprite is set, so a deal that gives currency shows the energy icon
        // in its place.
        if (deal.currencyType != EnumCurrencyType::None && tile->spriteImage)
            tile->spriteImage->sprite = "energy";
        // Energy deals show the amount, 10, whether or not they were taken. Other once-a-day deals
        // show how many are left, 1 or 0, and repeatable ones show the item's name.
        if (tile->amountText) {
            if (deal.currencyType == EnumCurrencyType::Energy)
                tile->amountText->text = std::to_string(EnergyForOffer);
            else if (once)
                tile->amountText->text = Localization::Loc::Localize("left", taken ? "0" : "1");
            else
                tile->amountText->text = withItem && _items ? _items->GetItemName(deal.item, true) : "";
        }
        // Dead only when the deal is both taken and sold once: a taken deal with several prices
        // keeps a live button.
        if (tile->getBtn)
            tile->getBtn->SetInteractable(!taken || !once);
        if (taken && once)
            continue;
        const int32_t price = PriceOf(i);
        // Real money is tested first because its cost text comes from the store, not from PriceOf.
        // A price of 0, or no price currency, shows the free mark.
        if (ShopRules::KindOf(deal) == DailyDealKind::RealMoney) {
            if (tile->realMoneyText && _purchases)
                tile->realMoneyText->text = _purchases->GetProductCost(deal.productType, false);
            SetShown(tile->forRealMoneyObj, true);
        } else if (price > 0 && deal.priceType != EnumCurrencyType::None) {
            ShopTiles::ShowPrice(*tile, deal.priceType == EnumCurrencyType::Coins, price);
        } else {
            SetShown(tile->forFreeObj, true);
        }
    }
}

// A balance equal to the price is enough: 50 coins cover a price of 50, 49 do not. Currencies
// other than coins and emeralds are refused.
bool XmasDailyDealsShopRefs::CanBePurchased(const XmasShopDailyDealsOffer& offer, int32_t price) const {
    if (!_shop)
        return false;
    switch (offer.priceType) {
    case EnumCurrencyType::Coins:
        return _shop->money >= price;
    case EnumCurrencyType::Emeralds:
        return _shop->emeralds >= price;
    default:
        return false;
    }
}

void XmasDailyDealsShopRefs::OnButtonClicked(size_t index) {
    const auto& deals = Deals();
    if (!_xmas || index >= deals.size() || index >= _xmas->dailyDealsOffersPurchasedToday.size())
        return;
    const XmasShopDailyDealsOffer& deal = deals[index];
    // Checked again here, because the rebuild that disables the button is only queued and a second
    // click may come before it.
    if (_xmas->dailyDealsOffersPurchasedToday[index] && ShopRules::IsSoldOnceADay(deal))
        return;
    ::Shop::Views::ShopOfferRefs* tile = index < xmasOffers.size() ? xmasOffers[index].Get() : nullptr;
    platform::GameObject* zone = tile ? tile->collectableSpawnZone.Get() : nullptr;
    switch (ShopRules::KindOf(deal)) {
    case DailyDealKind::PricedItem:
    case DailyDealKind::PricedEnergy: {
        if (deal.priceType != EnumCurrencyType::Coins && deal.priceType != EnumCurrencyType::Emeralds) {
            platform::Log::Error("A Christmas daily deal is priced in a currency the wallet does not sell for; it is "
                                 "not sold",
                                 this);
            return;
        }
        if (!_shop)
            return;
        const int32_t price = PriceOf(index);
        // TransactionComplete receives only the transaction, so the deal's index and the spawn
        // zone must be stored before it is created.
        _purchaseIndex = static_cast<int32_t>(index);
        _spawnPosition = zone;
        _itemTryingToPurchase = deal.item.type == EnumItemType::None
                                    ? std::nullopt
                                    : std::optional<Items::Data::ItemTypeAndLevel>(deal.item);
        // The amount is a change of balance, so a price of 50 is posted as -50; the last argument
        // says whether the balance covers it.
        auto transaction = std::make_shared<::Shop::Data::CurrencyTransaction>(
            ShopId, EnumCurrencyChangeCategory::XmasDailyDeals, deal.priceType, -price, CanBePurchased(deal, price));
        // Set before CreateTransaction, so that a completion reported inside that call is
        // recognised.
        _pendingTransaction = transaction;
        _shop->CreateTransaction(transaction);
        // Still pending after the call means it was not completed there; dropping it keeps a later
        // report from paying out.
        if (_pendingTransaction == transaction)
            _pendingTransaction.reset();
        break;
    }
    case DailyDealKind::RealMoney:
        // One store purchase at a time: a click during another purchase must not overwrite the
        // index and source that belong to it.
        if (!_purchases || _purchases->IsPurchaseInFlight())
            return;
        // Stored before BuyProduct, so a result reported during that call already finds its tile.
        _purchaseIndex = static_cast<int32_t>(index);
        _buySource = zone;
        _purchaseInitialized = true;
        _purchases->BuyProduct(deal.productType);
        break;
    case DailyDealKind::Free:
        // A free deal without an item gives nothing and is not marked as taken.
        if (deal.item.type == EnumItemType::None)
            return;
        GiveItem(deal.item, zone);
        MarkBought(index);
        break;
    }
    BuildXmasShop();
}

void XmasDailyDealsShopRefs::MarkBought(size_t index) {
    if (!_xmas || index >= _xmas->dailyDealsOffersPurchasedToday.size())
        return;
    _xmas->dailyDealsOffersPurchasedToday[index] = true;
    // The count selects the next price: after the first purchase it goes from 0 to 1, and PriceOf
    // then asks for the price that follows one purchase.
    _xmas->dailyDealsOfferPurchasedAmountToday[index] += 1;
}

// The event chooses the chest's field; without the feature the item goes to the main board's
// chest.
void XmasDailyDealsShopRefs::GiveItem(Items::Data::ItemTypeAndLevel item, platform::GameObject* zone) {
    ::Shop::Goods::SendToChest(_items.Get(), item, _xmas ? _xmas->ChestField() : Items::Data::EnumField::Main, zone);
}

// The item takes precedence: a deal that names both an item and energy gives only the item.
void XmasDailyDealsShopRefs::GiveGoods(const XmasShopDailyDealsOffer& deal, platform::GameObject* zone) {
    if (deal.item.type != EnumItemType::None) {
        GiveItem(deal.item, zone);
        return;
    }
    if (deal.currencyType == EnumCurrencyType::Energy && _energy)
        _energy->PostTransaction(
            std::make_shared<Energy::Data::EnergyTransaction>(
                ShopId, Energy::Data::EnumEnergyChangeCategory::XmasDailyDeals, EnergyForOffer, false),
            zone);
}

// Other shop blocks raise the same event, so the pointer is compared with the one created here and
// not just the category.
void XmasDailyDealsShopRefs::TransactionComplete(const ::Shop::Logic::ShopFeature::TransactionPtr& transaction) {
    if (!transaction || transaction != _pendingTransaction ||
        transaction->category != EnumCurrencyChangeCategory::XmasDailyDeals)
        return;
    // Cleared before the payout, so a second report of the same transaction no longer matches.
    _pendingTransaction.reset();
    const auto& deals = Deals();
    if (_purchaseIndex < 0 || static_cast<size_t>(_purchaseIndex) >= deals.size())
        return;
    MarkBought(static_cast<size_t>(_purchaseIndex));
    GiveGoods(deals[static_cast<size_t>(_purchaseIndex)], _spawnPosition.Get());
    BuildXmasShop();
}

bool XmasDailyDealsShopRefs::GrantsProduct(EnumProduct product) const {
    if (product == EnumProduct::None)
        return false;
    const auto& deals = Deals();
    // Only real-money deals that give an item are claimed, because ProductBought pays out through
    // GiveItem.
    return std::any_of(deals.begin(), deals.end(), [&](const XmasShopDailyDealsOffer& deal) {
        return ShopRules::KindOf(deal) == DailyDealKind::RealMoney && deal.productType == product &&
               deal.item.type != EnumItemType::None;
    });
}

bool XmasDailyDealsShopRefs::CanGrantNow(EnumProduct product) const {
    // The item goes to a chest the save keeps (the main board's when the event does not run), so a deal
    // that sells the product can always be paid out.
    return GrantsProduct(product);
}

void XmasDailyDealsShopRefs::ProductBought(EnumProduct product) {
    if (!GrantsProduct(product))
        return;
    const auto& deals = Deals();
    // The tile that started the purchase when it sells this product; else (a purchase the store reported
    // again at a start) the first deal that sells it.
    size_t index = deals.size();
    // The stored index may belong to a wallet deal clicked in the meantime, so it is used only
    // when its deal sells the bought product.
    if (_purchaseInitialized && _purchaseIndex >= 0 && static_cast<size_t>(_purchaseIndex) < deals.size() &&
        deals[static_cast<size_t>(_purchaseIndex)].productType == product)
        index = static_cast<size_t>(_purchaseIndex);
    // An index equal to the deal count means not found. With four deals it starts at 4, and the
    // search runs only while it is still 4, so a match by the tile above is kept.
    for (size_t i = 0; i < deals.size() && index == deals.size(); ++i)
        if (ShopRules::KindOf(deals[i]) == DailyDealKind::RealMoney && deals[i].productType == product &&
            HasGoods(deals[i]))
            index = i;
    if (index == deals.size())
        return;
    // A purchase that no tile here started has no zone to spawn from, so null is passed.
    GiveItem(deals[index].item, _purchaseInitialized ? _buySource.Get() : nullptr);
    MarkBought(index);
    _purchaseInitialized = false;
    BuildXmasShop();
}

// A failure ends the wait only when it concerns the product of the stored deal; failures of other
// products sold elsewhere are ignored.
void XmasDailyDealsShopRefs::PurchaseFailed(EnumProduct product) {
    const auto& deals = Deals();
    if (_purchaseInitialized && _purchaseIndex >= 0 && static_cast<size_t>(_purchaseIndex) < deals.size() &&
        deals[static_cast<size_t>(_purchaseIndex)].productType == product)
        _purchaseInitialized = false;
}

// Energy-only deals have no item to describe, so nothing opens for them.
void XmasDailyDealsShopRefs::ShowInfo(size_t index) {
    const auto& deals = Deals();
    if (index < deals.size() && _info && deals[index].item.type != EnumItemType::None)
        _info->ShowItemInfo(deals[index].item, ItemInfo::Data::EnumSource::XmasShop,
                            ItemInfo::Data::EnumItemInfoPage::None, nullptr);
}

} // namespace Xmas
