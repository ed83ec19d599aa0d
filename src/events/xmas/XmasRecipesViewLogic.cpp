/*
 * Turns the state of the board's items into bubbles and bars. The events subscribed to in OnAwake
 * lead to Rebuild, which gathers the items the active tasks ask for, gets the recipes that matter
 * from RecipeHints once, and passes that list to DrawItem for the opened items. DrawItem derives
 * the hints afresh from the item's record; what stays between passes is the bubble object on the
 * item's refs, which is reused.
 */
#include "events/xmas/XmasRecipesViewLogic.h"

#include "events/xmas/XmasRecipeHints.h"

#include "items/refs/ArrowWithIngredientsRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Xmas {

using Items::Data::EnumField;
using Items::Data::ItemTypeAndLevel;

XmasRecipesViewLogic::XmasRecipesViewLogic() = default;
XmasRecipesViewLogic::~XmasRecipesViewLogic() = default;

// Recipes are filed under the root's type without its level, so roots of one type share a list.
// The entries are appended, so running this twice on the same feature would list each recipe
// twice. A cookTime of 5 is handed over as 300.
void XmasRecipesViewLogic::OnAwake() {
    // The item info lists each root's recipes: what goes in after the root, what comes out, how long it cooks.
    if (_xmas && _items)
        for (const Data::XmasRecipe& recipe : _xmas->recipesConfig.recipes)
            if (recipe.Root().type != Items::Data::EnumItemType::None)
                _items->eventBoardsRecipes[recipe.Root().type].emplace_back(
                    recipe.Ingredients(), recipe.results, static_cast<float>(recipe.cookTime) * 60.0f, 0, "xmas");
    if (_xmas) {
        _onTaskAdded =
            _xmas->tasksCaretaker.OnTaskAdded.Subscribe([this](const XmasTasksCaretaker::TaskPtr&) { Rebuild(); });
        _onTaskCompleted = _xmas->tasksCaretaker.OnTaskCompleted.Subscribe(
            [this](const XmasTasksCaretaker::TaskPtr&, const XmasTasksCaretaker::Sources*) { Rebuild(); });
    }
    if (_saveAndLoadData)
        _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool) { Rebuild(); });
    if (_items) {
        _onFieldChanged = _items->OnFieldChanged.Subscribe([this](EnumField, EnumField field) {
            if (field == EnumField::Xmas)
                Rebuild();
        });
        // Filtering by field spares a full redraw when something comes or goes on another board.
        const auto onXmas = [this](const Items::Data::BoardItem& item) {
            if (item.data && item.data->field == EnumField::Xmas)
                Rebuild();
        };
        _onItemDestroyed = _items->OnItemDestroyed.Subscribe(onXmas);
        _onItemSpawned = _items->OnAfterItemSpawned.Subscribe(onXmas);
    }
}

// The handlers capture this, so they must be cut off before the object goes.
void XmasRecipesViewLogic::OnDestroyed() {
    _onTaskAdded.Disconnect();
    _onTaskCompleted.Disconnect();
    _onAllDataLoaded.Disconnect();
    _onFieldChanged.Disconnect();
    _onItemDestroyed.Disconnect();
    _onItemSpawned.Disconnect();
}

void XmasRecipesViewLogic::Rebuild() {
    if (!_xmas || !_items)
        return;
    std::vector<ItemTypeAndLevel> asked;
    for (const XmasTasksCaretaker::TaskPtr& task : _xmas->tasksCaretaker.ActiveTasks())
        if (task)
            asked.push_back(task->item);
    const std::vector<const Data::XmasRecipe*> recipes = RecipeHints::ActiveRecipes(_xmas->recipesConfig, asked);
    // Walked as a copy: drawing may make bubbles, never items.
    const std::vector<Items::Refs::ItemRefs*> items =
        _items->GetItems(EnumField::Xmas, Items::Data::EnumItemAccessState::Opened);
    // Items without data or already marked for destruction are passed over, so a redraw raised by
    // a removal puts no hint on an item that is leaving.
    for (Items::Refs::ItemRefs* item : items)
        if (item && item->record->data && !item->record->needToDestroy)
            DrawItem(*item, recipes);
}

void XmasRecipesViewLogic::DrawItem(Items::Refs::ItemRefs& item, const std::vector<const Data::XmasRecipe*>& recipes) {
    const ItemTypeAndLevel identity = item.record->data->typeAndLevel;
    const std::vector<ItemTypeAndLevel>& held = item.record->data->innerItemsForRecipe;
    // The progress bar of a partly filled root.
    const std::optional<float> progress = RecipeHints::Progress(_xmas->recipesConfig, identity, held.size());
    if (platform::GameObject* bar = item.recipeProgressObj.Get())
        bar->SetActive(progress.has_value());
    if (progress)
        if (platform::ui::Image* fill = item.recipeProgressFillImage.Get())
            fill->fillAmount = *progress;
    // The bubble: the first active recipe of this root that still misses something.
    std::vector<ItemTypeAndLevel> missing;
    // A complete recipe leaves the list empty and the search goes on: if the first match has
    // everything and the second lacks one ingredient, the bubble shows that one. With no match, or
    // all complete, the list stays empty.
    for (const Data::XmasRecipe* recipe : recipes)
        if (recipe->Root() == identity) {
            missing = RecipeHints::Missing(*recipe, held);
            if (!missing.empty())
                break;
        }
    // An item that needs no bubble never gets one made; an existing one is only hidden, ready for
    // reuse.
    if (missing.empty()) {
        if (item.arrowWithIngredient)
            item.arrowWithIngredient->GetGameObject().SetActive(false);
        return;
    }
    // Made on first need. The sprite lookup captures the items feature rather than this, so it
    // depends on that feature staying alive, not on this logic.
    if (!item.arrowWithIngredient) {
        const Items::Logic::ItemsFeature* items = _items.Get();
        item.arrowWithIngredient = Items::Refs::ArrowWithIngredientsRefs::Create(
            item.GetGameObject(), [items](ItemTypeAndLevel type) { return items->GetItemSprite(type, false); });
    }
    item.arrowWithIngredient->Build(missing, true);
    item.arrowWithIngredient->GetGameObject().SetActive(true);
}

} // namespace Xmas
