/*
 * Reacts to checked match results: an unsuccessful pairing of Mushroom with Juice destroys both
 * and spawns a Kombucha on the juice's cell.
 */
#include "items/midas/KombuchaLogic.h"

#include "items/data/MatchResult.h"

#include <memory>

namespace Items::Midas {

void KombuchaLogic::OnAwake() {
    if (_items)
        _onMatchResultChecked = _items->OnMatchResultChecked.Subscribe(
            [this](const Logic::ItemsFeature::MatchResultPtr& result) { MatchResultChecked(result); });
}

void KombuchaLogic::OnDestroyed() {
    _onMatchResultChecked.Disconnect();
}

void KombuchaLogic::MatchResultChecked(const Logic::ItemsFeature::MatchResultPtr& result) {
    if (!_items || !result)
        return;
    const auto& recipes = _items->settings.mandrake.recipes;
    // The level needed is that of the first mandrake recipe; with no recipes it is 0 and blocks
    // nobody. Without the experience wallet the player counts as level 1.
    const int32_t required = recipes.empty() ? 0 : recipes.front().requiredPlayerLevel;
    if ((_experience ? _experience->playerLevel : 1) < required)
        return;
    // The order matters: Juice as item1 and Mushroom as item2 is passed over.
    if (!result->item1 || !result->item2 || result->success || result->item1->typeAndLevel != Mushroom ||
        result->item2->typeAndLevel != Juice)
        return;
    // Keeps the juice's record readable after its destruction, since the new item takes its field
    // and position. Both are destroyed before the spawn is queued.
    const std::shared_ptr<Data::ItemData> juice = result->item2;
    _items->DestroyItem(result->item1, 0.0f);
    _items->DestroyItem(juice, 0.0f);
    _items->AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(
        std::make_shared<Data::ItemData>(Kombucha, juice->field, juice->position, Data::EnumItemAccessState::Opened),
        Data::EnumItemSpawnReason::Generator, 0.0f));
}

} // namespace Items::Midas
