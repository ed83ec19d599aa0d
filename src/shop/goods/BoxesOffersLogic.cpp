/*
 * Runs two shelves of the shop window: boxes for coins and power-ups for emeralds. On each shelf
 * Redraw writes the item and price into the tile's data, a tap turns that data into a transaction,
 * and the completion listener picks out its own category and sends the item to the main chest. The
 * tap and the grant are linked only by a field: the box shelf remembers the tile and reads its
 * item at the grant, while the power-up shelf keeps a copy of the item.
 */
#include "shop/goods/BoxesOffersLogic.h"

#include "shop/goods/ShopGoods.h"
#include "shop/views/BoxOfferRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "core/localization/LocalizationFeature.h"
#include "items/settings/StoredItemsSettings.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Shop::Logic {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

namespace {

// The position in this list is also the index of the tile and of the emerald price, so the three
// must stay in the same order.
constexpr EnumItemType PowerUps[] = {EnumItemType::Splitter, EnumItemType::Booster, EnumItemType::Accelerator};

void ShowContent(std::vector<platform::Ref<platform::ui::Image>>& images, const std::vector<ItemTypeAndLevel>& items,
                 const Items::Logic::ItemsFeature& board) {
    // Surplus images are hidden, so two items in a three-image layout leave the third off. Items
    // beyond the last image are not drawn.
    for (size_t k = 0; k < images.size(); ++k)
        if (platform::ui::Image* image = images[k].Get()) {
            image->GetGameObject().SetActive(k < items.size());
            if (k < items.size())
                image->sprite = board.GetItemSprite(items[k], false);
        }
}

} // namespace

// --- boxes ---

BoxesOffersLogic::BoxesOffersLogic() = default;
BoxesOffersLogic::~BoxesOffersLogic() = default;

void BoxesOffersLogic::OnAwake() {
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const ShopFeature::TransactionPtr& transaction) { BuyOfferWhenTransactionComplete(transaction); });
}

void BoxesOffersLogic::OnStart() {
    Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    if (!view)
        return;
    // Bound once; the handler reads the tile's data at the moment of the tap, so a redraw needs no
    // new binding.
    for (const auto& tile : view->boxesOffers)
        Goods::BindButton<Views::BoxOfferRefs>(tile ? tile->getBtn : platform::Ref<platform::ui::Button>{}, tile.Get(),
                                               [this](Views::BoxOfferRefs& refs) { BuyBtnClicked(refs); });
}

void BoxesOffersLogic::OnDestroyed() {
    _onTransactionComplete.Disconnect();
}

void BoxesOffersLogic::OnUpdate() {
    if (!_shop || !_shop->shopView)
        return;
    // Without the experience feature the shelf is drawn as for level 1.
    const int32_t level = _exp ? _exp->playerLevel : 1;
    const auto language = Localization::LocalizationFeature::Language();
    // The level matters because a box's price and content can depend on it, the language because
    // the tiles show item names.
    if (_shop->moneyVisible != _moneyVisible || level != _playerLevel || language != _language)
        Redraw();
    _moneyVisible = _shop->moneyVisible;
    _playerLevel = level;
    _language = language;
}

void BoxesOffersLogic::Redraw() {
    // The shop and its view are used unchecked here; OnUpdate tests both before calling.
    Views::ShopViewRefs* view = _shop->shopView.Get();
    const auto& boxes = _shop->settings.boxesOffers;
    for (size_t i = 0; i < view->boxesOffers.size(); ++i) {
        Views::BoxOfferRefs* tile = view->boxesOffers[i].Get();
        if (!tile)
            continue;
        // Null when this tile has no configured box or there is no items feature; the test for a
        // sale treats that as not sold.
        const Items::Settings::StoredItemsSettings* content =
            i < boxes.size() && _items ? _items->GetStoredSettings(boxes[i]) : nullptr;
        // A box that would cost nothing or give nothing is not on sale.
        const bool sold = content && content->price > 0 && !content->items.empty();
        // Must run before SetActive: the tile's old state limits the message to the moment it goes
        // from shown to hidden instead of repeating it at each redraw. Tiles past the end of the
        // configured list are hidden silently.
        if (i < boxes.size() && !sold && tile->GetGameObject().ActiveSelf())
            platform::Log::Error("The shop's box " + std::to_string(i) +
                                     " has no price or no content at this player level; it is not sold",
                                 this);
        tile->GetGameObject().SetActive(sold);
        if (!sold) {
            // Emptied data carries no price, and BuyBtnClicked refuses a tile without one.
            tile->data = {};
            continue;
        }
        const ItemTypeAndLevel box = boxes[i];
        if (tile->amountText)
            tile->amountText->text = _items->GetItemName(box, false);
        if (tile->spriteImage)
            tile->spriteImage->sprite = _items->GetItemSprite(box, false);
        const size_t n = content->items.size();
        // The three-item layout is also the fallback: 1, 2, 3 or 6 items use it, while 4 and 5
        // have their own.
        Goods::SetShown(tile->threeItemsContentObj, n != 4 && n != 5);
        Goods::SetShown(tile->fourItemsContentObj, n == 4);
        Goods::SetShown(tile->fiveItemsContentObj, n == 5);
        if (tile->coinsText)
            tile->coinsText->text = std::to_string(content->price);
        tile->data = {};
        tile->data.item = box;
        tile->data.costInCoins = content->price;
        // Has to make the same choice as the layout switches above, or the pictures would go into
        // a hidden layout.
        auto& images = n == 5   ? tile->fiveItemsContentImages
                       : n == 4 ? tile->fourItemsContentImages
                                : tile->threeItemsContentImages;
        ShowContent(images, content->items, *_items);
    }
    // Counts configured boxes, not sold ones: a fourth entry shows the second line even if that
    // box is not on sale.
    Goods::SetShown(view->boxesOffersSecondLine, boxes.size() > 3);
}

void BoxesOffersLogic::BuyBtnClicked(Views::BoxOfferRefs& refs) {
    if (!_shop || _shop->transactionInProgress || refs.data.costInCoins <= 0)
        return;
    // Remembered before the transaction is created, so the completion listener finds the tile
    // however soon it is called. It is set even when coins are short, because the emerald
    // conversion can complete the failed spend later and the box must then still be granted.
    _offer = &refs;
    const std::string id = _items ? _items->ItemToString(refs.data.item) : std::string();
    // A spend the player cannot afford is created too, marked as failed: a price of 50 with 30
    // coins gives a delta of -50 and success false. That failure is what the conversion offer
    // answers.
    _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        id, Data::EnumCurrencyChangeCategory::BoxesAtShop, Data::EnumCurrencyType::Coins, -refs.data.costInCoins,
        _shop->money >= refs.data.costInCoins));
}

void BoxesOffersLogic::BuyOfferWhenTransactionComplete(const ShopFeature::TransactionPtr& transaction) {
    // Completed transactions of other features arrive here as well; the category keeps this shelf
    // from granting a box for them.
    if (!transaction || transaction->category != Data::EnumCurrencyChangeCategory::BoxesAtShop ||
        !transaction->success)
        return;
    Views::BoxOfferRefs* offer = _offer.Get();
    // The item is read from the tile now, not at the tap. A tile that is gone or holds no item
    // grants nothing.
    if (!offer || offer->data.item.type == EnumItemType::None) {
        platform::Log::Error("A box was paid for without a tile waiting for it", this);
        return;
    }
    Goods::SendToMainChest(_items.Get(), offer->data.item, offer->collectableSpawnZone.Get());
    _shop->boxesBoughtCount += 1;
}

// --- power-ups ---

PowerUpsOffersLogic::PowerUpsOffersLogic() = default;
PowerUpsOffersLogic::~PowerUpsOffersLogic() = default;

void PowerUpsOffersLogic::OnAwake() {
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const ShopFeature::TransactionPtr& transaction) { OnTransactionComplete(transaction); });
}

void PowerUpsOffersLogic::OnStart() {
    Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    if (!view)
        return;
    for (const auto& tile : view->powerUpsOffers)
        Goods::BindButton<Views::ShopOfferRefs>(tile ? tile->getBtn : platform::Ref<platform::ui::Button>{},
                                                tile.Get(),
                                                [this](Views::ShopOfferRefs& refs) { BuyBtnClicked(refs); });
}

void PowerUpsOffersLogic::OnDestroyed() {
    _onTransactionComplete.Disconnect();
}

void PowerUpsOffersLogic::OnUpdate() {
    if (!_shop || !_shop->shopView)
        return;
    const auto language = Localization::LocalizationFeature::Language();
    // The drawn flag forces the first redraw, whatever the remembered coins and language happen to
    // be.
    if (!_drawn || _shop->moneyVisible != _moneyVisible || language != _language)
        Redraw();
    _drawn = true;
    _moneyVisible = _shop->moneyVisible;
    _language = language;
}

void PowerUpsOffersLogic::Redraw() {
    Views::ShopViewRefs* view = _shop->shopView.Get();
    const auto& costs = _shop->settings.powerUpsCostsInEmeralds;
    // Three is the length of the PowerUps list; tiles beyond it are left untouched.
    for (size_t i = 0; i < 3 && i < view->powerUpsOffers.size(); ++i) {
        Views::ShopOfferRefs* tile = view->powerUpsOffers[i].Get();
        if (!tile)
            continue;
        const ItemTypeAndLevel item(PowerUps[i], 1);
        // One settings entry of the same type is enough; its level is not compared with the level
        // 1 sold here.
        const bool known = _items && std::any_of(_items->settings.items.begin(), _items->settings.items.end(),
                                                 [&](const auto& settings) { return settings.type == item.type; });
        // A price list that is too short simply leaves the remaining power-ups unsold.
        const bool sold = known && i < costs.size() && costs[i] > 0;
        // Read before SetActive changes it, so the message appears only when a shown tile is being
        // hidden.
        if (!sold && tile->GetGameObject().ActiveSelf())
            platform::Log::Error("The shop's power-up " + std::to_string(i) +
                                     " has no item settings or no emerald price; it is not sold",
                                 this);
        tile->GetGameObject().SetActive(sold);
        // Cleared for sold and unsold tiles alike; an unsold one stays without a price, so a tap
        // on it does nothing.
        tile->data = {};
        if (!sold)
            continue;
        Goods::SetShown(tile->pointObj, false);
        Goods::SetShown(tile->forEmeraldsObj, true);
        if (tile->spriteImage)
            tile->spriteImage->sprite = _items->GetItemSprite(item, false);
        tile->data.item = item;
        tile->data.costInEmeralds = costs[i];
        if (tile->amountText)
            tile->amountText->text = _items->GetItemName(item, false);
        if (tile->emeraldsText)
            tile->emeraldsText->text = std::to_string(costs[i]);
    }
}

void PowerUpsOffersLogic::BuyBtnClicked(Views::ShopOfferRefs& refs) {
    if (!_shop || refs.data.costInEmeralds <= 0)
        return;
    const int32_t cost = refs.data.costInEmeralds;
    const bool affordable = _shop->emeralds >= cost;
    // Stored only when the emeralds suffice, so a failed attempt does not replace an item already
    // waiting. Unlike a box, a failed power-up needs no memory, since the conversion offer answers
    // coin spends only.
    if (affordable)
        _itemToBuy = {refs.data.item, refs.collectableSpawnZone};
    const std::string id = _items ? _items->ItemToString(refs.data.item) : std::string();
    _shop->CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
        id, Data::EnumCurrencyChangeCategory::PowerUpsAtShop, Data::EnumCurrencyType::Emeralds, -cost, affordable));
}

void PowerUpsOffersLogic::OnTransactionComplete(const ShopFeature::TransactionPtr& transaction) {
    if (!transaction || transaction->category != Data::EnumCurrencyChangeCategory::PowerUpsAtShop ||
        !transaction->success)
        return;
    // The copy made at the tap is used, so a redraw between tap and completion cannot change what
    // is granted.
    if (_itemToBuy.Data.type == EnumItemType::None) {
        platform::Log::Error("A power-up was paid for without one waiting for it", this);
        return;
    }
    Goods::SendToMainChest(_items.Get(), _itemToBuy.Data, _itemToBuy.CollectableSpawnZone.Get());
    _shop->powerUpsBoughtCount += 1;
}

} // namespace Shop::Logic
