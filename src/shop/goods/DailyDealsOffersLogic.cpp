/*
 * Keeps the shop's list of daily deals filled, draws it on the tiles and carries a click through
 * to delivery. An update makes the list if it is empty, renews it when its time has passed and
 * then draws, so the tiles show that same frame's data. A click remembers its tile and creates a
 * currency transaction; a successful completion comes back through the shop's event and hands out
 * the item from the tile's own copy of the deal. Changes to the list are announced through
 * OnDailyDealDataChanged, which this class also listens to for its own redraw.
 */
#include "shop/goods/DailyDealsOffersLogic.h"

#include "shop/goods/ShopGoods.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "common/TimeHelper.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "views/TimeText.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Shop::Logic {

using Data::FlashSaleOfferData;

DailyDealsOffersLogic::DailyDealsOffersLogic() = default;
DailyDealsOffersLogic::~DailyDealsOffersLogic() = default;

void DailyDealsOffersLogic::OnAwake() {
    if (!_shop)
        return;
    _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
        [this](const ShopFeature::TransactionPtr& transaction) { BuyOfferWhenTransactionComplete(transaction); });
    // Creation, renewal and purchase all raise this event, so one flag is enough to get the tiles
    // redrawn in OnUpdate.
    _onDealChanged = _shop->OnDailyDealDataChanged.Subscribe(
        [this](const FlashSaleOfferData&) { _dailyDealsOffersChanged = true; });
}

void DailyDealsOffersLogic::OnStart() {
    Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    if (!view)
        return;
    for (const auto& tile : view->dailyDealsOffers)
        Goods::BindButton<Views::ShopOfferRefs>(tile ? tile->getBtn : platform::Ref<platform::ui::Button>{},
                                                tile.Get(),
                                                [this](Views::ShopOfferRefs& refs) { BuyBtnClicked(refs); });
}

void DailyDealsOffersLogic::OnDestroyed() {
    _onTransactionComplete.Disconnect();
    _onDealChanged.Disconnect();
}

void DailyDealsOffersLogic::OnUpdate() {
    if (!_shop || !_time)
        return;
    // The order matters: the renewal needs a filled list, the views need the renewed data, and the
    // flag may be cleared only after the views have read it.
    Init();
    RefreshOffersData();
    RefreshOffersViews();
    _dailyDealsOffersChanged = false;
    // This runs after the renewal step, so deals that renew while the shop is already open at such
    // a part count as watched in the same frame.
    if (_shop->openedShopPart != Data::EnumShopPart::None && _shop->openedShopPart != Data::EnumShopPart::SpecialOffer &&
        !(_items && _items->field == Items::Data::EnumField::Bakery))
        _shop->dailyDealsWatched = true;
    // Stored last, because RefreshOffersViews compares the current language with the one of the
    // previous update.
    _language = Localization::LocalizationFeature::Language();
}

void DailyDealsOffersLogic::Init() {
    // A filled list is left alone, so changed settings do not alter deals that already exist.
    if (!_shop->dailyDealsOffersDatas.empty())
        return;
    const auto& items = _shop->settings.dailyDealsOffers;
    const auto& costs = _shop->settings.dailyDealsCostsInCoins;
    for (size_t i = 0; i < items.size(); ++i) {
        FlashSaleOfferData deal;
        deal.item = items[i];
        // Items and prices are matched by index: the third item takes the third price. A negative
        // price is raised to 0, which the tile then shows as free.
        if (i < costs.size())
            deal.costInCoins = std::max(0, costs[i]);
        else
            platform::Log::Error("Daily deal " + std::to_string(i) + " has no coin price; it is given for free",
                                 this);
        deal.itemsCount = 1;
        _shop->dailyDealsOffersDatas.push_back(deal);
        _shop->OnDailyDealDataChanged.Invoke(deal);
    }
}

// The earliest time in the list decides. If all deals were renewed on Monday at 10:00 and one is
// bought at 15:00, the others still hold 10:00, so the purchase does not move the renewal.
int64_t DailyDealsOffersLogic::RenewalTicks() const {
    if (!_shop || _shop->dailyDealsOffersDatas.empty())
        return 0;
    int64_t earliest = _shop->dailyDealsOffersDatas.front().boughtTicks;
    for (const FlashSaleOfferData& deal : _shop->dailyDealsOffersDatas)
        earliest = std::min(earliest, deal.boughtTicks);
    return Helpers::TimeHelper::NextDay00(std::max<int64_t>(0, earliest));
}

void DailyDealsOffersLogic::RefreshOffersData() {
    auto& deals = _shop->dailyDealsOffersDatas;
    if (deals.empty())
        return;
    const int64_t renewal = RenewalTicks();
    const int64_t now = _time->now;
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    // The countdown is written only while the shop view is active. The tick difference is floored
    // at 0, so a passed renewal never shows a negative time.
    if (view && view->view && view->view->isActive && view->dailyDealsTimeLeft)
        view->dailyDealsTimeLeft->text = Common::TimeText::Format(
            static_cast<float>(std::max<int64_t>(0, renewal - now)) / static_cast<float>(platform::TicksPerSecond),
            false);
    // The comparison includes equality: on the exact renewal tick the old deals still stand, and
    // they renew on the first update after it.
    if (now <= renewal)
        return;
    // The loop walks a copy and looks each deal up again, because it changes the entries and
    // raises an event whose listeners run in the middle of the loop.
    const std::vector<FlashSaleOfferData> copy = deals;
    for (const FlashSaleOfferData& old : copy) {
        const auto found = std::find(deals.begin(), deals.end(), old);
        if (found == deals.end())
            continue;
        found->itemsCount = 1;
        // All renewed deals get the same time, which becomes the base for the next RenewalTicks.
        found->boughtTicks = now;
        _shop->dailyDealsWatched = false;
        _shop->OnDailyDealDataChanged.Invoke(*found);
    }
}

void DailyDealsOffersLogic::RefreshOffersViews() {
    Views::ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    const auto language = Localization::LocalizationFeature::Language();
    // Without a change of deals, visible coins or language the tiles keep what they show, which
    // spares rebuilding the texts each frame.
    if (!_dailyDealsOffersChanged && _shop->moneyVisible == _moneyVisible && language == _language)
        return;
    _moneyVisible = _shop->moneyVisible;
    const auto& deals = _shop->dailyDealsOffersDatas;
    for (size_t i = 0; i < view->dailyDealsOffers.size(); ++i) {
        Views::ShopOfferRefs* tile = view->dailyDealsOffers[i].Get();
        if (!tile)
            continue;
        if (i >= deals.size()) {
            tile->GetGameObject().SetActive(false);
            continue;
        }
        const FlashSaleOfferData& deal = deals[i];
        // The tile keeps a copy of the deal. The click and BuyOffer read this copy and later use
        // it to find the entry in the list.
        tile->data = deal;
        tile->GetGameObject().SetActive(true);
        if (tile->amountText)
            tile->amountText->text = Localization::Loc::Localize("left", std::to_string(deal.itemsCount));
        Goods::SetShown(tile->pointObj, false);
        if (tile->spriteImage && _items)
            tile->spriteImage->sprite = _items->GetItemSprite(deal.item, false);
        if (tile->coinsText)
            tile->coinsText->text = std::to_string(deal.costInCoins);
        if (tile->emeraldsText)
            tile->emeraldsText->text = std::to_string(deal.costInEmeralds);
        const bool left = deal.itemsCount > 0;
        // With one piece left, a price of 50 coins and 0 emeralds shows only the coin button, and
        // both prices at 0 show the free one. With nothing left, only the sold mark remains.
        Goods::SetShown(tile->forFreeObj, deal.costInCoins == 0 && deal.costInEmeralds == 0 && left);
        Goods::SetShown(tile->forCoinsObj, deal.costInCoins >= 1 && left);
        Goods::SetShown(tile->forEmeraldsObj, deal.costInEmeralds >= 1 && left);
        Goods::SetShown(tile->soldObj, !left);
        Goods::SetShown(tile->forAdObj, false);
        Goods::SetShown(tile->forRealMoneyObj, false);
        Goods::SetShown(tile->onCooldownObj, false);
        if (tile->getBtn)
            tile->getBtn->SetInteractable(left);
    }
}

void DailyDealsOffersLogic::BuyBtnClicked(Views::ShopOfferRefs& refs) {
    if (!_shop || refs.data.itemsCount < 1)
        return;
    // Set before the transaction is created, because BuyOffer knows the bought tile only through
    // this reference.
    _offer = &refs;
    const std::string id = _items ? _items->ItemToString(refs.data.item) : std::string();
    // The shown price object picks the currency, with emeralds checked first. The amount is
    // negative because it is a spend, and the last argument says whether the balance covers it; a
    // balance equal to the price is enough.
    if (Goods::IsShown(refs.forEmeraldsObj)) {
        _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
            id, Data::EnumCurrencyChangeCategory::DailyDeals, Data::EnumCurrencyType::Emeralds,
            -refs.data.costInEmeralds, _shop->emeralds >= refs.data.costInEmeralds));
    } else if (Goods::IsShown(refs.forCoinsObj)) {
        _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
            id, Data::EnumCurrencyChangeCategory::DailyDeals, Data::EnumCurrencyType::Coins, -refs.data.costInCoins,
            _shop->money >= refs.data.costInCoins));
    } else if (Goods::IsShown(refs.forFreeObj)) {
        // A free deal needs no transaction and goes straight to delivery.
        BuyOffer();
    }
}

void DailyDealsOffersLogic::BuyOfferWhenTransactionComplete(const ShopFeature::TransactionPtr& transaction) {
    if (transaction && transaction->category == Data::EnumCurrencyChangeCategory::DailyDeals && transaction->success)
        BuyOffer();
}

void DailyDealsOffersLogic::BuyOffer() {
    Views::ShopOfferRefs* offer = _offer.Get();
    if (!offer || !_shop) {
        platform::Log::Error("A daily deal was paid for without a tile waiting for it", this);
        return;
    }
    auto& deals = _shop->dailyDealsOffersDatas;
    // The tile's copy is the search key, so the lookup has to come before its time and count are
    // changed below.
    const auto found = std::find(deals.begin(), deals.end(), offer->data);
    Goods::SendToMainChest(_items.Get(), offer->data.item, offer->collectableSpawnZone.Get());
    offer->data.boughtTicks = Time::NowOr(_time.Get(), 0);
    offer->data.itemsCount = std::max(0, offer->data.itemsCount - 1);
    if (found == deals.end()) {
        // The deals were renewed while the spend waited: the item is paid and given, the new deals stay.
        platform::Log::Warning("The bought daily deal is no longer among the deals (they were renewed); the item is "
                               "given and the deals are left as they are",
                               this);
        // The tile's copy has just been counted down, so a redraw is requested to put the current
        // deal back on the tile.
        _dailyDealsOffersChanged = true;
        return;
    }
    *found = offer->data;
    _shop->OnDailyDealDataChanged.Invoke(*found);
}

} // namespace Shop::Logic
