// The cooking mortar (the level-6 Mortar). Ingredients dropped on it are kept while some recipe can still
// use them; once they complete a recipe the mortar cooks for the recipe's time on the board's clock, and a
// tap on the ready mortar puts the result in the nearest free cell (its own cell after its last recipe,
// when it disappears). It draws the mortar with its own animator ("StartCooking", "EndCooking") and
// answers the board's recipe query for the mortar and the juice. A ready recipe's badge carries the mark of
// what asks for its result: green for a story quest, yellow when no story quest does but a road of the
// dungeon under way does, blue when only a daily order does.
//
// A clock moved back before the start of the cooking restarts the wait from the present, so a mortar
// never waits longer than its recipe's time.
#pragma once

#include "items/logic/IRecipeSearch.h"
#include "items/logic/ItemsFeature.h"
#include "items/mortar/IDungeonRoadsTaskItems.h"
#include "items/mortar/MortarViewRefs.h"

#include "core/audio/AudioFeature.h"
#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/IQuestsProgress.h"
#include "wallet/experience/ExperienceWallet.h"
#include "items/tutorial/ITutorialState.h"

#include <cstdint>
#include <vector>

namespace Items::Mortar {

class MortarLogic : public framework::UpdateSystem, public Logic::IRecipeSearch {
public:
    // The item that cooks.
    static constexpr Data::ItemTypeAndLevel Station{Data::EnumItemType::Mortar, 6};
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // The wait before the cooking animation starts, and how long the finishing puff stays (game time).
    static constexpr float StartCookingDelaySeconds = 0.2f;
    static constexpr float MortarEffectSeconds = 5.0f;

    std::vector<Settings::RecipeSettings> GetPossibleRecipes(Data::EnumItemType type,
                                                             const std::vector<Data::ItemTypeAndLevel>& ingredients,
                                                             bool withoutIngredients) const override;
    // The first mortar recipe the ingredients complete at the player's level; none otherwise.
    const Settings::RecipeSettings* GetReadyRecipe(const std::vector<Data::ItemTypeAndLevel>& ingredients) const;
    // Collects the mortar's result, if it has one ready and a cell to put it in.
    void RecipeReadyClicked(Refs::ItemRefs* mortar);
    // Forgets the mortar's ingredients and recipe; nothing is given back.
    void DiscardRecipe(Data::ItemData& mortar);
    // The bubble's throw-away button: asks about the mortar on that cell, if any.
    void DiscardBtnAtRecipeInfoBubbleClicked(const Refs::CellRefs& cell);
    void HideDiscardRecipeView();
    // The question's yes: throws away the recipe of the mortar asked about, if it is still there.
    void DiscardBtnAtDiscardRecipeViewClicked();

    // The question, and where the cells' bubbles and stage bars are made; set by the scene's builder.
    platform::Ref<DiscardRecipeViewRefs> discardRecipeView;
    platform::Ref<platform::GameObject> cellViewsCanvas;
    // The cell's bubble and stage bar, made (hidden, their buttons wired) the first time they are asked for;
    // none without a canvas.
    CellRecipeInfoRefs* RecipeInfoOf(Refs::CellRefs& cell);
    CellRecipesStagesRefs* RecipesStagesOf(Refs::CellRefs& cell);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void AddItemToMortar();
    // The views on the boards that show a mortar now, in the board's order (after this frame's additions).
    void CollectStations();
    void CalculateCookTimeLeft();
    // The mortar's animated picture in place of its plain one: it starts cooking a moment after a recipe
    // starts and settles when it is done, with a puff for every recipe finished after a first collected one.
    void DrawMortar();
    void PlayMortarEffect(const Refs::ItemRefs& mortar);
    // A tap on a mortar whose recipe is ready takes the result out.
    void SpawnReadyRecipeWhenCellSelected(Refs::ItemRefs* selected);
    void DrawMortarInfoWhenSelected();
    // The share of the smallest recipe still possible that a collecting mortar holds, on its bar.
    void DrawMortarRecipeProgress();
    // Wires the ready badge of every item view not wired yet, whenever the board's views change.
    void ConnectToItemsEvents();
    void DrawMortarRecipeReady();
    // The stage bar under the selected mortar, between two recipes it cooks.
    void DrawMortarRecipesStagesWhenSelected();
    void HideRecipeInfoAt(const Data::BoardItem& destroyed);
    int32_t PlayerLevel() const;
    bool Ready(const Data::BoardItem& mortar) const;

    framework::Inject<Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Quests::IQuestsProgress> _quests{this};
    // The weekly dungeon is optional: without it no road asks for anything.
    framework::Inject<IDungeonRoadsTaskItems> _dungeon{this};
    Logic::ItemsFeature::MatchResultPtr _matchResult;
    framework::Connection _onItemDestroyed;
    framework::Connection _onSelection;
    Logic::ItemsFeature::ItemViewsArray _itemsRefs;
    // The cells whose bubble or stage bar has been made, to hide them when another cell is selected.
    std::vector<platform::Ref<Refs::CellRefs>> _cellsWithViews;
    // This frame's mortars (CollectStations), walked by the steps after it instead of every view; its storage
    // is kept from frame to frame.
    std::vector<Refs::ItemRefs*> _stations;
};

} // namespace Items::Mortar
