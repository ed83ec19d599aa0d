// The mortar hint. Once the player reaches the first mortar recipe's level and a level-6 mortar lies on the
// board, tapping it opens a pop-up with the ingredients it still lacks; while the quest that asks for the
// recipe's result is in progress, a hand drags a missing ingredient onto the mortar (DragItemToMortar),
// hidden again by every drop and shown again the next frame. The step ends for good once that quest is
// done, the mortar has cooked or it holds the whole recipe.
#pragma once

#include "items/logic/ItemsFeature.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "tutorial/ConsumeItemHint.h"
#include "tutorial/TutorialFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace Tutorial::Logic {

class MortarTutorialLogic : public framework::UpdateSystem {
public:
    // What the mortar still lacks of the first recipe: the whole list while it is empty, else the kinds of the
    // recipe it does not hold, in recipe order, each once. Empty without recipes.
    std::vector<Items::Data::ItemTypeAndLevel> MissingIngredients(const Items::Data::ItemData& mortar) const;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    const Items::Settings::RecipeSettings* FirstRecipe();
    void FindMortar(const Items::Settings::RecipeSettings& recipe);
    bool FindQuestWithJam(const Items::Settings::RecipeSettings& recipe);
    // A tap on the hint's mortar while it lacks ingredients shows what to drag into it.
    void OnSelectionChanged(Items::Refs::ItemRefs* selected);
    void ShowDragItemsToMortarPopup(Items::Data::BoardItem& selected);
    void HideDragItemsToMortarPopup();
    void CompleteTutorial(const Items::Settings::RecipeSettings& recipe);
    void ShowTutorial();
    void HideTutorial();
    void ViewSetActive(Views::Data::EnumView view, bool isActive);
    bool MortarExists() const;

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<TutorialFeature> _tutorial{this};
    framework::Inject<Quests::QuestsFeature> _quests{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    framework::Inject<Views::IViews> _views{this};

    TrackedItem _ingredientOnField;
    Items::Logic::ItemsFeature::ItemViewsArray _itemsRefs;
    int32_t _playerLevel = 0;
    // The id of the quest that asks for the first recipe's result, once found.
    std::optional<std::string> _questWithJam;
    Items::Logic::ItemsFeature::MatchResultPtr _matchResult;
    std::vector<TrackedItem> _overlayItems;
    std::vector<Items::Refs::CellRefs*> _overlayCells;
    bool _reportedNoRecipes = false;
    int _onCloseClicked = -1;
    framework::Connection _onSetActive;
    framework::Connection _onItemDestroyed;
    framework::Connection _onSelection;
};

} // namespace Tutorial::Logic
