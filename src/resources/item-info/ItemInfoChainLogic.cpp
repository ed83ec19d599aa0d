/*
 * Decides whether an item has a chain page and draws that page, one cell per level of the item's
 * type. CheckIfPageRequired sets the membership, SwitchToPageOnShow may pick the page when the
 * panel opens, and RefreshPage redraws when the view changed. The drawing goes in passes over
 * reused cells: known levels, unknown levels, surplus cells, and last the level the panel was
 * opened for, which overrides what the earlier passes set. How far the player has got comes from
 * maxKnownLevel in the item metadata kept by the items feature.
 */
#include "resources/item-info/ItemInfoChainLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "resources/experience/ExperienceFeature.h"

#include "core/localization/Loc.h"
#include "items/logic/IMonthlyEventItem.h"

#include "platform/core/GameObject.h"

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

// The first entry for the level decides. Both a missing entry and one that does not refill return
// false; hasEntry tells the two apart.
bool RefillsIfEmpty(const Items::Settings::ItemSettings& settings, int32_t level, bool& hasEntry) {
    hasEntry = false;
    for (const auto& entry : settings.storedItems)
        if (entry.level == level) {
            hasEntry = true;
            return entry.refillIfEmpty;
        }
    return false;
}

} // namespace

// Power-ups and types flagged hideItemsChain get no chain page. When the type has no settings the
// membership is left as it was.
void ItemInfoChainLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (!ItemChanged(panel))
        return;
    const auto* settings = Settings(panel.itemTypeAndLevel.type);
    if (!settings)
        return;
    SetMember(panel, EnumItemInfoPage::ItemsChain, !settings->isPowerUp && !settings->hideItemsChain);
}

// Acts only while no page is chosen. The chest and content logics assign their page without
// looking at the current one, so they win over the chain whichever of them runs first.
void ItemInfoChainLogic::SwitchToPageOnShow(ItemInfoViewRefs& panel) {
    if (BecameVisible(panel) && ItemInfoPagesHelper::Contains(panel.pages, EnumItemInfoPage::ItemsChain) &&
        panel.page == EnumItemInfoPage::None)
        panel.page = EnumItemInfoPage::ItemsChain;
}

// Boosters are stored in minutes from level 1 at index 0, so a value of 5 at index 1 gives level 2
// a time of 300 seconds. A level outside the table yields question marks and no read past its end.
std::string ItemInfoChainLogic::GnomeTime(int32_t level) const {
    const auto& boosters = _items->settings.gnomeCooldownBoosters;
    if (level < 1 || static_cast<size_t>(level) > boosters.size())
        return "???";
    return _items->SecondsToString(static_cast<float>(boosters[static_cast<size_t>(level - 1)]) * 60.0f, true, true);
}

// Compares the type only, so each level of the event item's chain counts. Without an event
// provider or an active item the answer is false.
bool ItemInfoChainLogic::IsMonthlyEventItem(EnumItemType type) const {
    const std::optional<Items::Data::ItemTypeAndLevel> eventItem =
        _monthlyEvent ? _monthlyEvent->ActiveEventItem() : std::nullopt;
    return eventItem && eventItem->type == type;
}

void ItemInfoChainLogic::RefreshPage(ItemInfoViewRefs& panel) {
    if (!ViewChanged(panel) || !_items)
        return;
    ItemsChainPageRefs* page = panel.itemsChainPage.Get();
    if (!page)
        return;
    const bool shown = panel.page == EnumItemInfoPage::ItemsChain;
    // Visibility is set before the early return, so this logic also hides its page when another
    // one is chosen.
    SetShown(&page->GetGameObject(), shown);
    if (!shown)
        return;
    const EnumItemType type = panel.itemTypeAndLevel.type;
    const int32_t opened = panel.itemTypeAndLevel.level;
    const auto* settings = Settings(type);
    if (!settings)
        return;
    const bool resource = type == EnumItemType::Apple || type == EnumItemType::Bean ||
                          type == EnumItemType::MetalCoin || type == EnumItemType::Emerald ||
                          type == EnumItemType::Energy3 || type == EnumItemType::Energy5;
    const bool gnome = type == EnumItemType::Gnome;
    const bool monthly = IsMonthlyEventItem(type);

    // Gnome and consumable chains take the y value of the spacing range, other chains the x value.
    if (page->itemsChainLayoutGroup)
        page->itemsChainLayoutGroup->spacing.y = gnome || settings->isConsumable
                                                     ? page->itemsChainLayoutGroupSpacingYRange.y
                                                     : page->itemsChainLayoutGroupSpacingYRange.x;

    // A type never seen gets its record here, with every counter at 0.
    std::shared_ptr<Items::Data::ItemMetaData> meta;
    for (const auto& record : _items->itemsMetaDatas)
        if (record && record->type == type)
            meta = record;
    if (!meta) {
        meta = std::make_shared<Items::Data::ItemMetaData>(type);
        // The new record joins the items feature's shared list, so the next refresh finds it and
        // does not add a second one.
        _items->itemsMetaDatas.push_back(meta);
    }
    const int32_t known = meta->maxKnownLevel;
    const int32_t maxLevel = settings->maxLevel;
    // Level 1 is at index 0. A level with no cell on the page gives null, and the loops skip it; a
    // level of 0 would wrap to a huge index and give null too.
    auto cell = [&](int32_t level) -> ItemAtInfoRefs* {
        const size_t index = static_cast<size_t>(level - 1);
        return index < page->chainItems.size() ? page->chainItems[index].Get() : nullptr;
    };
    // The cells are laid out in rows of four, so a row's last cell has no arrow, nor has the top
    // level. With a top level of 6, arrows follow levels 1, 2, 3 and 5.
    auto arrow = [&](ItemAtInfoRefs& c, int32_t level) {
        SetShown(c.arrowObj.Get(), level % 4 != 0 && level < maxLevel);
    };

    // Draws the known levels, bounded by the top level as well in case the record holds a higher
    // number. Because cells are reused between items, marks that do not apply are switched off
    // explicitly.
    for (int32_t n = 1; n <= known && n <= maxLevel; ++n) {
        ItemAtInfoRefs* c = cell(n);
        if (!c)
            continue;
        SetShown(&c->GetGameObject(), true);
        SetShown(c->innerText ? &c->innerText->GetGameObject() : nullptr, false);
        if (c->spriteImage) {
            SetShown(&c->spriteImage->GetGameObject(), true);
            c->spriteImage->sprite = _items->GetItemSprite(ItemTypeAndLevel(type, n), true);
        }
        SetShown(c->questionObj.Get(), false);
        SetShown(c->infinityObj.Get(), false);
        // This holder carries the line under the picture: a payout for resources, a time for the
        // gnome, a collect mark for the event item. Other types keep it hidden.
        SetShown(c->cooldownObj.Get(), monthly || resource || gnome);
        SetShown(c->cooldownImageObj.Get(), gnome);
        SetShown(c->coinsImageObj.Get(), type == EnumItemType::MetalCoin);
        SetShown(c->emeraldsImageObj.Get(), type == EnumItemType::Emerald);
        SetShown(c->expImageObj.Get(), type == EnumItemType::Apple);
        SetShown(c->energyImageObj.Get(),
                 type == EnumItemType::Bean || type == EnumItemType::Energy3 || type == EnumItemType::Energy5);
        SetShown(c->monthlyEventCollectSprite ? &c->monthlyEventCollectSprite->GetGameObject() : nullptr, monthly);
        // The second loop switches this off for unknown levels, so it has to be switched on again
        // here for a reused cell.
        SetShown(c->cooldownTextObj.Get(), true);
        if (c->cooldownText) {
            if (gnome)
                c->cooldownText->text = GnomeTime(n);
            else if (monthly)
                // The event's progress values per level are not in the game yet.
                c->cooldownText->text = "";
            else
                c->cooldownText->text = std::to_string(_items->GetConsumeItemResultAmount(ItemTypeAndLevel(type, n)));
        }
        if (c->levelText)
            c->levelText->text = std::to_string(n);
        bool hasEntry = false;
        SetShown(c->innerInfinityObj.Get(), RefillsIfEmpty(*settings, n, hasEntry));
        arrow(*c, n);
    }
    // Continues where the first loop stopped: with 3 known levels out of 5 it draws 4 and 5. The
    // lower bound of 0 makes a negative record start at level 1.
    for (int32_t n = std::max(known, 0) + 1; n <= maxLevel; ++n) {
        ItemAtInfoRefs* c = cell(n);
        if (!c)
            continue;
        SetShown(c->infinityObj.Get(), false);
        SetShown(&c->GetGameObject(), true);
        SetShown(c->spriteImage ? &c->spriteImage->GetGameObject() : nullptr, false);
        SetShown(c->innerInfinityObj.Get(), false);
        SetShown(c->innerText ? &c->innerText->GetGameObject() : nullptr, false);
        SetShown(c->cooldownObj.Get(), gnome);
        SetShown(c->cooldownTextObj.Get(), false);
        if (c->cooldownText)
            c->cooldownText->text = "???";
        if (c->levelText)
            c->levelText->text = std::to_string(n);
        bool hasEntry = false;
        const bool refills = RefillsIfEmpty(*settings, n, hasEntry);
        // Exactly one of the two marks is shown: infinity for a level whose entry refills itself,
        // the question mark for a level with no entry or one that does not refill.
        SetShown(c->questionObj.Get(), !hasEntry || !refills);
        SetShown(c->infinityObj.Get(), hasEntry && refills);
        arrow(*c, n);
    }
    // Index maxLevel is the cell after the top level, so everything from there on is left over
    // from longer chains and is hidden.
    for (size_t i = static_cast<size_t>(std::max(maxLevel, 0)); i < page->chainItems.size(); ++i)
        if (ItemAtInfoRefs* c = page->chainItems[i].Get()) {
            SetShown(&c->GetGameObject(), false);
            SetShown(c->arrowObj.Get(), false);
        }
    // Must run after the loops, since the opened level may lie above the known ones and would
    // otherwise keep its question mark. For the gnome the hidden time text is also brought back. A
    // level outside 1 to maxLevel is ignored.
    if (ItemAtInfoRefs* c = opened >= 1 && opened <= maxLevel ? cell(opened) : nullptr) {
        if (c->spriteImage) {
            SetShown(&c->spriteImage->GetGameObject(), true);
            c->spriteImage->sprite = _items->GetItemSprite(ItemTypeAndLevel(type, opened), true);
        }
        SetShown(c->questionObj.Get(), false);
        if (gnome) {
            SetShown(c->cooldownTextObj.Get(), true);
            if (c->cooldownText)
                c->cooldownText->text = GnomeTime(opened);
        }
    }
    // Without the experience feature the player level counts as 0, so the note shows for a
    // requirement of 1 or more. A requirement of 12 shows at player level 11 and disappears at 12.
    if (page->availableOnLevelText) {
        const int32_t playerLevel = _experience ? _experience->playerLevel : 0;
        page->availableOnLevelText->text =
            Localization::Loc::Localize("available_on_level", std::to_string(settings->availableOnLevel));
        SetShown(&page->availableOnLevelText->GetGameObject(),
                 settings->availableOnLevel >= 1 && settings->availableOnLevel > playerLevel);
    }
}

} // namespace ItemInfo
