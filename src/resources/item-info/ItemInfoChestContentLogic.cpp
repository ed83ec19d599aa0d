/*
 * Shows what a chest can give, split into a first group of items and the further resources.
 * RefreshPage finds the chest's table for its level, then walks one flat item list: the first
 * group's count marks where the generator cells end and the resource cells begin. FillCell draws
 * the item in a cell, while the caller adds the chance from the weight at the same index. The
 * other overrides decide whether the page belongs to the panel and make it the opening page for
 * such chests.
 */
#include "resources/item-info/ItemInfoChestContentLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "common/DelayedCallUtil.h"
#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemType;

// Accepts null settings and answers false, so callers can pass a lookup result directly.
bool IsChestWithContent(const Items::Settings::ItemSettings* settings) {
    return settings && settings->showContent && settings->isChest;
}

// Wraps a count in a rich text colour tag before it is put into a localized sentence, so the text
// widget has to interpret such tags.
std::string Highlighted(int32_t value) {
    return "<color=#A23F2D>" + std::to_string(value) + "</color>";
}

// Runs over the line objects, not the cells, so each line is set to shown or hidden for the new
// count and none keeps its state from the previous chest.
void Separators(const Refs<platform::GameObject>& vertical, const Refs<platform::GameObject>& horizontal, int count) {
    for (size_t i = 0; i < vertical.size(); ++i)
        SetShown(vertical[i].Get(), ItemInfoPagesHelper::VerticalSeparatorShown(static_cast<int>(i), count));
    for (size_t i = 0; i < horizontal.size(); ++i)
        SetShown(horizontal[i].Get(), ItemInfoPagesHelper::HorizontalSeparatorShown(static_cast<int>(i), count));
}

} // namespace

// Sets both the known and unknown objects, because a reused cell may hold either state. The chance
// text is not touched here and remains the caller's task.
void ItemInfoChestContentLogic::FillCell(ItemAtChestContentRefs& cell, Items::Data::ItemTypeAndLevel item, bool locked,
                                         const Items::Logic::ItemsFeature& items) {
    SetShown(&cell.GetGameObject(), true);
    SetShown(cell.knownObj.Get(), true);
    SetShown(cell.unknownObj.Get(), false);
    if (cell.levelText)
        cell.levelText->text = Localization::Loc::Localize("level", std::to_string(item.level));
    if (cell.nameText)
        cell.nameText->text = items.GetItemName(item, false);
    if (cell.spriteImage)
        cell.spriteImage->sprite = items.GetItemSprite(item, false);
    SetShown(cell.lockedObj.Get(), locked);
}

void ItemInfoChestContentLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (!ItemChanged(panel))
        return;
    if (const auto* settings = Settings(panel.itemTypeAndLevel.type))
        SetMember(panel, EnumItemInfoPage::ChestContent, IsChestWithContent(settings));
}

// Replaces whatever page is set, so a chest with content opens on its content even if another page
// was chosen before.
void ItemInfoChestContentLogic::SwitchToPageOnShow(ItemInfoViewRefs& panel) {
    if (BecameVisible(panel) && panel.itemTypeAndLevel.type != EnumItemType::None &&
        IsChestWithContent(Settings(panel.itemTypeAndLevel.type)))
        panel.page = EnumItemInfoPage::ChestContent;
}

// Movement is stopped first, so that leftover scrolling speed does not carry the list away from
// the top. A normalized position of 1 is the top.
void ItemInfoChestContentLogic::ResetScroll(ChestContentPageRefs& page) {
    if (page.scroll) {
        page.scroll->StopMovement();
        page.scroll->SetVerticalNormalizedPosition(1);
    }
}

void ItemInfoChestContentLogic::RefreshPage(ItemInfoViewRefs& panel) {
    if (!ViewChanged(panel) || !_items)
        return;
    ChestContentPageRefs* page = panel.chestContentPage.Get();
    if (!page)
        return;
    const bool shown = panel.page == EnumItemInfoPage::ChestContent;
    SetShown(&page->GetGameObject(), shown);
    if (!shown)
        return;
    ResetScroll(*page);
    // The scroll is reset at once and again 0.1 seconds later, after the cells below have been
    // shown or hidden. The callback holds a Ref and not the raw pointer, because the page may be
    // gone by then; in that case it does nothing.
    platform::Ref<ChestContentPageRefs> ref(page);
    Common::DelayedCallUtil::DelayedCall(*this, 0.1f, [ref] {
        if (ChestContentPageRefs* live = ref.Get())
            ResetScroll(*live);
    });
    const auto* settings = Settings(panel.itemTypeAndLevel.type);
    if (!settings)
        return;
    const Items::Settings::StoredItemsSettings* entry = nullptr;
    for (const auto& candidate : settings->storedItems)
        if (candidate.level == panel.itemTypeAndLevel.level) {
            entry = &candidate;
            break;
        }
    // Index 0 of both lists is read further down without another check, so an entry lacking either
    // one has to stop here.
    if (!entry || entry->quantities.empty() || entry->itemsCountAtQuantityGroup.empty()) {
        platform::Log::Error(
            fmt::format("Item info: the chest {0} has no content table", _items->ItemToString(panel.itemTypeAndLevel)),
            this);
        return;
    }
    // A chest of one group only has no further resources: that part of the page stays empty.
    const bool hasResources = entry->quantities.size() >= 2;
    const int count = static_cast<int>(entry->items.size());
    // The weight list may be shorter than the item list; an item without a weight counts as 0.
    auto weight = [&](int index) {
        return static_cast<size_t>(index) < entry->itemWeights.size() ? entry->itemWeights[static_cast<size_t>(index)]
                                                                      : 0.0f;
    };
    // Limited to the number of items, so the loop below cannot read past the list when the table
    // promises more than it holds.
    const int firstGroup = std::min(entry->itemsCountAtQuantityGroup[0], count);
    if (page->generatorText)
        page->generatorText->text = Localization::Loc::Localize(
            panel.itemTypeAndLevel.type == EnumItemType::RedChestX ? "you_get_objects" : "you_get_generator",
            Highlighted(entry->quantities[0]));
    for (size_t i = 0; i < page->generatorItems.size(); ++i) {
        ItemAtChestContentRefs* cell = page->generatorItems[i].Get();
        if (!cell)
            continue;
        const int index = static_cast<int>(i);
        // Cells beyond the group are hidden, not skipped, since an earlier chest may have filled
        // them.
        if (index >= firstGroup) {
            SetShown(&cell->GetGameObject(), false);
            continue;
        }
        FillCell(*cell, entry->items[i], entry->itemsLocked, *_items);
        if (cell->chanceText)
            cell->chanceText->text = ItemInfoPagesHelper::ChanceText(weight(index));
    }
    Separators(page->generatorVerticalLines, page->generatorHorizontalLines, firstGroup);

    if (page->resourcesText) {
        SetShown(&page->resourcesText->GetGameObject(), hasResources);
        if (hasResources)
            page->resourcesText->text =
                Localization::Loc::Localize("and_also_resources", Highlighted(entry->quantities[1]));
    }
    // Adds up all groups after the first, then limits the sum to the items that remain. With group
    // counts 2, 3 and 1 and six items, the first two go to the generator cells and rest is 4; with
    // only five items rest becomes 3.
    int rest = 0;
    for (size_t g = 1; g < entry->itemsCountAtQuantityGroup.size(); ++g)
        rest += entry->itemsCountAtQuantityGroup[g];
    rest = hasResources ? std::min(rest, count - firstGroup) : 0;
    for (size_t j = 0; j < page->resourcesItems.size(); ++j) {
        ItemAtChestContentRefs* cell = page->resourcesItems[j].Get();
        if (!cell)
            continue;
        // Resource cells count from 0 while their items follow the first group in the same list:
        // with a first group of 2, cell 0 takes item 2. The index is read only after the check
        // against rest.
        const int index = firstGroup + static_cast<int>(j);
        if (static_cast<int>(j) >= rest) {
            SetShown(&cell->GetGameObject(), false);
            continue;
        }
        FillCell(*cell, entry->items[static_cast<size_t>(index)], entry->itemsLocked, *_items);
        if (cell->chanceText)
            cell->chanceText->text = ItemInfoPagesHelper::ChanceText(weight(index));
    }
    // With a single quantity rest is 0, so the cells above were hidden and the lines are set for
    // an empty grid.
    Separators(page->resourcesVerticalLines, page->resourcesHorizontalLines, rest);
}

} // namespace ItemInfo
