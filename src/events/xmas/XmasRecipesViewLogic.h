// The recipe hints on the Christmas board: over every opened root of a recipe that matters for the tasks on
// offer (see RecipeHints::ActiveRecipes), a bubble with the ingredients it still misses, and on a partly
// filled root a bar of how full it is. Everything is drawn again when a task is offered or done, after the
// load, when the Christmas board is shown, and when an item of that board comes or goes; never per frame. When
// it wakes it hands the recipes to the board (ItemsFeature::eventBoardsRecipes), so the item info of a root
// lists them.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Xmas {

class XmasRecipesViewLogic : public framework::SingleBehaviour {
public:
    XmasRecipesViewLogic();
    ~XmasRecipesViewLogic() override;

    // The full redraw.
    void Rebuild();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void DrawItem(Items::Refs::ItemRefs& item, const std::vector<const Data::XmasRecipe*>& recipes);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onTaskAdded;
    framework::Connection _onTaskCompleted;
    framework::Connection _onAllDataLoaded;
    framework::Connection _onFieldChanged;
    framework::Connection _onItemDestroyed;
    framework::Connection _onItemSpawned;
};

} // namespace Xmas
