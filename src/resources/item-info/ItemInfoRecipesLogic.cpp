/*
 * Keeps the recipes page of the item panel up to date: decides whether the page belongs in the
 * list, opens it when the panel appears, and draws one row for each recipe the shown item type
 * allows. Work is skipped while the item, the player's level and the items already inside are the
 * same as those remembered from the last pass, so RememberMore has to run after the checks and the
 * drawing. Rows are made once and then reused, which is why drawing also resets or hides parts
 * left from an earlier recipe.
 */
#include "resources/item-info/ItemInfoRecipesLogic.h"

#include "resources/item-info/ItemInfoPagesHelper.h"

#include "resources/experience/ExperienceFeature.h"

#include "core/localization/Loc.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace ItemInfo {

namespace {

using Data::EnumItemInfoPage;
using ItemInfoPagesHelper::SetShown;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Settings::RecipeSettings;

// Recipes are compared by content because the two lists in RefreshPage are fetched separately, so
// addresses would not match. The cooking time takes no part.
bool SameRecipe(const RecipeSettings& a, const RecipeSettings& b) {
    return a.name == b.name && a.ingredients == b.ingredients && a.result == b.result && a.results == b.results;
}

} // namespace

int32_t ItemInfoRecipesLogic::PlayerLevel() const {
    return _experience ? _experience->playerLevel : 0;
}

std::vector<ItemTypeAndLevel> ItemInfoRecipesLogic::Inner(const ItemInfoViewRefs& panel) {
    return panel.itemData ? panel.itemData->innerItemsForRecipe : std::vector<ItemTypeAndLevel>();
}

// Uses _items without a test; both callers return early when it is null. A null answer becomes an
// empty list.
std::vector<RecipeSettings> ItemInfoRecipesLogic::AllowedRecipes(EnumItemType type) const {
    auto all = _items->GetPossibleRecipes(type, true, {});
    return all ? *all : std::vector<RecipeSettings>();
}

void ItemInfoRecipesLogic::SpawnRecipesRefs(ItemInfoViewRefs& panel) {
    RecipePageRefs* page = panel.recipePage.Get();
    // Rows are made a single time: once the list has an entry, later calls leave here. That also
    // fixes the number of rows to the number of recipes in the settings at that moment.
    if (!page || !page->recipes.empty() || !_items || _items->settings.mortar.recipes.empty() || !page->recipeTemplate)
        return;
    // The sample row serves as row 0, so the loop starts at 1: five recipes give four new rows and
    // five in total.
    page->recipes.emplace_back(page->recipeTemplate.Get());
    platform::GameObject* holder = page->recipeTemplate->GetGameObject().Parent();
    for (size_t i = 1; i < _items->settings.mortar.recipes.size() && holder; ++i)
        if (platform::GameObject* made = holder->Instantiate(page->recipeRow))
            if (auto* row = made->GetComponent<RecipeRefs>())
                page->recipes.emplace_back(row);
}

void ItemInfoRecipesLogic::CheckIfPageRequired(ItemInfoViewRefs& panel) {
    if (panel.itemTypeAndLevel.type == EnumItemType::None || !_items || !_items->settings.mortar.enabled)
        return;
    // The level is compared along with the item, so that gaining a level while the same item is
    // shown asks for the allowed recipes again.
    if (panel.itemTypeAndLevel == _item && PlayerLevel() == _playerLevel)
        return;
    SetMember(panel, EnumItemInfoPage::Recipes, !AllowedRecipes(panel.itemTypeAndLevel.type).empty());
}

// Acts just at the moment the panel becomes visible, so a tab chosen afterwards is not overridden.
// It relies on the page list being settled already, which is the task of CheckIfPageRequired.
void ItemInfoRecipesLogic::SwitchToPageOnShow(ItemInfoViewRefs& panel) {
    if (BecameVisible(panel) && ItemInfoPagesHelper::Contains(panel.pages, EnumItemInfoPage::Recipes))
        panel.page = EnumItemInfoPage::Recipes;
}

void ItemInfoRecipesLogic::RefreshPage(ItemInfoViewRefs& panel) {
    SpawnRecipesRefs(panel);
    if (!_items || panel.itemTypeAndLevel.type == EnumItemType::None)
        return;
    const std::vector<ItemTypeAndLevel> inner = Inner(panel);
    // The items inside are checked separately because they can change while the same item stays on
    // view. The comparison is by order too, so the same items in another order cause a redraw.
    if (!ViewChanged(panel) && PlayerLevel() == _playerLevel && inner == _innerItems)
        return;
    RecipePageRefs* page = panel.recipePage.Get();
    if (!page)
        return;
    const bool shown = panel.page == EnumItemInfoPage::Recipes;
    SetShown(&page->GetGameObject(), shown);
    if (!shown)
        return;
    const EnumItemType type = panel.itemTypeAndLevel.type;
    const std::vector<RecipeSettings> all = AllowedRecipes(type);
    const auto fitting = _items->GetPossibleRecipes(type, inner);
    const std::vector<RecipeSettings> possible = fitting ? *fitting : std::vector<RecipeSettings>();
    auto isPossible = [&](const RecipeSettings& recipe) {
        return std::any_of(possible.begin(), possible.end(),
                           [&](const RecipeSettings& other) { return SameRecipe(recipe, other); });
    };
    // Recipes that fit the items already inside come first, then the others, each group in its
    // original order: with A, B, C allowed and C fitting, the rows read C, A, B. The pointers
    // refer into the list named all, which must stay unchanged until the rows are drawn.
    std::vector<const RecipeSettings*> ordered;
    for (const auto& recipe : all)
        if (isPossible(recipe))
            ordered.push_back(&recipe);
    for (const auto& recipe : all)
        if (!isPossible(recipe))
            ordered.push_back(&recipe);
    const bool fromBoard = panel.itemData && panel.source == Data::EnumSource::Field;
    for (size_t i = 0; i < page->recipes.size(); ++i) {
        RecipeRefs* row = page->recipes[i].Get();
        if (!row)
            continue;
        // Rows beyond the number of recipes are left over from another item and get hidden.
        if (i >= ordered.size()) {
            SetShown(&row->GetGameObject(), false);
            continue;
        }
        SetShown(&row->GetGameObject(), true);
        // A recipe that does not fit is faded just when something is inside; with an empty item
        // all rows stay at full strength.
        DrawRow(*row, *ordered[i], !inner.empty() && !isPossible(*ordered[i]), fromBoard, inner);
    }
    if (page->scroll) {
        // Movement is stopped first, or leftover scrolling speed could carry the list away from
        // the start position set next.
        page->scroll->StopMovement();
        page->scroll->SetVerticalNormalizedPosition(1);
    }
}

void ItemInfoRecipesLogic::DrawRow(RecipeRefs& row, const RecipeSettings& recipe, bool faded, bool fromBoard,
                                   const std::vector<ItemTypeAndLevel>& inner) {
    if (row.canvasToFade)
        row.canvasToFade->alpha = faded ? 0.5f : 1.0f;
    auto placeResults = [&](platform::Vector2 position) {
        if (row.itemsHolder)
            row.itemsHolder->GetTransform().localPosition = position;
    };
    // The single result takes precedence; the list of results is read when that field is empty. A
    // single result uses slot 0 and hides the others.
    if (recipe.result.type != EnumItemType::None) {
        if (row.nameText)
            row.nameText->text = _items->GetItemName(recipe.result, false);
        placeResults(row.defaultPos);
        for (size_t j = 0; j < row.resultItems.size(); ++j)
            if (ResultItemRefs* slot = row.resultItems[j].Get()) {
                SetShown(&slot->GetGameObject(), j == 0);
                if (j == 0)
                    slot->Initialize(recipe.result, *_items);
            }
    } else if (!recipe.results.empty()) {
        std::string names;
        for (const auto& result : recipe.results)
            names += (names.empty() ? "" : ", ") + _items->GetItemName(result, false);
        if (row.nameText)
            row.nameText->text = names;
        // More than one result shifts the holder to centre the pair better. The names of all
        // results are joined, as in "A, B", but icons are limited to the slots the row has.
        placeResults(recipe.results.size() == 1 ? row.defaultPos : row.twoResultsPos);
        for (size_t j = 0; j < row.resultItems.size(); ++j)
            if (ResultItemRefs* slot = row.resultItems[j].Get()) {
                SetShown(&slot->GetGameObject(), j < recipe.results.size());
                if (j < recipe.results.size())
                    slot->Initialize(recipe.results[j], *_items);
            }
    }
    if (row.cookTimeText)
        row.cookTimeText->text =
            Localization::Loc::Localize("brewing_time", _items->SecondsToString(recipe.cookTimeInSeconds, true, false));

    // Each ingredient inside the item accounts for one slot only: a recipe needing two asks for two copies.
    _cashedInnerItemsForRecipe = inner;
    for (size_t j = 0; j < row.ingredientsItems.size(); ++j) {
        ItemAtRecipeInfoRefs* slot = row.ingredientsItems[j].Get();
        if (!slot)
            continue;
        if (j >= recipe.ingredients.size()) {
            SetShown(&slot->GetGameObject(), false);
            continue;
        }
        const ItemTypeAndLevel ingredient = recipe.ingredients[j];
        SetShown(&slot->GetGameObject(), true);
        SetShown(slot->readyGreenObj.Get(), false);
        SetShown(slot->readyYellowObj.Get(), false);
        SetShown(slot->readyBlueObj.Get(), false);
        // Searches the working copy, from which matches are removed. For a recipe of A and A with
        // one A inside, the first slot finds it and the second does not, so on the board the
        // second picture is drawn at 0.3.
        const auto found = std::find(_cashedInnerItemsForRecipe.begin(), _cashedInnerItemsForRecipe.end(), ingredient);
        const bool inside = found != _cashedInnerItemsForRecipe.end();
        if (slot->itemImage) {
            slot->itemImage->sprite = _items->GetItemSprite(ingredient, false);
            slot->itemImage->color.a = fromBoard && !inside ? 0.3f : 1.0f;
        }
        // Comes last for the slot, because erasing makes the iterator invalid; the result of the
        // search was saved in a flag before.
        if (inside)
            _cashedInnerItemsForRecipe.erase(found);
    }
    // Plus j stands between ingredients j and j + 1, so it needs the later one to exist: three
    // ingredients show pluses 0 and 1.
    for (size_t j = 0; j < row.pluses.size(); ++j)
        SetShown(row.pluses[j].Get(), j + 1 < recipe.ingredients.size());
}

// Stores the values that the next pass compares with. Run before RefreshPage, it would make a new
// level or a new inner item look already drawn.
void ItemInfoRecipesLogic::RememberMore(ItemInfoViewRefs& panel) {
    _playerLevel = PlayerLevel();
    _innerItems = Inner(panel);
}

void ResultItemRefs::Initialize(ItemTypeAndLevel item, const Items::Logic::ItemsFeature& items) {
    if (icon)
        icon->sprite = items.GetItemSprite(item, false);
}

} // namespace ItemInfo
