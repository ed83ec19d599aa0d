// The scheme the recipe hint arrows share: over a cooking item of the main board, a small arrow shows the
// ingredients still missing for a recipe that a quest in progress asks for. When something it depends on
// changed (a drag began or ended, an item came or went, a quest changed), it takes the recipes of the
// item's type whose results the quests in progress ask for, in quest order, and hands them out to the
// served items in their order, one recipe per item and never one recipe to two items; an item the rules
// hide, or that gets no recipe, shows no arrow. The concrete logics name the items, their order and the
// rules.
#pragma once

#include "framework/Event.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/IQuestsProgress.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace Items::Logic {

class ArrowsOnItemsLogic : public framework::UpdateSystem {
protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

    // The cooking item's type and level.
    virtual Data::ItemTypeAndLevel ServedItem() const = 0;
    // The served item views in the order they get recipes; by default as the board lists them.
    virtual std::vector<Refs::ItemRefs*> Order(const ItemsFeature::ItemViews& items) const;
    // Whether the recipe may be offered to the item.
    virtual bool Fits(const Settings::RecipeSettings& recipe, const Data::BoardItem& item) const = 0;
    // Whether the item shows no arrow whatever its recipe (by default: while it is carried).
    virtual bool IsHidden(const Data::BoardItem& item) const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Quests::IQuestsProgress> _quests{this};

private:
    std::vector<Settings::RecipeSettings> RequiredRecipes() const;
    void Draw(Refs::ItemRefs& item, const Settings::RecipeSettings* recipe);

    bool _needToDraw = true;
    std::vector<framework::Connection> _connections;
};

} // namespace Items::Logic
