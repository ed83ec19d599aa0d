/*
 * Shows what a generator that is not a chest can produce. Membership depends on how many items the
 * type has already given, so besides the item itself this logic watches the stock left, and for
 * drawing also the player level. RememberMore stores the last stock and level, and the other
 * methods compare against them to see whether work is needed. Drawing fills the cells from the
 * stored items entry and hides the rest.
 */
#include "resources/item-info/ItemInfoContentLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "resources/experience/ExperienceFeature.h"

#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemType;

} // namespace

// A panel opened without a concrete item, by type and level only, counts as having no stock.
int32_t ItemInfoContentLogic::StockLeft(const ItemInfoViewRefs& panel) {
    return panel.itemData ? panel.itemData->StoredItemsCountLeft() : 0;
}

int32_t ItemInfoContentLogic::PlayerLevel() const {
    return _experience ? _experience->playerLevel : 0;
}

void ItemInfoContentLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (panel.itemTypeAndLevel.type == EnumItemType::None)
        return;
    // A change in stock repeats the check even for the same item, since giving out an item can be
    // what makes the page available.
    if (panel.itemTypeAndLevel == _item && StockLeft(panel) == _storedItemsCountLeft)
        return;
    const auto* settings = Settings(panel.itemTypeAndLevel.type);
    if (!settings)
        return;
    // The page joins once the type has given at least as many items as its list of first items
    // holds: with three first items it stays out at 2 and joins at 3. A type without a metadata
    // record stays out.
    bool member = false;
    if (settings->showContent && !settings->isChest)
        for (const auto& meta : _items->itemsMetaDatas)
            if (meta && meta->type == settings->type)
                member = meta->storedItemGivenTimes >= static_cast<int32_t>(settings->firstStoredItems.size());
    SetMember(panel, EnumItemInfoPage::Content, member);
}

// Chests are excluded because the chest content logic chooses the page for them.
void ItemInfoContentLogic::SwitchToPageOnShow(ItemInfoViewRefs& panel) {
    if (!BecameVisible(panel) || panel.itemTypeAndLevel.type == EnumItemType::None)
        return;
    if (const auto* settings = Settings(panel.itemTypeAndLevel.type);
        settings && settings->showContent && !settings->isChest)
        panel.page = EnumItemInfoPage::Content;
}

// Redraws when the view changed, or when the player level changed while an item is set.
void ItemInfoContentLogic::RefreshPage(ItemInfoViewRefs& panel) {
    if (!_items ||
        (!ViewChanged(panel) && (panel.itemTypeAndLevel.type == EnumItemType::None || PlayerLevel() == _playerLevel)))
        return;
    ContentPageRefs* page = panel.contentPage.Get();
    if (!page)
        return;
    const bool shown = panel.page == EnumItemInfoPage::Content;
    SetShown(&page->GetGameObject(), shown);
    if (!shown)
        return;
    // A concrete item is looked up by its own data; otherwise type and level have to do.
    const Items::Settings::StoredItemsSettings* entry =
        panel.itemData ? _items->GetStoredSettings(*panel.itemData) : _items->GetStoredSettings(panel.itemTypeAndLevel);
    // Without an entry the count is 0 and each cell takes the hiding branch, so entry is not
    // dereferenced when it is null.
    const size_t count = entry ? entry->items.size() : 0;
    for (size_t i = 0; i < page->itemsAtContent.size(); ++i) {
        ItemAtContentRefs* cell = page->itemsAtContent[i].Get();
        if (!cell)
            continue;
        if (i >= count) {
            SetShown(&cell->GetGameObject(), false);
            continue;
        }
        const Items::Data::ItemTypeAndLevel item = entry->items[i];
        // The cell keeps its item, so code that holds only the cell can tell what it shows.
        cell->item = item;
        SetShown(&cell->GetGameObject(), true);
        SetShown(cell->knownObj.Get(), true);
        SetShown(cell->unknownObj.Get(), false);
        if (cell->levelText)
            cell->levelText->text = Localization::Loc::Localize("level", std::to_string(item.level));
        if (cell->nameText)
            cell->nameText->text = _items->GetItemName(item, false);
        if (cell->spriteImage)
            cell->spriteImage->sprite = _items->GetItemSprite(item, false);
        SetShown(cell->lockedObj.Get(), entry->itemsLocked);
    }
    const int n = static_cast<int>(count);
    for (size_t i = 0; i < page->contentVerticalLines.size(); ++i)
        SetShown(page->contentVerticalLines[i].Get(),
                 ItemInfoPagesHelper::VerticalSeparatorShown(static_cast<int>(i), n));
    for (size_t i = 0; i < page->contentHorizontalLines.size(); ++i)
        SetShown(page->contentHorizontalLines[i].Get(),
                 ItemInfoPagesHelper::HorizontalSeparatorShown(static_cast<int>(i), n));
}

// These values must be stored after the checks above have compared them; stored earlier, a change
// in stock or level would go unnoticed.
void ItemInfoContentLogic::RememberMore(ItemInfoViewRefs& panel) {
    _playerLevel = PlayerLevel();
    _storedItemsCountLeft = StockLeft(panel);
}

} // namespace ItemInfo
