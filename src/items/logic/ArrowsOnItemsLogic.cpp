/*
 * Hands the recipes that quests ask for to the cooking items and draws an arrow for what each one
 * still lacks. Events only set a flag, and the next update does the whole distribution again from
 * the current board and quests. OnUpdate gets the items from Order and the recipes from
 * RequiredRecipes, matches them through Fits and passes each result to Draw. Derived classes
 * change the outcome by overriding those hooks.
 */
#include "items/logic/ArrowsOnItemsLogic.h"

#include "items/refs/ArrowWithIngredientsRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace Items::Logic {

using Settings::RecipeSettings;

void ArrowsOnItemsLogic::OnAwake() {
    ItemsFeature& items = *_items;
    // Takes whatever arguments an event carries and ignores them, so one handler serves the
    // different events. Several events in one frame cost a single redraw.
    auto redraw = [this](auto&&...) { _needToDraw = true; };
    _connections.push_back(items.OnBeginDrag.Subscribe(redraw));
    _connections.push_back(items.OnEndDrag.Subscribe(redraw));
    _connections.push_back(items.OnAfterItemSpawned.Subscribe(redraw));
    _connections.push_back(items.OnItemDestroyed.Subscribe(redraw));
    if (_quests)
        _connections.push_back(_quests->SubscribeQuestChanged(redraw));
}

void ArrowsOnItemsLogic::OnDestroyed() {
    _connections.clear();
}

std::vector<Refs::ItemRefs*> ArrowsOnItemsLogic::Order(const ItemsFeature::ItemViews& items) const {
    return items;
}

// Compares the addresses of the records, so another item of the same type and level is not taken
// for the carried one.
bool ArrowsOnItemsLogic::IsHidden(const Data::BoardItem& item) const {
    return _items->draggingItem && _items->draggingItem->record.get() == &item;
}

void ArrowsOnItemsLogic::OnUpdate() {
    if (!_needToDraw || !_items)
        return;
    _needToDraw = false;
    const ItemsFeature::ItemViews* served =
        _items->GetItems(Data::EnumField::Main, ServedItem(), Data::EnumItemAccessState::Opened);
    if (!served || served->empty())
        return;
    // Walked as a copy: drawing may create arrows, never items, but the list is the live index.
    const std::vector<Refs::ItemRefs*> ordered = Order(*served);
    std::vector<RecipeSettings> required = RequiredRecipes();
    for (Refs::ItemRefs* item : ordered) {
        if (!item || !item->record->data)
            continue;
        // The first recipe that fits is taken, with no search for a better overall match. With
        // recipes R1 and R2 and two items that fit both, the first item gets R1 and the second R2.
        auto taken = std::find_if(required.begin(), required.end(),
                                  [this, item](const RecipeSettings& recipe) { return Fits(recipe, *item->record); });
        if (taken == required.end()) {
            Draw(*item, nullptr);
            continue;
        }
        // Copied before the erase, which makes the iterator invalid. An item that IsHidden
        // suppresses has still used up its recipe here, so no other item is offered it in this
        // pass.
        const RecipeSettings recipe = *taken;
        required.erase(taken);
        Draw(*item, &recipe);
    }
}

// Keeps the order in which the results are asked for and takes the first candidate for each. If
// the tasks ask for A, B and A again, the list holds one recipe for A and then one for B.
std::vector<RecipeSettings> ArrowsOnItemsLogic::RequiredRecipes() const {
    std::vector<RecipeSettings> required;
    if (!_quests)
        return required;
    const std::vector<Data::ItemTypeAndLevel> asked = _quests->ItemsAskedByTasksInProgress();
    if (asked.empty())
        return required;
    const std::optional<ItemsFeature::Recipes> candidates = _items->GetPossibleRecipes(ServedItem().type, false, {});
    if (!candidates)
        return required;
    // Indices rather than recipes, so that a repeated request is recognised without comparing
    // whole recipes.
    std::vector<size_t> chosen;
    for (const Data::ItemTypeAndLevel& wanted : asked) {
        for (size_t i = 0; i < candidates->size(); ++i) {
            if ((*candidates)[i].result != wanted)
                continue;
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                chosen.push_back(i);
            break;
        }
    }
    for (size_t i : chosen)
        required.push_back((*candidates)[i]);
    return required;
}

// A null recipe means that the item got none; an arrow left from an earlier draw is then switched
// off and kept for reuse.
void ArrowsOnItemsLogic::Draw(Refs::ItemRefs& item, const RecipeSettings* recipe) {
    const bool hidden = !recipe || IsHidden(*item.record);
    if (hidden) {
        if (item.arrowWithIngredient && item.arrowWithIngredient->GetGameObject().ActiveSelf())
            item.arrowWithIngredient->GetGameObject().SetActive(false);
        return;
    }
    // Made at the first draw that needs it, so items that never get a recipe carry no arrow
    // object.
    if (!item.arrowWithIngredient) {
        const ItemsFeature* items = _items.Get();
        item.arrowWithIngredient = Refs::ArrowWithIngredientsRefs::Create(
            item.GetGameObject(), [items](Data::ItemTypeAndLevel t) { return items->GetItemSprite(t, false); });
    }
    // Each held ingredient crosses off one entry, so duplicates count: a recipe of A, A and B with
    // one A inside still shows A and B.
    std::vector<Data::ItemTypeAndLevel> missing = recipe->ingredients;
    for (const Data::ItemTypeAndLevel& inner : item.record->data->innerItemsForRecipe) {
        auto found = std::find(missing.begin(), missing.end(), inner);
        if (found != missing.end())
            missing.erase(found);
    }
    item.arrowWithIngredient->GetGameObject().SetActive(true);
    item.arrowWithIngredient->Build(missing, true);
}

} // namespace Items::Logic
