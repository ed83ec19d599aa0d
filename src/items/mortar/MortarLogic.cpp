#include "items/mortar/MortarLogic.h"

#include "items/logic/ItemsClock.h"
#include "items/mortar/MortarRecipes.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include <algorithm>
#include <memory>

namespace Items::Mortar {

using Data::EnumItemType;
using Data::ItemData;
using Data::ItemTypeAndLevel;
using Refs::ItemRefs;
using Settings::RecipeSettings;

namespace {

bool IsStation(const ItemData* item) {
    return item && item->typeAndLevel == MortarLogic::Station;
}

} // namespace

std::vector<RecipeSettings> MortarLogic::GetPossibleRecipes(EnumItemType type,
                                                            const std::vector<ItemTypeAndLevel>& ingredients,
                                                            bool withoutIngredients) const {
    std::vector<RecipeSettings> recipes;
    if (!_items)
        return recipes;
    const std::vector<RecipeSettings>* source = nullptr;
    if (type == EnumItemType::Juice)
        source = &_items->settings.mandrake.recipes;
    else if (type == EnumItemType::Mortar)
        source = &_items->settings.mortar.recipes;
    if (!source)
        return recipes;
    for (const RecipeSettings* recipe : PossibleRecipes(*source, ingredients, PlayerLevel(), withoutIngredients))
        recipes.push_back(*recipe);
    return recipes;
}

const RecipeSettings* MortarLogic::GetReadyRecipe(const std::vector<ItemTypeAndLevel>& ingredients) const {
    return _items ? ReadyRecipe(_items->settings.mortar.recipes, ingredients, PlayerLevel()) : nullptr;
}

int32_t MortarLogic::PlayerLevel() const {
    return _experience ? _experience->playerLevel : 1;
}

void MortarLogic::OnStart() {
    if (_items) {
        _matchResult = _items->matchResult;
        _cellSelectionsCount = _items->cellSelectionsCount;
    }
}

void MortarLogic::OnUpdate() {
    if (!_items || !_items->settings.mortar.enabled)
        return;
    AddItemToMortar();
    CalculateCookTimeLeft();
    SpawnReadyRecipeWhenCellSelected();
    _matchResult = _items->matchResult;
    _cellSelectionsCount = _items->cellSelectionsCount;
}

void MortarLogic::AddItemToMortar() {
    const Logic::ItemsFeature::MatchResultPtr result = _items->matchResult;
    if (!result || result == _matchResult || result->success || !result->item1 || !result->item2)
        return;
    ItemData& mortar = *result->item2;
    if (!IsStation(&mortar) || mortar.startCookRecipeTicks != 0 || HasRecipe(mortar) ||
        mortar.recipesCookedCount >= _items->settings.mortar.maxRecipesCookedCount)
        return;
    std::vector<ItemTypeAndLevel> candidate = mortar.innerItemsForRecipe;
    candidate.push_back(result->item1->typeAndLevel);
    const std::vector<RecipeSettings>& recipes = _items->settings.mortar.recipes;
    const std::vector<const RecipeSettings*> possible = PossibleRecipes(recipes, candidate, PlayerLevel(), false);
    if (possible.empty())
        return;
    // Until the player has cooked with the tutorial, only what keeps its recipe (the first one) possible.
    if (_tutorial && !_tutorial->IsComplete(Tutorial::Data::EnumTutorialStep::DragItemToMortar) &&
        std::find(possible.begin(), possible.end(), &recipes.front()) == possible.end())
        return;
    result->noNeedToReturn = true;
    mortar.innerItemsForRecipe = std::move(candidate);
    if (const RecipeSettings* ready = GetReadyRecipe(mortar.innerItemsForRecipe)) {
        mortar.startCookRecipeTicks = Logic::ItemsClock::Now(_time.Get());
        mortar.cookingRecipe = std::make_shared<RecipeSettings>(RecipeSettings::CookingCopy(*ready));
    }
    _items->DestroyItem(result->item1, 0.0f);
}

void MortarLogic::CalculateCookTimeLeft() {
    const int64_t now = Logic::ItemsClock::Now(_time.Get());
    const Logic::ItemsFeature::ItemViewsArray views = _items->items;
    for (ItemRefs* view : *views) {
        if (!view->data || !IsStation(view->data.get()))
            continue;
        ItemData& mortar = *view->data;
        if (!HasRecipe(mortar) || mortar.startCookRecipeTicks == 0) {
            view->cookRecipeSecondsLeft = 0.0f;
            continue;
        }
        if (now < mortar.startCookRecipeTicks)
            mortar.startCookRecipeTicks = now;
        const float elapsed = static_cast<float>(now - mortar.startCookRecipeTicks) / TicksPerSecond;
        view->cookRecipeSecondsLeft = mortar.cookingRecipe->cookTimeInSeconds - elapsed;
        if (view->cookRecipeSecondsLeft <= 0.0f) {
            view->cookRecipeSecondsLeft = 0.0f;
            mortar.startCookRecipeTicks = 0;
        }
    }
}

bool MortarLogic::Ready(const ItemRefs& mortar) const {
    return mortar.data && mortar.data->startCookRecipeTicks == 0 && HasRecipe(*mortar.data) &&
           !mortar.data->cookingRecipe->ingredients.empty();
}

void MortarLogic::SpawnReadyRecipeWhenCellSelected() {
    if (_items->cellSelectionsCount == _cellSelectionsCount)
        return;
    ItemRefs* selected = _items->selectedItem;
    if (selected && selected->data && IsStation(selected->data.get()) && selected->cookRecipeSecondsLeft <= 0.0f &&
        HasRecipe(*selected->data))
        RecipeReadyClicked(selected);
}

void MortarLogic::RecipeReadyClicked(ItemRefs* view) {
    if (!_items || !view || !view->data || !Ready(*view))
        return;
    const std::shared_ptr<ItemData> held = view->data;
    ItemData& mortar = *held;
    const bool last = mortar.recipesCookedCount + 1 >= _items->settings.mortar.maxRecipesCookedCount;
    Common::Vec2Int target = mortar.position;
    if (!last) {
        // Any free cell of the board will do, (0, 0) included; the mortar's own cell is never free.
        const Refs::CellRefs* cell = _items->GetClosestEmptyCell(mortar.field, mortar.position, mortar.position);
        if (!cell)
            return;
        target = cell->position;
    }
    auto result = std::make_shared<ItemData>(mortar.cookingRecipe->result, mortar.field, target,
                                             Data::EnumItemAccessState::Opened);
    mortar.cookingRecipe.reset();
    mortar.recipesCookedCount += 1;
    mortar.innerItemsForRecipe.clear();
    mortar.lastRecipeCooked = true;
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::GetJam, 1.0f});
    // The mortar leaves its cell before its last result arrives there.
    if (mortar.recipesCookedCount >= _items->settings.mortar.maxRecipesCookedCount)
        _items->DestroyItem(view, 0.0f);
    _items->AddItemInSpawnOrder(
        std::make_shared<Data::ItemSpawnData>(result, Data::EnumItemSpawnReason::Mortar, mortar.position, 0.0f));
}

void MortarLogic::DiscardRecipe(ItemData& mortar) {
    mortar.innerItemsForRecipe.clear();
    mortar.cookingRecipe.reset();
    mortar.startCookRecipeTicks = 0;
    mortar.lastRecipeCooked = false;
}

} // namespace Items::Mortar
