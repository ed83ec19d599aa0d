/*
 * Draws the goods of a bakery dragon's appliance as rows of level cells. The steps run from the
 * base class's per-frame update: membership first, then the claim on the page when the panel
 * opens, then the redraw, then the remembered menu level. The redraw takes the kinds from the
 * appliance's stored items and the open levels from the bakery's current menu, so it depends on
 * both the panel's item and the number of bought menus.
 */
#include "resources/item-info/ItemInfoDragonRecipesLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "common/DelayedCallUtil.h"
#include "core/localization/Loc.h"
#include "resources/item-info/IBakeryMenus.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

} // namespace

EnumItemType ItemInfoDragonRecipesLogic::ApplianceOf(EnumItemType dragon) {
    switch (dragon) {
    case EnumItemType::DragonIce:
        return EnumItemType::Fridge;
    case EnumItemType::DragonFire:
        return EnumItemType::Stove;
    case EnumItemType::DragonFruit:
        return EnumItemType::Cooker;
    default:
        return EnumItemType::None;
    }
}

// Counted from 1; 0 stands for no menu bought as well as for no bakery.
int32_t ItemInfoDragonRecipesLogic::MenuLevel() const {
    return _bakery ? _bakery->BoughtMenus() : 0;
}

void ItemInfoDragonRecipesLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (ItemChanged(panel))
        SetMember(panel, EnumItemInfoPage::DragonRecipes,
                  ApplianceOf(panel.itemTypeAndLevel.type) != EnumItemType::None);
}

void ItemInfoDragonRecipesLogic::SwitchToPageOnShow(ItemInfoViewRefs& panel) {
    // Membership was settled just before in CheckIfPageRequired, so an item that is not a dragon
    // never claims the page here.
    if (!BecameVisible(panel) || !ItemInfoPagesHelper::Contains(panel.pages, EnumItemInfoPage::DragonRecipes))
        return;
    panel.page = EnumItemInfoPage::DragonRecipes;
    platform::Ref<DragonRecipesPageRefs> page(panel.dragonRecipesPage.Get());
    // RefreshPage shows and fills the page only after this step, so the scroll reset is put off.
    // The lambda holds a Ref and looks the page up again, because the page may be gone by the time
    // it runs. Position 1 is the top of the list.
    Common::DelayedCallUtil::SkipFrame(*this, [page] {
        if (DragonRecipesPageRefs* live = page.Get(); live && live->scroll) {
            live->scroll->StopMovement();
            live->scroll->SetVerticalNormalizedPosition(1);
        }
    });
}

void ItemInfoDragonRecipesLogic::RefreshPage(ItemInfoViewRefs& panel) {
    // Buying a menu changes nothing in the panel itself, so the menu level is compared separately;
    // without that an open page would keep showing old locks. With type None the page stays as it
    // was.
    if (!_items ||
        (!ViewChanged(panel) && (panel.itemTypeAndLevel.type == EnumItemType::None || MenuLevel() == _menuLevel)))
        return;
    DragonRecipesPageRefs* page = panel.dragonRecipesPage.Get();
    if (!page)
        return;
    const bool shown = panel.page == EnumItemInfoPage::DragonRecipes;
    SetShown(&page->GetGameObject(), shown);
    if (!shown)
        return;
    const EnumItemType appliance = ApplianceOf(panel.itemTypeAndLevel.type);
    const auto* applianceSettings = appliance == EnumItemType::None ? nullptr : Settings(appliance);
    const std::vector<Bakery::BakeryMenuGoods> menus =
        _bakery ? _bakery->MenuGoods() : std::vector<Bakery::BakeryMenuGoods>{};
    const int32_t menuLevel = MenuLevel();
    // Menu levels start at 1 and the list at 0, so level 3 reads index 2. Level 0, or a level past
    // the end of the list, gives no current menu and every cell is drawn as locked.
    const Bakery::BakeryMenuGoods* current =
        menuLevel > 0 && static_cast<size_t>(menuLevel) <= menus.size() ? &menus[static_cast<size_t>(menuLevel - 1)]
                                                                        : nullptr;
    // Each kind once, in order of first appearance: stored items A1, B1, A2 give the rows A, B.
    std::vector<EnumItemType> kinds;
    if (applianceSettings)
        for (const auto& entry : applianceSettings->storedItems)
            for (const ItemTypeAndLevel& item : entry.items)
                if (std::find(kinds.begin(), kinds.end(), item.type) == kinds.end())
                    kinds.push_back(item.type);

    for (size_t r = 0; r < page->recipes.size(); ++r) {
        DragonRecipeChainRefs* row = page->recipes[r].Get();
        if (!row)
            continue;
        // Rows are reused between dragons, so those beyond this appliance's kinds must be hidden
        // again.
        if (r >= kinds.size()) {
            SetShown(&row->GetGameObject(), false);
            continue;
        }
        SetShown(&row->GetGameObject(), true);
        SetShown(row->horizontalLineObj.Get(), r + 1 != kinds.size());
        const EnumItemType kind = kinds[r];
        if (row->headerText)
            row->headerText->text = _items->GetItemName(kind);
        // The highest level of this kind in the current menu opens all levels below it too: goods
        // at levels 2 and 4 open cells 1 to 4.
        int32_t unlocked = 0;
        if (current)
            for (const ItemTypeAndLevel& good : current->goods)
                if (good.type == kind)
                    unlocked = std::max(unlocked, good.level);
        const auto* kindSettings = Settings(kind);
        // Without settings the maximum is 0, which hides every cell of the row.
        const int32_t maxLevel = kindSettings ? kindSettings->maxLevel : 0;
        for (size_t c = 0; c < row->items.size(); ++c) {
            ItemAtInfoRefs* cell = row->items[c].Get();
            if (!cell)
                continue;
            const int32_t n = static_cast<int32_t>(c) + 1;
            // No arrow after the last level or after every fourth cell: with a maximum of 6,
            // arrows follow levels 1, 2, 3 and 5.
            SetShown(cell->arrowObj.Get(), n < maxLevel && n % 4 != 0);
            if (n > maxLevel) {
                SetShown(&cell->GetGameObject(), false);
                continue;
            }
            SetShown(&cell->GetGameObject(), true);
            SetShown(cell->questionObj.Get(), false);
            SetShown(cell->cooldownObj.Get(), false);
            SetShown(cell->levelText ? &cell->levelText->GetGameObject() : nullptr, false);
            const bool allowed = n <= unlocked;
            SetShown(cell->innerText ? &cell->innerText->GetGameObject() : nullptr, !allowed);
            if (cell->spriteImage) {
                SetShown(&cell->spriteImage->GetGameObject(), allowed);
                if (allowed)
                    cell->spriteImage->sprite = _items->GetItemSprite(ItemTypeAndLevel(kind, n), true);
            }
            if (!allowed && cell->innerText) {
                // The first menu that asks for this good at this level or higher; a level no menu unlocks
                // keeps the question mark.
                const Bakery::BakeryMenuGoods* unlocking = nullptr;
                // List order decides: if the first menu has the kind at level 2 and the third at
                // level 5, the cell for level 4 names the third menu.
                for (const auto& menu : menus) {
                    for (const ItemTypeAndLevel& good : menu.goods)
                        if (good.type == kind && good.level >= n)
                            unlocking = &menu;
                    if (unlocking)
                        break;
                }
                if (unlocking) {
                    cell->innerText->text = Localization::Loc::Localize("menu") + " " +
                                            ItemInfoPagesHelper::ToRomanianNumber(unlocking->level);
                } else {
                    SetShown(&cell->innerText->GetGameObject(), false);
                    SetShown(cell->questionObj.Get(), true);
                }
            }
        }
    }
}

void ItemInfoDragonRecipesLogic::RememberMore(ItemInfoViewRefs&) {
    // Runs after RefreshPage, which therefore compares against the previous frame's level.
    _menuLevel = MenuLevel();
}

} // namespace ItemInfo
