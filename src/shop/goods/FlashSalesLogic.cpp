/*
 * Builds the flash sale offers from the settings, one random candidate per pack id, and sells them
 * from the shop's row of tiles and from the extended shop. The list is replaced at each daily
 * renewal in UTC, after a paid refresh, and on some level-ups. Both places draw from the same list
 * in the shop feature, and each tile holds a copy of its offer that later serves to find the list
 * entry again. Clicks only create transactions; the item, the lower count or the new offers follow
 * when OnTransactionComplete receives a success.
 */
#include "shop/goods/FlashSalesLogic.h"

#include "shop/goods/ShopGoods.h"
#include "shop/views/ExtendedShopRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "common/RandomHelper.h"
#include "common/TimeHelper.h"
#include "core/localization/Loc.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace Shop::Logic {

using Data::FlashSaleOfferData;
using Settings::FlashSalesOfferSettings;
using ViewId = ::Views::Data::EnumView;

namespace {

// The whole text has to be a number that fits 32 bits: "12" gives 12, while an empty text, "12a",
// " 12" or "+12" give no value. A minus sign is accepted, so callers check the range themselves.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

FlashSalesLogic::FlashSalesLogic() = default;
FlashSalesLogic::~FlashSalesLogic() = default;

// The start level is included and the end level is not: a row from 5 to 10 fits levels 5 to 9. An
// end of 0 leaves the row open upwards.
std::vector<FlashSalesOfferSettings> FlashSalesLogic::Candidates(const Settings::ShopSettings& settings,
                                                                 const std::string& packId, int32_t level) {
    std::vector<FlashSalesOfferSettings> found;
    for (const FlashSalesOfferSettings& row : settings.flashSalesOffers)
        if (row.packId == packId && row.levelStart <= level && (row.levelEnd == 0 || level < row.levelEnd))
            found.push_back(row);
    return found;
}

FlashSaleOfferData FlashSalesLogic::MakeOffer(const Settings::ShopSettings& settings,
                                              const FlashSalesOfferSettings& candidate) {
    FlashSaleOfferData offer;
    offer.item = candidate.item;
    offer.packId = candidate.packId;
    // Two pieces are sold one after the other: FillOfferRefs shows the coin price while two are
    // left and the emerald price for the last one.
    offer.itemsCount = 2;
    const std::optional<int32_t> pack = WholeNumber(candidate.packId);
    // Only pack ids that are numbers from 1 to the configured count use the price table. With a
    // count of 3, "2" is looked up, while "4" or a text id takes the fallback price in both
    // currencies.
    if (pack && *pack >= 1 && *pack <= settings.flashSalesPacksPricesCount) {
        // The dummy row supplies the prices when the table has none for this item, so the pointer
        // is never null. With several rows for one item the first one counts.
        const Settings::FlashSalesOfferPriceSettings* row = &Settings::FlashSalesOfferPriceSettings::Dummy();
        for (const auto& price : settings.flashSalesOffersPrices)
            if (price.item == candidate.item) {
                row = &price;
                break;
            }
        offer.costInCoins = row->costInCoins;
        offer.discountForCoins = row->discountForCoins;
        offer.costInEmeralds = row->costInEmeralds;
        offer.discountForEmeralds = row->discountForEmeralds;
    } else {
        offer.costInCoins = FallbackPrice;
        offer.costInEmeralds = FallbackPrice;
    }
    return offer;
}

std::optional<int32_t> FlashSalesLogic::RefreshPrice() const {
    if (!_quests || !_shop || _quests->DailiesRefreshCosts().empty())
        return std::nullopt;
    const auto& ladder = _quests->DailiesRefreshCosts();
    // The price climbs with each paid refresh and stays on the last step: with steps 10, 20, 30 a
    // count of 0 costs 10, 2 costs 30 and 7 still costs 30. The empty check above must stay, since
    // size() - 1 would wrap around on an empty ladder.
    const size_t index =
        std::min(static_cast<size_t>(std::max(0, _shop->flashSaleRefreshesCount)), ladder.size() - 1);
    return ladder[index];
}

int32_t FlashSalesLogic::PlayerLevel() const {
    return _exp ? _exp->playerLevel : 1;
}

void FlashSalesLogic::OnAwake() {
    if (!_shop)
        return;
    // Collects each pack id once, in the order of the settings. This order is also the order of
    // the generated offers.
    for (const FlashSalesOfferSettings& row : _shop->settings.flashSalesOffers)
        if (std::find(_packIds.begin(), _packIds.end(), row.packId) == _packIds.end())
            _packIds.push_back(row.packId);
    _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
        [this](const ShopFeature::TransactionPtr& transaction) { OnTransactionComplete(transaction); });
    // The flag covers a single created transaction: the next one clears it, whatever its category.
    // Only if that one is an emerald offer, a coin offer or a conversion is the extended shop
    // queued to open again.
    _onTransactionCreated = _shop->OnTransactionCreated.Subscribe([this](const ShopFeature::TransactionPtr& created) {
        if (!_transactionWasFailed || !created)
            return;
        _transactionWasFailed = false;
        using Category = Data::EnumCurrencyChangeCategory;
        if ((created->category == Category::EmeraldsOfferAtShop || created->category == Category::CoinsOfferAtShop ||
             created->category == Category::ConvertCoinsToEmeralds) &&
            _views)
            _views->AddWaiting(ViewId::ExtendedShop);
    });
    // Opening any part of the shop closes the extended shop, also when it is still waiting to be
    // shown.
    _onShopPartOpened = _shop->OnShopPartOpened.Subscribe([this](Data::EnumShopPart) {
        if (_views && _views->IsActiveOrWaiting(ViewId::ExtendedShop))
            _views->SetActive(ViewId::ExtendedShop, false);
    });
    if (_views)
        _onViewSetActive = _views->OnSetActive.Subscribe([this](ViewId view, bool active) {
            // Counted again at each opening of the shop, because the number of candidates depends
            // on the player's level.
            if (view == ViewId::Shop && active)
                GenerateTotalOffersAmount();
            if (view != ViewId::ExtendedShop || !active)
                return;
            // The shop view is marked inactive while the extended shop takes over. OnUpdate
            // therefore checks both views before it draws the row.
            if (_shop->shopView && _shop->shopView->view)
                _shop->shopView->view->isActive = false;
            if (Views::ExtendedShopRefs* extended = _shop->extendedShopView.Get(); extended && extended->scroll)
                extended->scroll->SetNormalizedPosition({0, 1});
        });
    if (_exp)
        _onLeveledUp = _exp->OnLeveledUp.Subscribe([this] { PlayerLevelUp(); });
    if (Views::ShopViewRefs* view = _shop->shopView.Get())
        if (view->flashSalesSeeMoreButton)
            view->flashSalesSeeMoreButton->onClick.AddListener([this] {
                if (_views)
                    _views->AddWaiting(ViewId::ExtendedShop);
            });
}

void FlashSalesLogic::OnStart() {
    if (!_shop)
        return;
    if (Views::ShopViewRefs* view = _shop->shopView.Get()) {
        // Row tiles pass false, so a spend from here that lacks money does not arm the reopening
        // of the extended shop. Tiles of the extended shop are bound in DrawExtendedShop when they
        // are made.
        for (const auto& tile : view->flashSaleOffers)
            Goods::BindButton<Views::ShopOfferRefs>(tile ? tile->getBtn : platform::Ref<platform::ui::Button>{},
                                                    tile.Get(),
                                                    [this](Views::ShopOfferRefs& refs) { OfferClicked(refs, false); });
        if (view->flashSaleRefreshBtn)
            view->flashSaleRefreshBtn->onClick.AddListener([this] { TryRefreshFlashSale(false); });
    }
    if (Views::ExtendedShopRefs* extended = _shop->extendedShopView.Get())
        if (extended->refreshButton)
            extended->refreshButton->onClick.AddListener([this] { TryRefreshFlashSale(true); });
    GenerateTotalOffersAmount();
}

void FlashSalesLogic::OnDestroyed() {
    _onTransactionComplete.Disconnect();
    _onTransactionCreated.Disconnect();
    _onShopPartOpened.Disconnect();
    _onViewSetActive.Disconnect();
    _onLeveledUp.Disconnect();
}

// A pack without candidates at this level is logged and left out, so the list can be shorter than
// the pack ids. The old offers are dropped with their remaining counts, and each new one starts
// with full stock.
void FlashSalesLogic::GenerateFlashSales() {
    const int32_t level = PlayerLevel();
    std::vector<FlashSalesOfferSettings> picked;
    for (const std::string& pack : _packIds) {
        const auto candidates = Candidates(_shop->settings, pack, level);
        if (candidates.empty()) {
            platform::Log::Warning("Flash sales: no settings for pack id " + pack, this);
            continue;
        }
        picked.push_back(Helpers::RandomHelper::Random(candidates));
    }
    _shop->flashSaleOffersDatas.clear();
    for (const FlashSalesOfferSettings& candidate : picked)
        _shop->flashSaleOffersDatas.push_back(MakeOffer(_shop->settings, candidate));
}

// Counts all candidates of all packs, not the offers on sale: three packs with 4, 1 and 2
// candidates give 7. DrawRow and PlayerLevelUp compare this number with the size of the row.
void FlashSalesLogic::GenerateTotalOffersAmount() {
    if (!_shop)
        return;
    int32_t total = 0;
    for (const std::string& pack : _packIds) {
        const auto candidates = Candidates(_shop->settings, pack, PlayerLevel());
        if (candidates.empty())
            platform::Log::Warning("Flash sales: no settings for pack id " + pack, this);
        total += static_cast<int32_t>(candidates.size());
    }
    _totalOffersAmount = total;
}

void FlashSalesLogic::RefreshOffersData(bool force) {
    const int64_t now = _time->nowUtc;
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    if (view && view->flashSaleTimeLeft && _items)
        view->flashSaleTimeLeft->text = _items->SecondsToString(
            static_cast<float>(std::max<int64_t>(0, _shop->NextFlashSalesUpdateTime - now)) /
                static_cast<float>(platform::TicksPerSecond),
            false, false);
    // The renewal happens on the exact tick or later, and a forced call skips the wait.
    if (now < _shop->NextFlashSalesUpdateTime && !force)
        return;
    // Only the daily renewal brings the refresh price back to its first step. A forced one keeps
    // the count, so a level-up does not make the next refresh cheaper.
    if (!force)
        _shop->flashSaleRefreshesCount = 0;
    GenerateFlashSales();
    // Computed from the current UTC time, not from the old deadline, so several missed days lead
    // to one renewal and not to a series of them.
    _shop->NextFlashSalesUpdateTime = Helpers::TimeHelper::NextDay00(now);
}

// Does nothing once the list already exceeds the row. Otherwise the candidates are counted at the
// current level, and if they outnumber the row's tiles, all offers are replaced at no cost to the
// player.
void FlashSalesLogic::PlayerLevelUp() {
    if (!_shop || _shop->flashSaleOffersDatas.size() > RowTiles)
        return;
    GenerateTotalOffersAmount();
    if (_totalOffersAmount > static_cast<int32_t>(RowTiles) && _time)
        RefreshOffersData(true);
}

void FlashSalesLogic::OnUpdate() {
    if (!_shop || !_time)
        return;
    // Comes before drawing, so a renewal is visible in the same frame and the tiles do not keep
    // copies of dropped offers.
    RefreshOffersData(false);
    const bool extendedActive = _views && _views->IsActive(ViewId::ExtendedShop);
    const Views::ShopViewRefs* view = _shop->shopView.Get();
    // The row is drawn for the extended shop too, because DrawRow also sets that view's refresh
    // price and button.
    if ((view && view->view && view->view->isActive) || extendedActive)
        DrawRow();
    if (extendedActive)
        DrawExtendedShop();
}

void FlashSalesLogic::FillOfferRefs(Views::ShopOfferRefs& tile, const FlashSaleOfferData& offer) {
    // This copy is what a click charges for and what the purchase later looks up in the list.
    tile.data = offer;
    tile.GetGameObject().SetActive(true);
    if (tile.amountText)
        tile.amountText->text = Localization::Loc::Localize("left", std::to_string(offer.itemsCount));
    Goods::SetShown(tile.pointObj, false);
    Goods::SetShown(tile.forAdObj, false);
    Goods::SetShown(tile.forRealMoneyObj, false);
    Goods::SetShown(tile.onCooldownObj, false);
    Goods::SetShown(tile.forFreeObj, false);
    if (tile.spriteImage && _items)
        tile.spriteImage->sprite = _items->GetItemSprite(offer.item, false);
    if (tile.coinsDiscountText)
        tile.coinsDiscountText->text = "-" + std::to_string(offer.discountForCoins) + "%";
    if (tile.emeraldsDiscountText)
        tile.emeraldsDiscountText->text = "-" + std::to_string(offer.discountForEmeralds) + "%";
    // The discount marks follow the same stages as the prices below. At 2 left only the coin
    // discount can show, at 1 only the emerald one, at 0 neither, and a discount of 0 stays
    // hidden.
    Goods::SetShown(tile.coinsDiscount, offer.itemsCount > 1 && offer.discountForCoins > 0);
    Goods::SetShown(tile.emeraldsDiscount, offer.itemsCount == 1 && offer.discountForEmeralds > 0);
    if (tile.coinsText)
        tile.coinsText->text = std::to_string(offer.costInCoins);
    if (tile.emeraldsText)
        tile.emeraldsText->text = std::to_string(offer.costInEmeralds);
    // The count alone selects the state: 2 is for coins, 1 for emeralds and 0 is sold.
    // OfferClicked relies on these objects to choose the currency, so at most one price may be
    // shown.
    Goods::SetShown(tile.forCoinsObj, offer.itemsCount > 1);
    Goods::SetShown(tile.forEmeraldsObj, offer.itemsCount == 1);
    Goods::SetShown(tile.soldObj, offer.itemsCount == 0);
    if (tile.getBtn)
        tile.getBtn->SetInteractable(offer.itemsCount > 0);
}

void FlashSalesLogic::DrawRow() {
    Views::ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    const auto& offers = _shop->flashSaleOffersDatas;
    bool partlySold = false;
    for (size_t k = 0; k < view->flashSaleOffers.size(); ++k) {
        Views::ShopOfferRefs* tile = view->flashSaleOffers[k].Get();
        if (!tile)
            continue;
        // Tiles beyond the list or beyond RowTiles are switched off; further offers appear only in
        // the extended shop.
        if (k < offers.size() && k < RowTiles) {
            FillOfferRefs(*tile, offers[k]);
            // An offer with fewer than two pieces has been bought from, which makes a refresh
            // worthwhile even without other candidates, as it restores the stock.
            partlySold = partlySold || offers[k].itemsCount < 2;
        } else {
            tile->GetGameObject().SetActive(false);
        }
    }
    // A missing items feature is treated as the main board, so the buttons do not vanish for that
    // reason.
    const bool mainBoard = !_items || _items->field == Items::Data::EnumField::Main;
    const bool seeMore = mainBoard && offers.size() > RowTiles;
    const std::optional<int32_t> price = RefreshPrice();
    if (view->flashSalesSeeMoreButton)
        view->flashSalesSeeMoreButton->GetGameObject().SetActive(seeMore);
    // The row's own refresh button and the button for more offers exclude each other. Refreshing
    // here needs a known price and something to gain: more candidates than the row can show, or an
    // offer partly sold.
    if (view->flashSaleRefreshBtn)
        view->flashSaleRefreshBtn->GetGameObject().SetActive(
            price && mainBoard && !seeMore && (_totalOffersAmount > static_cast<int32_t>(RowTiles) || partlySold));
    const std::string priceText = price ? std::to_string(*price) : std::string();
    if (view->flashSaleRefreshCostText)
        view->flashSaleRefreshCostText->text = priceText;
    if (Views::ExtendedShopRefs* extended = _shop->extendedShopView.Get()) {
        if (extended->refreshCostLabel)
            extended->refreshCostLabel->text = priceText;
        if (extended->refreshButton)
            extended->refreshButton->GetGameObject().SetActive(price.has_value());
    }
}

void FlashSalesLogic::DrawExtendedShop() {
    Views::ExtendedShopRefs* extended = _shop->extendedShopView.Get();
    if (!extended)
        return;
    const auto& offers = _shop->flashSaleOffersDatas;
    // Tiles are made only for offers that have none yet: with 2 tiles and 5 offers, indexes 2, 3
    // and 4 are added. They are kept for later draws, and each button is bound once, at creation,
    // so a click does not fire twice.
    for (size_t i = extended->shopOffers.size(); i < offers.size() && extended->contentHandle &&
                                                 extended->offerRefsTemplate;
         ++i) {
        Views::ShopOfferRefs* made = extended->offerRefsTemplate(*extended->contentHandle, static_cast<int>(i));
        // Without this stop a template that makes nothing would be asked again for each remaining
        // offer.
        if (!made)
            break;
        extended->shopOffers.emplace_back(made);
        Goods::BindButton<Views::ShopOfferRefs>(made->getBtn, made,
                                                [this](Views::ShopOfferRefs& refs) { OfferClicked(refs, true); });
    }
    for (size_t i = 0; i < extended->shopOffers.size(); ++i)
        if (Views::ShopOfferRefs* tile = extended->shopOffers[i].Get()) {
            // Surplus tiles are hidden, not destroyed, and come back into use when the list grows.
            if (i < offers.size())
                FillOfferRefs(*tile, offers[i]);
            else
                tile->GetGameObject().SetActive(false);
        }
}

void FlashSalesLogic::OfferClicked(Views::ShopOfferRefs& tile, bool fromExtendedShop) {
    if (!_shop)
        return;
    // Remembered before any transaction is created, as the completion handler learns the bought
    // tile only from here.
    _clicked = &tile;
    const auto& offers = _shop->flashSaleOffersDatas;
    const auto found = std::find(offers.begin(), offers.end(), tile.data);
    // The position in the list, from 0, becomes part of the transaction id, such as
    // "flash_sale_0". An offer that is not found gives -1 and the click still goes on.
    const int64_t index = found == offers.end() ? -1 : found - offers.begin();
    const std::string id = "flash_sale_" + std::to_string(index);
    if (Goods::IsShown(tile.forEmeraldsObj)) {
        const bool allowed = _shop->emeralds >= tile.data.costInEmeralds;
        // Has to be set before CreateTransaction, because the handler of OnTransactionCreated
        // reads it. Clicks in the row leave it unchanged.
        if (fromExtendedShop)
            _transactionWasFailed = !allowed;
        _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
            id, Data::EnumCurrencyChangeCategory::FlashSale, Data::EnumCurrencyType::Emeralds,
            -tile.data.costInEmeralds, allowed));
    }
    if (Goods::IsShown(tile.forCoinsObj)) {
        const bool allowed = _shop->money >= tile.data.costInCoins;
        if (fromExtendedShop)
            _transactionWasFailed = !allowed;
        _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
            id, Data::EnumCurrencyChangeCategory::FlashSale, Data::EnumCurrencyType::Coins, -tile.data.costInCoins,
            allowed));
    }
}

void FlashSalesLogic::TryRefreshFlashSale(bool fromExtendedShop) {
    const std::optional<int32_t> price = RefreshPrice();
    // No price means there is no ladder to charge from, so the click is ignored instead of giving
    // a free refresh.
    if (!price || !_shop)
        return;
    const bool allowed = _shop->emeralds >= *price;
    if (fromExtendedShop)
        _transactionWasFailed = !allowed;
    _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        "refresh_flash_sale", Data::EnumCurrencyChangeCategory::RefreshFlashSale, Data::EnumCurrencyType::Emeralds,
        -*price, allowed));
}

void FlashSalesLogic::OnTransactionComplete(const ShopFeature::TransactionPtr& transaction) {
    if (!transaction || !transaction->success || !_shop)
        return;
    if (transaction->category == Data::EnumCurrencyChangeCategory::RefreshFlashSale) {
        // Raises the next price by one step: after paying 10 on a ladder of 10, 20, 30 the button
        // shows 20.
        _shop->flashSaleRefreshesCount += 1;
        if (_audio)
            _audio->soundsToPlay.push_back({Audio::Data::EnumSound::ShopUpdate, 1.0f});
        // Called directly and not through RefreshOffersData, so the time of the daily renewal
        // stays as it was.
        GenerateFlashSales();
        return;
    }
    if (transaction->category != Data::EnumCurrencyChangeCategory::FlashSale)
        return;
    Views::ShopOfferRefs* tile = _clicked.Get();
    if (!tile) {
        platform::Log::Error("A flash sale was paid for without a tile waiting for it", this);
        return;
    }
    // Delivered before the lookup, so the paid item is handed over even when its offer has already
    // left the list.
    Goods::SendToMainChest(_items.Get(), tile->data.item, tile->collectableSpawnZone.Get());
    auto& offers = _shop->flashSaleOffersDatas;
    // The tile's copy is the key, so the search must come before its count is lowered.
    const auto found = std::find(offers.begin(), offers.end(), tile->data);
    if (found == offers.end())
        return;
    // Going from 2 to 1 moves the offer from its coin price to its emerald price at the next draw,
    // and from 1 to 0 marks it sold.
    tile->data.itemsCount = std::max(0, tile->data.itemsCount - 1);
    *found = tile->data;
    // Reached only when the offer was still in the list, so purchases of replaced offers are not
    // counted here.
    _shop->flashSaleBoughtCount += 1;
}

} // namespace Shop::Logic
