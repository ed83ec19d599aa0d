/*
 * Decides whether an item has usage hints, which page they open on, and what the hint block
 * contains. One block serves four pages: its own, and the chain, where-to-get and recipes pages
 * when the item's settings ask for it there. A redraw goes from RefreshPage through RefreshView,
 * which shows and places the block, to Fill, which switches its sections and takes the plain text
 * from SimpleText. The text can depend on the panel's tabs, so a change in their number also
 * causes a redraw.
 */
#include "resources/item-info/ItemInfoHowToUseLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "core/localization/Loc.h"
#include "items/data/EnumText.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using ItemInfoPagesHelper::SetShown;
using ItemInfoPagesHelper::SpriteTag;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Localization::Loc;

// The two tags must be used as a pair around the highlighted part of a text.
constexpr const char* Highlight = "<color=#A23F2D>";
constexpr const char* HighlightEnd = "</color>";

bool IsInfiniteEnergy(EnumItemType type) {
    return type == EnumItemType::InfiniteEnergy || type == EnumItemType::InfiniteEnergy5Minutes;
}

// Two lines: the highlighted icon and amount, then either the maximum level note or the advice to
// merge for more.
std::string DoubleClickGives(const std::string& icon, const std::string& amount, bool atMaxLevel) {
    return Loc::Localize("double_click_gives", std::string(Highlight) + SpriteTag(icon) + " " + amount + HighlightEnd) +
           "\n" + Loc::Localize(atMaxLevel ? "this_item_at_max_level" : "merge_for_more");
}

} // namespace

void ItemInfoHowToUseLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (!ItemChanged(panel))
        return;
    // Without settings the membership is left as it is. A power-up gets the tab even when
    // showHowToUse is off, but then the panel does not open on it.
    if (const auto* settings = Settings(panel.itemTypeAndLevel.type))
        SetMember(panel, EnumItemInfoPage::HowToUse, settings->isPowerUp || settings->showHowToUse);
}

void ItemInfoHowToUseLogic::SwitchToPageOnShow(ItemInfoViewRefs& panel) {
    if (!BecameVisible(panel) || panel.itemTypeAndLevel.type == EnumItemType::None)
        return;
    const auto* settings = Settings(panel.itemTypeAndLevel.type);
    if (!settings)
        return;
    // These are separate checks, not alternatives, so the last flag set wins: an item with both
    // showHowToUse and showHowToUseAtRecipes opens on the recipes page.
    if (settings->showHowToUse)
        panel.page = EnumItemInfoPage::HowToUse;
    if (settings->showHowToUseAtItemsChain)
        panel.page = EnumItemInfoPage::ItemsChain;
    if (settings->showHowToUseAtWhereToGet)
        panel.page = EnumItemInfoPage::WhereToGet;
    if (settings->showHowToUseAtRecipes)
        panel.page = EnumItemInfoPage::Recipes;
}

void ItemInfoHowToUseLogic::RefreshPage(ItemInfoViewRefs& panel) {
    // Unlike ViewChanged, this also lets a change to type None through; RefreshView then stops
    // before touching the block.
    const bool sameView = panel.itemTypeAndLevel == _item && panel.page == _page && panel.source == _source &&
                          ItemInfoPagesHelper::CurrentLanguage() == _language;
    // Other pages can add or remove their tabs while item and page stay the same, and SimpleText
    // looks for the recipes tab.
    const size_t tabs = panel.pages ? panel.pages->size() : 0;
    if (sameView && tabs == _countTabs)
        return;
    RefreshView(panel);
}

void ItemInfoHowToUseLogic::RefreshView(ItemInfoViewRefs& panel) {
    // Stored before the early returns, so a tab count that led to no drawing does not ask for a
    // redraw again in the next frame.
    _countTabs = panel.pages ? panel.pages->size() : 0;
    HowToUsePageRefs* block = panel.howToUsePage.Get();
    if (!block || !_items || panel.itemTypeAndLevel.type == EnumItemType::None)
        return;
    const auto* settings = Settings(panel.itemTypeAndLevel.type);
    if (!settings)
        return;
    const EnumItemInfoPage page = panel.page;
    // On a page other than its own the block needs the matching flag, so moving between tabs shows
    // and hides it for the same item.
    const bool shown = page == EnumItemInfoPage::HowToUse ||
                       (page == EnumItemInfoPage::ItemsChain && settings->showHowToUseAtItemsChain) ||
                       (page == EnumItemInfoPage::WhereToGet && settings->showHowToUseAtWhereToGet) ||
                       (page == EnumItemInfoPage::Recipes && settings->showHowToUseAtRecipes);
    SetShown(&block->GetGameObject(), shown);
    if (!shown)
        return;
    // The same object moves between its two places, so the position is set on every redraw that
    // shows it.
    block->GetGameObject().GetTransform().localPosition =
        page == EnumItemInfoPage::HowToUse ? block->ownPagePosition : block->otherPagePosition;
    Fill(*block, panel, *settings);
}

void ItemInfoHowToUseLogic::Fill(HowToUsePageRefs& block, ItemInfoViewRefs& panel,
                                 const Items::Settings::ItemSettings& settings) {
    const ItemTypeAndLevel item = panel.itemTypeAndLevel;
    const EnumItemType type = item.type;
    const auto& board = _items->settings;
    // Every section is set both ways, on or off, because the block still carries what the previous
    // item switched on.
    SetShown(block.catapultObj.Get(), type == EnumItemType::Catapult);
    SetShown(block.splitterObj.Get(), type == EnumItemType::Splitter);
    SetShown(block.boosterObj.Get(), type == EnumItemType::Booster);
    SetShown(block.boosterXmasObj.Get(), type == EnumItemType::XmasBooster);

    SetShown(block.acceleratorObj.Get(), type == EnumItemType::Accelerator);
    if (type == EnumItemType::Accelerator && block.acceleratorTimeText)
        block.acceleratorTimeText->text = std::to_string(board.accelerator.minutesSkipped) + Loc::Localize("min");

    SetShown(block.gnomeObj.Get(), type == EnumItemType::Gnome);
    if (type == EnumItemType::Gnome) {
        const auto& boosters = board.gnomeCooldownBoosters;
        // Levels start at 1 and the list at 0: level 2 reads entry 1. Levels below 1 read the
        // first entry, and a level past the end gives 0 minutes.
        const size_t index = static_cast<size_t>(std::max(item.level - 1, 0));
        const float minutes = index < boosters.size() ? static_cast<float>(boosters[index]) : 0.0f;
        // The settings hold minutes and the formatter takes seconds, so 5 becomes 300.
        const std::string duration = _items->SecondsToString(minutes * 60.0f, true, false);
        if (block.gnomeHintText)
            block.gnomeHintText->text = Loc::Localize("accelerates_timers2", {duration, "<color=red>", "</color>"});
        if (block.gnomeDurationText)
            block.gnomeDurationText->text = duration;
        if (block.gnomeImage)
            block.gnomeImage->sprite = _items->GetItemSprite(item, false);
    }

    // The same pairs as ItemInfoDragonRecipesLogic::ApplianceOf; a new dragon has to be added in
    // both places.
    EnumItemType dragonResult = EnumItemType::None;
    if (type == EnumItemType::DragonFire)
        dragonResult = EnumItemType::Stove;
    else if (type == EnumItemType::DragonFruit)
        dragonResult = EnumItemType::Cooker;
    else if (type == EnumItemType::DragonIce)
        dragonResult = EnumItemType::Fridge;
    SetShown(block.dragonsObj.Get(), dragonResult != EnumItemType::None);
    if (dragonResult != EnumItemType::None) {
        const ItemTypeAndLevel result(dragonResult, 1);
        if (block.dragonImage)
            block.dragonImage->sprite = _items->GetItemSprite(item, false);
        if (block.dragonUseResultImage)
            block.dragonUseResultImage->sprite = _items->GetItemSprite(result, false);
        if (block.dragonsHintText)
            block.dragonsHintText->text =
                Loc::Localize("dragons_hint", {_items->GetItemName(ItemTypeAndLevel(EnumItemType::Dough, 1), false),
                                               _items->GetItemName(result, false)});
    }

    bool elemental = false;
    // Recipes are matched by the type of their result, whatever its level. The search does not
    // stop at a match, so with several recipes for one type the last one fills the texts and
    // pictures.
    for (const auto& pack : board.uniqueMatchRecipesPacks)
        for (const auto& recipe : pack.recipes)
            if (recipe.resultItem.type == type) {
                elemental = true;
                if (block.elementalsHintText)
                    block.elementalsHintText->text =
                        Loc::Localize("merge_elementals", {_items->GetItemName(recipe.item1, true),
                                                           _items->GetItemName(recipe.item2, true)});
                if (block.element1Image)
                    block.element1Image->sprite = _items->GetItemSprite(recipe.item1, false);
                if (block.element2Image)
                    block.element2Image->sprite = _items->GetItemSprite(recipe.item2, false);
                if (block.elementResultImage)
                    block.elementResultImage->sprite = _items->GetItemSprite(recipe.resultItem, false);
            }
    SetShown(block.elementalsObj.Get(), elemental);

    // An empty text means no simple hint applies, and the section is hidden.
    const std::string simple = SimpleText(item, settings, panel.pages);
    SetShown(block.simpleTextHintObj.Get(), !simple.empty());
    if (!simple.empty() && block.simpleTextHintText)
        block.simpleTextHintText->text = simple;
}

// The checks run from top to bottom and each match replaces the text before it, so their order is
// their priority: a golden tool gets the golden tools hint even if it is also consumable. Reads
// _items without a check, so the caller must make sure it is there, as RefreshView does.
std::string ItemInfoHowToUseLogic::SimpleText(ItemTypeAndLevel item, const Items::Settings::ItemSettings& settings,
                                              const PagesList& tabs) const {
    const EnumItemType type = item.type;
    const bool atMax = item.level == settings.maxLevel;
    // The monthly event's item would come first, with its progress per level; the event's settings carry no
    // progress values yet, so it has no text of its own.
    std::string text;
    if (type == EnumItemType::GingerbreadHouse)
        text = Loc::Localize("gingerbread_house_hint", {Highlight, HighlightEnd, SpriteTag("gingerbread_house")});
    if (type == EnumItemType::Midas)
        text = Loc::Localize("midas_hint", SpriteTag("3-metal"));
    if (IsInfiniteEnergy(type)) {
        const float minutes =
            static_cast<float>(_items->settings.infinityEnergyDurationHolder.GetDurationOfEnergy(type));
        text = Loc::Localize("infinite_energy_info", _items->SecondsToString(minutes * 60.0f, true, false));
    }
    if (settings.isConsumable) {
        std::string icon;
        if (type == EnumItemType::Apple)
            icon = "exp";
        else if (type == EnumItemType::Bean || type == EnumItemType::Energy3 || type == EnumItemType::Energy5)
            icon = "energy";
        else if (type == EnumItemType::MetalCoin)
            icon = "coin";
        else if (type == EnumItemType::Emerald)
            icon = "gem";
        text = DoubleClickGives(icon, std::to_string(_items->GetConsumeItemResultAmount(item)), atMax);
    }
    // The first two items count only while the panel has a recipes tab; the third needs no tab.
    // Type and level must both match, so a level 5 Mortar gets no timer text.
    const bool timer =
        ((item == ItemTypeAndLevel(EnumItemType::Mortar, 6) || item == ItemTypeAndLevel(EnumItemType::Juice, 1)) &&
         ItemInfoPagesHelper::Contains(tabs, EnumItemInfoPage::Recipes)) ||
        item == ItemTypeAndLevel(EnumItemType::Bkombucha, 1);
    if (timer)
        text = Loc::Localize("drop_to_reduce_timer", SpriteTag("3-clock"));
    if (type == EnumItemType::BakeryElf)
        text = Loc::Localize("improves_the_quality", std::to_string(30));
    if (settings.isGoldenTool)
        text = Loc::Localize("golden_tools_hint");
    return text;
}

} // namespace ItemInfo
