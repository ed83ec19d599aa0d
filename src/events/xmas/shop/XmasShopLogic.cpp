/*
 * Turns events from the shop window, the board, the day and the task packs into two kinds of work:
 * changes to the sale state kept in XmasFeature, and requests to redraw. State changes happen at
 * once, while drawing goes through RedrawCall, the countdown in OnUpdate and then RedrawNow, which
 * picks the layout by the board's current field. Hiding special-offer cards runs straight from the
 * events, outside that countdown.
 */
#include "events/xmas/shop/XmasShopLogic.h"

#include "events/xmas/shop/XmasDailyDealsShopRefs.h"
#include "events/xmas/shop/XmasFlashSalesShopRefs.h"

#include "items/data/EnumItemsTypeHelper.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SpecialOffersRefs.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace Xmas {

using Items::Data::EnumField;
using ViewId = ::Views::Data::EnumView;

XmasShopLogic::XmasShopLogic() = default;
XmasShopLogic::~XmasShopLogic() = default;

void XmasShopLogic::OnAwake() {
    if (_xmas) {
        // Both views get the address of the feature's own shopConfig, not a copy, so it has to
        // stay in place for as long as they read it.
        if (XmasFlashSalesShopRefs* flash = _xmas->flashSalesShopRefs.Get())
            flash->Initialize(&_xmas->shopConfig);
        if (XmasDailyDealsShopRefs* deals = _xmas->dailyDealsShopRefs.Get())
            deals->Initialize(&_xmas->shopConfig);
        _onPackActivated =
            _xmas->tasksCaretaker.OnTasksPackActivated.Subscribe([this](const XmasTasksCaretaker::PackPtr& pack) {
                if (pack)
                    TasksPackActivated(pack->id);
            });
    }
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](ViewId view, bool isActive) {
            if (view != ViewId::Shop)
                return;
            if (isActive)
                RedrawCall();
            // Outside the isActive test, so the cards are filtered when the window closes as well
            // as when it opens.
            OnSpecialOffersRebuild();
        });
    if (_time)
        _onDayChanged = _time->OnDayChanged.Subscribe([this] { RefreshShop(); });
    if (_shop)
        _onSpecialOffersRebuild = _shop->OnSpecialOffersRebuild.Subscribe([this] { OnSpecialOffersRebuild(); });
    if (_items)
        _onFieldChanged = _items->OnFieldChanged.Subscribe([this](EnumField previous, EnumField field) {
            // OnSpecialOffersRebuild can only hide cards, so on leaving the Christmas board the
            // shop is asked to rebuild them.
            if (previous == EnumField::Xmas && field != EnumField::Xmas && _shop)
                _shop->RebuildSpecialOffers();
            if (field == EnumField::Xmas)
                OnSpecialOffersRebuild();
        });
}

void XmasShopLogic::OnDestroyed() {
    _onSetActive.Disconnect();
    _onDayChanged.Disconnect();
    _onSpecialOffersRebuild.Disconnect();
    _onFieldChanged.Disconnect();
    _onPackActivated.Disconnect();
}

void XmasShopLogic::OnUpdate() {
    if (_redrawIn < 0)
        return;
    // RedrawCall sets 1: the first update finds 1, lowers it to 0 and returns; the second finds 0,
    // leaves -1 and draws. A new request during the wait starts the count again, so several
    // requests end in one redraw.
    if (_redrawIn-- > 0)
        return;
    RedrawNow();
}

void XmasShopLogic::RefreshShop() {
    if (!_xmas)
        return;
    // The state is cleared even with the shop closed; only the redraw in RebuildView depends on
    // the window being open.
    _xmas->flashSalesOffersPurchasedToday.clear();
    _xmas->currentShopIteration += 1;
    _xmas->flashSalesRefreshCountToday = 0;
    _xmas->dailyDealsOffersPurchasedToday.fill(false);
    _xmas->dailyDealsOfferPurchasedAmountToday.fill(0);
    RebuildView();
}

void XmasShopLogic::TasksPackActivated(const std::string& packId) {
    if (!_xmas)
        return;
    const auto& packs = _xmas->shopConfig.offersPacks;
    // A pack whose id names no stage in the settings leaves the rotation and the purchases
    // untouched.
    if (std::any_of(packs.begin(), packs.end(), [&](const auto& pack) { return pack.stageId == packId; }))
        ResetFlashSales();
}

void XmasShopLogic::ResetFlashSales() {
    if (!_xmas)
        return;
    _xmas->flashSalesOffersPurchasedToday.clear();
    // Iteration 0 gives offset 0, the head of the pack's list. The day's refresh count is kept, so
    // a new stage does not lower the price of the next refresh.
    _xmas->currentShopIteration = 0;
    RebuildView();
}

void XmasShopLogic::RebuildView() {
    if (_views && _views->IsActive(ViewId::Shop))
        RedrawCall();
}

void XmasShopLogic::RedrawCall() {
    // The redraw waits one frame, so the window has laid out its list first.
    _redrawIn = 1;
}

void XmasShopLogic::RedrawNow() {
    _redrawIn = -1;
    if (!_items || !_xmas)
        return;
    XmasFlashSalesShopRefs* flash = _xmas->flashSalesShopRefs.Get();
    XmasDailyDealsShopRefs* deals = _xmas->dailyDealsShopRefs.Get();
    if (_items->field == EnumField::Xmas) {
        if (flash)
            flash->BuildXmasShop();
        if (deals)
            deals->BuildXmasShop();
    } else if (_items->field == EnumField::Main) {
        if (flash)
            flash->BuildMainShop();
    }
}

void XmasShopLogic::OnSpecialOffersRebuild() {
    if (!_items || _items->field != EnumField::Xmas || !_shop)
        return;
    ::Shop::Views::ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    using Helpers::EnumItemsTypeHelper;
    for (const auto& object : view->specialOffersViews) {
        if (!object || !object->ActiveSelf())
            continue;
        const auto* card = object->GetComponent<::Shop::Views::SpecialOffersRefs>();
        const auto& settings = card && card->data ? card->data->settings : nullptr;
        if (!settings)
            continue;
        const auto bonus = settings->bonus.type;
        // A card stays when it has no bonus, or when the bonus or at least one item is infinity
        // energy. A card with another kind of bonus and no infinity energy among its items is
        // hidden.
        const bool keeps = bonus == Items::Data::EnumItemType::None || EnumItemsTypeHelper::IsInfinityEnergy(bonus) ||
                           std::any_of(settings->items.begin(), settings->items.end(), [](const auto& pack) {
                               return EnumItemsTypeHelper::IsInfinityEnergy(pack.type);
                           });
        if (!keeps)
            object->SetActive(false);
    }
}

} // namespace Xmas
