/*
 * Runs the Christmas recipes on the board, from dropped ingredient to finished results. An
 * accepted drop is recorded on the root; the last one starts the root's cooldown and puts the root
 * in the baking buffer. Each update looks through that buffer and replaces roots whose cooldown
 * has run out with their results. The buffer holds views and is not the lasting record: it is
 * filled again from the items' own data after the first change to the Christmas board, and a
 * destroyed item is taken out of it.
 */
#include "events/xmas/XmasRecipesLogic.h"

#include "common/Yield.h"
#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsClock.h"
#include "items/refs/CellRefs.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace Xmas {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::ItemData;
using Items::Data::ItemTypeAndLevel;
using Items::Refs::ItemRefs;

XmasRecipesLogic::XmasRecipesLogic() = default;
XmasRecipesLogic::~XmasRecipesLogic() = default;

void XmasRecipesLogic::OnAwake() {
    if (!_items)
        return;
    _onDropJudged = _items->OnDropJudged.Subscribe(
        [this](const Items::Logic::DropRequest& drop, const Items::Logic::ItemsFeature::MatchResultPtr& result) {
            DropJudged(drop, result);
        });
    _onFieldChanged =
        _items->OnFieldChanged.Subscribe([this](EnumField, EnumField to) { StartRoutine(RebuildAtEndOfFrame(to)); });
    _onItemDestroyed =
        _items->OnItemDestroyed.Subscribe([this](const Items::Data::BoardItem& item) { ItemDestroyed(item); });
}

void XmasRecipesLogic::OnDestroyed() {
    _onDropJudged.Disconnect();
    _onFieldChanged.Disconnect();
    _onItemDestroyed.Disconnect();
}

void XmasRecipesLogic::OnUpdate() {
    CalculateItemsBakingCompletion();
}

const Data::XmasRecipe* XmasRecipesLogic::FirstRecipeWithRoot(ItemTypeAndLevel root) const {
    if (!_xmas)
        return nullptr;
    for (const Data::XmasRecipe& recipe : _xmas->recipesConfig.recipes)
        if (recipe.Root() == root)
            return &recipe;
    return nullptr;
}

Data::XmasRecipe XmasRecipesLogic::GetRecipeForItem(const ItemData& item) const {
    const Data::XmasRecipe* recipe = FirstRecipeWithRoot(item.typeAndLevel);
    // A copy, or an empty recipe when nothing matches; callers can tell the latter by IsEmpty.
    return recipe ? *recipe : Data::XmasRecipe();
}

bool XmasRecipesLogic::IsRecipeCanBeCompleted(const ItemData& item) const {
    if (!_xmas)
        return false;
    for (const Data::XmasRecipe& recipe : _xmas->recipesConfig.recipes)
        if (recipe.Root() == item.typeAndLevel && recipe.IsRecipeCompleted(item))
            return true;
    return false;
}

// Treats item1 as the dropped ingredient and item2 as the root. A drop that fails a check leaves
// both items and the result untouched.
void XmasRecipesLogic::DropJudged(const Items::Logic::DropRequest& drop,
                                  const Items::Logic::ItemsFeature::MatchResultPtr& result) {
    if (!result || result->isShakeCheck || !result->item1 || !result->item2 || !_items)
        return;
    ItemData& root = *result->item2;
    // Only a root on the Christmas board cooks: one elsewhere would swallow ingredients and never give anything.
    if (root.field != EnumField::Xmas)
        return;
    // Only the released item itself, while it is still on the board.
    if (!drop.item || !drop.data || result->item1 != drop.data || Items::RecordOf(drop.item)->data != drop.data ||
        Items::RecordOf(drop.item)->needToDestroy)
        return;
    // The first recipe with this root decides alone. ValidateRecipe also refuses a surplus
    // ingredient, so a full root does not swallow another one or restart its cooldown.
    const Data::XmasRecipe* recipe = FirstRecipeWithRoot(root.typeAndLevel);
    if (!recipe || !recipe->ValidateRecipe(root, *result->item1))
        return;
    // Recorded before the completion test below, which counts this ingredient too.
    root.innerItemsForRecipe.push_back(result->item1->typeAndLevel);
    // The ingredient is used up, so the result is marked before the item is destroyed.
    result->noNeedToReturn = true;
    _items->DestroyItem(result->item1, 0.0f);
    if (!recipe->IsRecipeCompleted(root))
        return;
    const Items::Logic::ItemsFeature::ItemViews* views =
        _items->GetItems(EnumField::Xmas, root.typeAndLevel, EnumItemAccessState::Opened);
    // Several opened roots of the same type and level can lie on the board, so the view is found
    // by the identity of its data, not by equal values.
    if (views)
        for (ItemRefs* view : *views)
            if (view && Items::RecordOf(view)->data.get() == &root) {
                _itemsBakingBuffer.emplace_back(*recipe, view);
                break;
            }
    // A cookTime of 30 sets both the total and the time left to 30 minutes, counted from now. The
    // values sit on the item, where the baking check reads them.
    const int64_t now = Items::Logic::ItemsClock::Now(_time.Get());
    const float minutes = static_cast<float>(recipe->cookTime);
    root.cooldownTimeTotalInMinutes = minutes;
    root.cooldownTimeLeftInMinutes = minutes;
    root.lastUseTicks = now;
}

void XmasRecipesLogic::CalculateItemsBakingCompletion() {
    if (!_items)
        return;
    // Walked from the back, so that erasing an entry does not shift those still to be visited.
    for (size_t i = _itemsBakingBuffer.size(); i-- > 0;) {
        const auto& [recipe, view] = _itemsBakingBuffer[i];
        // An entry whose view is gone or carries no data can no longer finish and is dropped.
        if (!view || !Items::RecordOf(view)->data) {
            _itemsBakingBuffer.erase(_itemsBakingBuffer.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (Items::RecordOf(view)->data->cooldownTimeLeftInMinutes > 0)
            continue;
        // The first result takes the root's own cell, so three results need two free cells. The
        // size is made signed before the subtraction: an empty list gives -1, not a huge unsigned
        // number.
        const int32_t needed = static_cast<int32_t>(recipe.results.size()) - 1;
        // Without enough room the root stays whole and its entry stays in the buffer, to be tried
        // again on a later update.
        if (_items->GetFreeCellsCount(EnumField::Xmas) < needed)
            return;
        // recipe and view are references into the buffer entry, so both are copied before the
        // erase makes them invalid.
        const Data::XmasRecipe done = recipe;
        ItemRefs* root = view;
        _itemsBakingBuffer.erase(_itemsBakingBuffer.begin() + static_cast<std::ptrdiff_t>(i));
        // Read before DestroyItem, since the position belongs to the root's data.
        const Common::Vec2Int cell = Items::RecordOf(root)->data->position;
        _items->DestroyItem(root, 0.0f);
        for (size_t r = 0; r < done.results.size(); ++r) {
            Common::Vec2Int at = cell;
            if (r > 0) {
                Items::Refs::CellRefs* free = _items->GetFreeCell(EnumField::Xmas);
                // The free cells were counted before the root was destroyed and results were
                // added, so each cell is checked again; when none is found, the remaining results
                // are not spawned.
                if (!free)
                    break;
                at = free->position;
            }
            auto data = std::make_shared<ItemData>(done.results[r], EnumField::Xmas, at, EnumItemAccessState::Opened);
            // Every result is given the root's cell as well as its own position, also those that
            // land elsewhere.
            _items->AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
                data, Items::Data::EnumItemSpawnReason::XmasRecipe, cell, 0.0f));
        }
    }
}

void XmasRecipesLogic::ItemDestroyed(const Items::Data::BoardItem& item) {
    // The view still shows the destroyed item on its way back to its pool.
    for (size_t i = _itemsBakingBuffer.size(); i-- > 0;)
        if (_itemsBakingBuffer[i].second && Items::RecordOf(_itemsBakingBuffer[i].second) == &item)
            _itemsBakingBuffer.erase(_itemsBakingBuffer.begin() + static_cast<std::ptrdiff_t>(i));
}

platform::Routine XmasRecipesLogic::RebuildAtEndOfFrame(EnumField to) {
    co_yield Utils::Yield::WaitForEndOfFrame();
    // Tested after the wait, so of several routines started in one frame only the first for the
    // Christmas board does the work. Later visits need no rebuild, because DropJudged adds newly
    // completed roots itself.
    if (_isInitialized || to != EnumField::Xmas || !_items)
        co_return;
    // A copy: the index list may change while walking.
    const Items::Logic::ItemsFeature::ItemViews opened = _items->GetItems(EnumField::Xmas, EnumItemAccessState::Opened);
    // Picks up roots that were already full, such as those from a loaded save. A root completed
    // before this first rebuild may be in the buffer already; a second entry would cook it twice,
    // hence the search by view.
    for (ItemRefs* item : opened)
        if (const Items::Data::ItemData* data = Items::DataOf(item);
            data && IsRecipeCanBeCompleted(*data) &&
            std::none_of(_itemsBakingBuffer.begin(), _itemsBakingBuffer.end(),
                         [item](const auto& entry) { return entry.second == item; }))
            _itemsBakingBuffer.emplace_back(GetRecipeForItem(*data), item);
    // Set only after a pass over the Christmas board, so a change to another board does not use up
    // the single rebuild.
    _isInitialized = true;
}

} // namespace Xmas
