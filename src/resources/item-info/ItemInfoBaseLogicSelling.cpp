// ItemInfoBaseLogic, its second half: selling (with its question), the get button and taking the item off
// its board or out of the inventory before anything is paid.
#include "resources/item-info/ItemInfoBaseLogic.h"

#include "wallet/energy/EnergyFeature.h"
#include "wallet/energy/EnergyTransaction.h"
#include "resources/experience/ExperienceFeature.h"
#include "wallet/experience/ExperienceTransaction.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/logic/ShopFeature.h"

#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemRecordOf.h"
#include "items/refs/CellRefs.h"

#include "core/audio/AudioFeature.h"
#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using Data::EnumSource;
using Items::Data::EnumItemType;

// Wording for the refusal logs; the default covers sources such as the shop or the quests, which
// name no place an item is taken from.
const char* SourceName(EnumSource source) {
    switch (source) {
    case EnumSource::Field:
        return "the board";
    case EnumSource::Storage:
        return "the inventory";
    default:
        return "its place";
    }
}

} // namespace

// ---- selling and consuming --------------------------------------------------------------------------

void ItemInfoBaseLogic::SellBtnClicked() {
    // Decides between asking first and selling at once. The item itself is not checked here, since
    // SellItem refuses a missing one.
    ItemInfoViewRefs* panel = Panel();
    if (!panel)
        return;
    const Items::Settings::ItemSettings* settings = Settings(panel->itemTypeAndLevel.type);
    const int32_t level = panel->itemTypeAndLevel.level;
    // An item counts as a generator when its level is among the type's stored item entries. With
    // entries for level 4 and an accept level of 6, level 4 asks the generator question, level 5
    // sells at once and level 6 asks the plain one.
    bool generator = false;
    if (settings)
        for (const auto& entry : settings->storedItems)
            generator = generator || entry.level == level;
    // Without settings there is no limit to compare with, so the sale goes ahead unasked.
    if (settings && (generator || level >= settings->minLevelForAcceptToSell)) {
        ShowSureToSellView(generator);
        return;
    }
    if (_itemInfo)
        _itemInfo->SellItem(ResolvedItem(), panel->source);
}

void ItemInfoBaseLogic::ShowSureToSellView(bool generator) {
    SureToSellViewRefs* sure = _itemInfo ? _itemInfo->sureToSellView.Get() : nullptr;
    // With no view to ask in, the method ends and nothing is sold.
    if (!sure)
        return;
    if (sure->text)
        sure->text->text = Localization::Loc::Localize(generator ? "sure_sell_generator" : "sure_sell_object");
    SetViewActive(Views::Data::EnumView::SureToSell, true);
}

// The question carries no item with it. The panel's refs still hold the item and source, so both
// are read again on the answer.
void ItemInfoBaseLogic::SureToSellYesClicked() {
    if (ItemInfoViewRefs* panel = Panel(); panel && _itemInfo)
        _itemInfo->SellItem(ResolvedItem(), panel->source);
}

void ItemInfoBaseLogic::SellItem(const ItemDataPtr& item, EnumSource source) {
    ItemInfoViewRefs* panel = Panel();
    if (!item || !_items) {
        platform::Log::Error("Item info: there is no item to sell; the sale is refused", this);
        return;
    }
    // Name and price are read while the item is still in place, before DestroyItem changes it.
    const std::string id = _items->ItemToString(*item);
    const int32_t price = _items->GetItemSellCost(*item);
    // The price is paid only for an item that has really left its place.
    if (!DestroyItem(item, source)) {
        platform::Log::Error(
            fmt::format("Item info: {0} could not be taken from {1}; the sale is refused", id, SourceName(source)),
            this);
        // Closes the question but leaves the panel open, as the item was not sold.
        SetViewActive(Views::Data::EnumView::SureToSell, false);
        return;
    }
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::ItemSell, 1.0f});
    if (_shop) {
        auto transaction =
            std::make_shared<Shop::Data::CurrencyTransaction>(id, Shop::Data::EnumCurrencyChangeCategory::SellItem,
                                                              Shop::Data::EnumCurrencyType::Coins, price, true, false);
        // Set before the transaction is created, from the zone given at opening. Without a panel
        // an empty ref replaces the one of an earlier sale.
        _shop->moneySource = panel ? panel->collectablesSpawnZone : platform::Ref<platform::GameObject>();
        _shop->CreateTransaction(transaction);
    }
    ClosePanel();
    SetViewActive(Views::Data::EnumView::SureToSell, false);
}

// Consumes the item for experience, energy, coins or emeralds, depending on its type. The order is
// fixed: read what the grant needs, close the panel, remove the item, then grant.
void ItemInfoBaseLogic::GetBtnClicked() {
    ItemInfoViewRefs* panel = Panel();
    const ItemDataPtr item = ResolvedItem();
    if (!panel || !item || !_items)
        return;
    const EnumItemType type = item->typeAndLevel.type;
    const bool known = type == EnumItemType::Apple || type == EnumItemType::Bean || type == EnumItemType::Energy3 ||
                       type == EnumItemType::Energy5 || type == EnumItemType::MetalCoin ||
                       type == EnumItemType::Emerald;
    // A type with nothing to grant just closes the panel; the item stays where it is.
    if (!known) {
        ClosePanel();
        return;
    }
    const std::string id = _items->ItemToString(*item);
    const int32_t amount = _items->GetConsumeItemResultAmount(item->typeAndLevel);
    // Splits the grants in two: experience and energy items look up their cell on the item's own
    // field, while coins and emeralds use the current field.
    const bool ownBoard = type == EnumItemType::Apple || type == EnumItemType::Bean || type == EnumItemType::Energy3 ||
                          type == EnumItemType::Energy5;
    Items::Refs::CellRefs* cell = _items->GetCell(ownBoard ? item->field : _items->field, item->position);
    platform::Ref<platform::GameObject> zone =
        cell ? cell->collectablesSpawnZone : platform::Ref<platform::GameObject>();
    // Source and zone are copied before closing, because closing resets panel state. The item is
    // held by a shared pointer, so its record survives the removal.
    const EnumSource source = panel->source;
    ClosePanel();
    // The resource is granted only for an item that has really left its place.
    if (!DestroyItem(item, source)) {
        platform::Log::Error(
            fmt::format("Item info: {0} could not be taken from {1}; nothing is granted", id, SourceName(source)),
            this);
        return;
    }
    if (type == EnumItemType::Apple) {
        if (_experience) {
            // Stays empty when the cell or its zone is missing; the experience is granted all the
            // same, just without a place on screen.
            std::optional<platform::Rect> rect;
            if (platform::GameObject* object = zone.Get())
                rect = platform::ui::RectTransform::WorldRect(*object);
            _experience->AddExperience(Experience::Data::ExperienceTransaction(
                id, Experience::Data::EnumExperienceChangeCategory::ConsumeItem, amount, rect));
        }
    } else if (!ownBoard) {
        if (_shop) {
            // Unknown types have returned above, so what is not a metal coin here is an emerald.
            // The flag picks both the currency and the matching source ref.
            const bool coins = type == EnumItemType::MetalCoin;
            auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
                id, Shop::Data::EnumCurrencyChangeCategory::ConsumeItem,
                coins ? Shop::Data::EnumCurrencyType::Coins : Shop::Data::EnumCurrencyType::Emeralds, amount, true,
                false);
            (coins ? _shop->moneySource : _shop->emeraldsSource) = zone;
            _shop->CreateTransaction(transaction);
        }
    } else if (_energy) {
        // Through the queue: every grant is applied once, in order, however many arrive in a frame.
        _energy->PostTransaction(std::make_shared<const Energy::Data::EnergyTransaction>(
                                     id, Energy::Data::EnumEnergyChangeCategory::ConsumeItem, amount, false),
                                 zone);
    }
}

// Answers true only after a removal that really happened, which is what SellItem and GetBtnClicked
// rely on before they pay.
bool ItemInfoBaseLogic::DestroyItem(const ItemDataPtr& item, EnumSource source) {
    if (!item)
        return false;
    auto fromBoard = [&] {
        if (!_items)
            return false;
        Items::Refs::ItemRefs* view = _items->ToRefs(item.get());
        // An item already marked for destruction counts as gone, so a second click before it
        // disappears is not paid again.
        if (!view || Items::RecordOf(view)->needToDestroy)
            return false;
        _items->DestroyItem(view, 0.0f);
        // The mark is the proof: if the call did not set it, the item is still on the board and
        // the answer is false.
        if (!Items::RecordOf(view)->needToDestroy)
            return false;
        // The selection would otherwise go on pointing at a view that is about to be destroyed.
        if (_items->selectedItem == view)
            _items->selectedItem = nullptr;
        return true;
    };
    auto fromStorage = [&] {
        if (!_storage)
            return false;
        // Shared pointers compare by address, so this very record must be stored; another item of
        // equal type and level does not count.
        const auto& stored = _storage->Items();
        // Only an item that is there can be taken out (an unbound inventory answers yes to anything).
        return std::find(stored.begin(), stored.end(), item) != stored.end() && _storage->RemoveItem(item);
    };
    switch (source) {
    case EnumSource::Field:
        return fromBoard();
    case EnumSource::Storage:
        return fromStorage();
    // The inventory is tried only when the board did not give the item up, so at most one place
    // loses it.
    default:
        // Opened from elsewhere for an item that lies somewhere: take it from where it lies.
        return fromBoard() || fromStorage();
    }
}

} // namespace ItemInfo
