/*
 * Builds its list of sources anew from the settings whenever the panel changes, instead of keeping
 * one. The membership check decides whether the tab applies and leaves its finding on the page
 * record, where the refresh reads it back and fills a fixed set of slots. A tap then opens
 * whatever item the last refresh stored in that slot. The trip to the shop spans two view events:
 * the button stores the item and raises a flag, and the closing of the shop lowers the flag and
 * reopens the panel.
 */
#include "resources/item-info/ItemInfoWhereToGetLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "shop/logic/ShopFeature.h"

#include "core/localization/Loc.h"
#include "views/ViewRefs.h"
#include "views/ViewsFeature.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using Data::EnumSource;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

} // namespace

// The view subscription is made before the early return, so it exists even when the panel has no
// page record. Each listener id is kept with its button for OnDestroyed to detach.
void ItemInfoWhereToGetLogic::OnAwake() {
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe(
            [this](Views::Data::EnumView view, bool isActive) { OpenWhereToGet(view, isActive); });
    ItemInfoViewRefs* panel = _itemInfo ? _itemInfo->infoView.Get() : nullptr;
    WhereToGetPageRefs* page = panel ? panel->whereToGetPage.Get() : nullptr;
    if (!page)
        return;
    auto listen = [this](platform::ui::Button* button, std::function<void()> action) {
        if (button)
            _listeners.emplace_back(button, button->onClick.AddListener(std::move(action)));
    };
    listen(page->checkInSaleBtn.Get(), [this] { CheckInSaleBtnClicked(); });
    for (const auto& slot : page->whereToGetItems) {
        if (!slot)
            continue;
        // Captured by value, because the loop variable is gone when a tap comes. The slot's item
        // is read at the tap, so refilling a slot needs no new listener.
        platform::Ref<ItemAtContentRefs> ref = slot;
        listen(slot->btn.Get(), [this, ref] { ShowSource(ref); });
        listen(slot->infoButton.Get(), [this, ref] { ShowSource(ref); });
    }
}

// The callbacks capture this object, so none of them may outlive it. A button that no longer
// exists yields null and is skipped.
void ItemInfoWhereToGetLogic::OnDestroyed() {
    _onSetActive.Disconnect();
    for (auto& [button, id] : _listeners)
        if (platform::ui::Button* live = button.Get())
            live->onClick.RemoveListener(id);
    _listeners.clear();
}

// The order counts, since the page fills its slots from the front: extras from the settings, then
// generator levels, then the cooking station.
std::vector<ItemTypeAndLevel> ItemInfoWhereToGetLogic::GetWhereToGetItems(ItemTypeAndLevel item) const {
    std::vector<ItemTypeAndLevel> sources;
    if (!_items)
        return sources;
    if (const auto* settings = Settings(item.type))
        sources = settings->additionalWhereToGetItems;
    for (const auto& type : _items->settings.items)
        for (const auto& entry : type.storedItems) {
            const ItemTypeAndLevel candidate(type.type, entry.level);
            // Drops levels above the type's maximum and sources already listed, so a generator
            // level that the extras also name appears once, at its earlier place.
            if (entry.level > type.maxLevel || std::find(sources.begin(), sources.end(), candidate) != sources.end())
                continue;
            // Only the type is compared, so a generator that spawns level 1 of a type is a source
            // for level 5 too. The recipe test below compares the whole item.
            if (std::any_of(entry.items.begin(), entry.items.end(),
                            [&](const ItemTypeAndLevel& spawned) { return spawned.type == item.type; }))
                sources.push_back(candidate);
        }
    const auto& recipes = _items->settings.mortar.recipes;
    if (std::any_of(recipes.begin(), recipes.end(), [&](const auto& recipe) { return recipe.result == item; }))
        sources.emplace_back(EnumItemType::Mortar, 6);
    return sources;
}

void ItemInfoWhereToGetLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (!ItemChanged(panel))
        return;
    const auto* settings = Settings(panel.itemTypeAndLevel.type);
    if (!settings)
        return;
    const bool exists = !GetWhereToGetItems(panel.itemTypeAndLevel).empty();
    if (panel.whereToGetPage)
        panel.whereToGetPage->whereToGetExist = exists;
    // An item with no sources but with showHowToUseAtWhereToGet set still gets the tab;
    // whereToGetExist is then false and RefreshPage keeps this page's object hidden.
    SetMember(panel, EnumItemInfoPage::WhereToGet,
              (exists && !settings->showContent) || settings->showHowToUseAtWhereToGet);
}

void ItemInfoWhereToGetLogic::RefreshPage(ItemInfoViewRefs& panel) {
    if (!ViewChanged(panel) || !_items)
        return;
    WhereToGetPageRefs* page = panel.whereToGetPage.Get();
    if (!page)
        return;
    const bool onPage = panel.page == EnumItemInfoPage::WhereToGet;
    SetShown(&page->GetGameObject(), onPage && page->whereToGetExist);
    if (!onPage)
        return;
    const std::vector<ItemTypeAndLevel> sources = GetWhereToGetItems(panel.itemTypeAndLevel);
    for (size_t c = 0; c < page->whereToGetItems.size(); ++c) {
        ItemAtContentRefs* slot = page->whereToGetItems[c].Get();
        if (!slot)
            continue;
        // Spare slots are hidden because they may still show an earlier item. With 3 sources and 5
        // slots, slots 0 to 2 are filled and 3 and 4 hidden; sources beyond the last slot are not
        // shown.
        if (c >= sources.size()) {
            SetShown(&slot->GetGameObject(), false);
            continue;
        }
        const ItemTypeAndLevel source = sources[c];
        slot->item = source;
        SetShown(&slot->GetGameObject(), true);
        // Without a metadata record the known level stays 0, so any source from level 1 up is
        // drawn as undiscovered. With a known level of 4, a source at level 4 is known and one at
        // level 5 is not.
        int32_t maxKnown = 0;
        for (const auto& meta : _items->itemsMetaDatas)
            if (meta && meta->type == source.type)
                maxKnown = meta->maxKnownLevel;
        const bool known = maxKnown >= source.level;
        SetShown(slot->knownObj.Get(), known);
        SetShown(slot->unknownObj.Get(), !known);
        if (slot->levelText)
            slot->levelText->text = Localization::Loc::Localize("level", std::to_string(source.level));
        if (slot->nameText)
            slot->nameText->text = _items->GetItemName(source, false);
        if (slot->spriteImage)
            slot->spriteImage->sprite = _items->GetItemSprite(source, true);
        SetShown(slot->lockedObj.Get(), false);
        // The border divides a source from the next one, so the last has none: with 3 sources,
        // slots 0 and 1 show it.
        SetShown(slot->border.Get(), c + 1 != sources.size());
    }
    if (page->whereToGetScroll) {
        page->whereToGetScroll->StopMovement();
        page->whereToGetScroll->SetVerticalNormalizedPosition(1);
    }
    bool inSale = false;
    // An offer counts when its type matches, whatever its level. Without a shop the button stays
    // hidden.
    if (_shop)
        for (const auto& offer : _shop->flashSaleOffersDatas)
            inSale = inSale || offer.item.type == panel.itemTypeAndLevel.type;
    SetShown(page->checkInSaleBtn ? &page->checkInSaleBtn->GetGameObject() : nullptr, inSale);
}

void ItemInfoWhereToGetLogic::ShowSource(const platform::Ref<ItemAtContentRefs>& slot) {
    if (ItemAtContentRefs* live = slot.Get(); live && _itemInfo)
        _itemInfo->ShowItemInfo(live->item, EnumSource::WhereToGetInfoPage, EnumItemInfoPage::WhereToGet, nullptr);
}

void ItemInfoWhereToGetLogic::CheckInSaleBtnClicked() {
    ItemInfoViewRefs* panel = _itemInfo ? _itemInfo->infoView.Get() : nullptr;
    if (!panel || !_views)
        return;
    // Flag and item are stored before the panel closes, so the way back does not depend on what
    // the panel holds by then. Neither view change below sets off the return, which waits for
    // ExtendedShop to close.
    _checkInSaleBtnClicked = true;
    _checkInSaleItemData = panel->itemData;
    _checkInSaleItem = panel->itemTypeAndLevel;
    _views->SetActive(Views::Data::EnumView::ItemsInfo, false);
    _views->SetActive(Views::Data::EnumView::ExtendedShop, true);
}

void ItemInfoWhereToGetLogic::OpenWhereToGet(Views::Data::EnumView view, bool isActive) {
    if (view != Views::Data::EnumView::ExtendedShop || isActive || !_checkInSaleBtnClicked)
        return;
    // Lowered before the panel reopens, so one tap brings one return and later closings of the
    // shop are ignored.
    _checkInSaleBtnClicked = false;
    ItemInfoViewRefs* panel = _itemInfo ? _itemInfo->infoView.Get() : nullptr;
    if (!panel || !_itemInfo)
        return;
    // The spawn zone and the source come from the panel as it stands now, not from the moment of
    // the tap. A concrete item takes precedence over a bare type and level.
    platform::GameObject* zone = panel->collectablesSpawnZone.Get();
    if (_checkInSaleItemData)
        _itemInfo->ShowItemInfo(_checkInSaleItemData, panel->source, EnumItemInfoPage::WhereToGet, zone);
    else if (_checkInSaleItem.type != EnumItemType::None)
        // Opened from a list: back to the same kind.
        _itemInfo->ShowItemInfo(_checkInSaleItem, panel->source, EnumItemInfoPage::WhereToGet, zone);
}

} // namespace ItemInfo
