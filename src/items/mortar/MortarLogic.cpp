/*
 * Runs the mortar from the first ingredient to the collected result. A refused drop onto a mortar
 * adds an ingredient; once a recipe is complete the mortar stores a start time and its own copy of
 * the recipe. A non-zero start time means cooking, and a recipe with a zero start time means a
 * result waiting to be collected by the badge or by selecting the mortar. The update loop derives
 * the time left from the clock and draws everything from that state, while the ingredient progress
 * is redrawn only at the start and when an item is destroyed.
 */
#include "items/mortar/MortarLogic.h"

#include "common/DelayedCallUtil.h"
#include "items/logic/ItemSpawnEffects.h"
#include "items/logic/ItemsClock.h"
#include "items/mortar/MortarBuilder.h"
#include "items/mortar/MortarRecipes.h"
#include "items/refs/ArrowWithIngredientsRefs.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/views/ItemAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace Items::Mortar {

using Data::EnumItemType;
using Data::ItemData;
using Data::ItemTypeAndLevel;
using Refs::ItemRefs;
using Settings::RecipeSettings;

namespace {

// Type and level must both match, so a mortar of another level is no station.
bool IsStation(const ItemData* item) {
    return item && item->typeAndLevel == MortarLogic::Station;
}

// Accepts an empty reference and touches the object only when its state really changes, since
// callers repeat this on every update.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

// Answers for more than the mortar: juice reads the mandrake's recipes, and other types are looked
// up among the event boards' recipes. An unknown type gives an empty list. The recipes are
// returned as copies, so the caller holds nothing that points into the settings.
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
    else if (const auto found = _items->eventBoardsRecipes.find(type); found != _items->eventBoardsRecipes.end())
        source = &found->second;
    if (!source)
        return recipes;
    for (const RecipeSettings* recipe : PossibleRecipes(*source, ingredients, PlayerLevel(), withoutIngredients))
        recipes.push_back(*recipe);
    return recipes;
}

const RecipeSettings* MortarLogic::GetReadyRecipe(const std::vector<ItemTypeAndLevel>& ingredients) const {
    return _items ? ReadyRecipe(_items->settings.mortar.recipes, ingredients, PlayerLevel()) : nullptr;
}

// Without an experience wallet the player counts as level 1.
int32_t MortarLogic::PlayerLevel() const {
    return _experience ? _experience->playerLevel : 1;
}

void MortarLogic::OnAwake() {
    if (_items) {
        // The cell's views are hidden at once, and the progress is redrawn because a dropped
        // ingredient is destroyed when the mortar takes it.
        _onItemDestroyed = _items->OnItemDestroyed.Subscribe([this](const Data::BoardItem& item) {
            HideRecipeInfoAt(item);
            DrawMortarRecipeProgress();
        });
        _onSelection = _items->OnCellSelectionChanged.Subscribe(
            [this](const Logic::CellSelection& selection) { SpawnReadyRecipeWhenCellSelected(selection.item); });
    }
    if (DiscardRecipeViewRefs* question = discardRecipeView.Get()) {
        if (question->cancelBtn)
            question->cancelBtn->onClick.AddListener([this] { HideDiscardRecipeView(); });
        if (question->discardBtn)
            question->discardBtn->onClick.AddListener([this] { DiscardBtnAtDiscardRecipeViewClicked(); });
    }
}

// Makes the cell's bubble on first need and returns the same one afterwards, so the button
// listeners are added once. Gives null while there is no canvas.
CellRecipeInfoRefs* MortarLogic::RecipeInfoOf(Refs::CellRefs& cell) {
    if (CellRecipeInfoRefs* made = cell.recipeInfo.Get())
        return made;
    platform::GameObject* canvas = cellViewsCanvas.Get();
    if (!canvas)
        return nullptr;
    CellRecipeInfoRefs* bubble = BuildCellRecipeInfo(*canvas, cell);
    cell.recipeInfo = bubble;
    // A cell is listed once, by whichever of its two views is made first; RecipesStagesOf makes
    // the mirrored check.
    if (!cell.recipesStages)
        _cellsWithViews.emplace_back(&cell);
    if (bubble->completeBtn)
        bubble->completeBtn->onClick.AddListener([this] {
            // Only raises a flag on the board; the cooking itself is not shortened here.
            if (_items)
                _items->recipeCompleteBtnClicked = true;
        });
    // The listener keeps a reference that is checked at the click, and reads the cell's item then,
    // not the item present when the bubble was built.
    if (bubble->discardBtn)
        bubble->discardBtn->onClick.AddListener([this, at = platform::Ref<Refs::CellRefs>(&cell)] {
            if (const Refs::CellRefs* live = at.Get())
                DiscardBtnAtRecipeInfoBubbleClicked(*live);
        });
    return bubble;
}

CellRecipesStagesRefs* MortarLogic::RecipesStagesOf(Refs::CellRefs& cell) {
    if (CellRecipesStagesRefs* made = cell.recipesStages.Get())
        return made;
    platform::GameObject* canvas = cellViewsCanvas.Get();
    if (!canvas || !_items)
        return nullptr;
    // The number of stages is fixed when the bar is built; the drawing code clamps its index to
    // that list.
    CellRecipesStagesRefs* stages =
        BuildCellRecipesStages(*canvas, cell, _items->settings.mortar.maxRecipesCookedCount);
    cell.recipesStages = stages;
    if (!cell.recipeInfo)
        _cellsWithViews.emplace_back(&cell);
    return stages;
}

void MortarLogic::OnDestroyed() {
    // Both handlers capture this object and must not be called after it is gone.
    _onItemDestroyed.Disconnect();
    _onSelection.Disconnect();
}

void MortarLogic::OnStart() {
    if (_items) {
        // A drop judged before the start is not taken as new. The list of views is not stored
        // here, so the first update still connects the badges already on the board.
        _matchResult = _items->matchResult;
        DrawMortarRecipeProgress();
    }
}

// The order matters. A drop is taken first, so a recipe it completes starts counting in the same
// update. The stations are collected before the three steps that walk them, and the time left is
// computed before the drawing that depends on it. The remembered pointers are replaced last, since
// the steps above compare against them.
void MortarLogic::OnUpdate() {
    if (!_items || !_items->settings.mortar.enabled)
        return;
    ConnectToItemsEvents();
    AddItemToMortar();
    CollectStations();
    CalculateCookTimeLeft();
    DrawMortar();
    DrawMortarInfoWhenSelected();
    DrawMortarRecipeReady();
    DrawMortarRecipesStagesWhenSelected();
    _matchResult = _items->matchResult;
    _itemsRefs = _items->items;
}

void MortarLogic::ConnectToItemsEvents() {
    const Logic::ItemsFeature::ItemViewsArray views = _items->items;
    // The buttons are walked only when the board has published another array of views.
    if (!views || views == _itemsRefs)
        return;
    for (ItemRefs* view : *views) {
        Refs::CellRecipeReadyRefs* ready = view ? view->recipeReady.Get() : nullptr;
        if (!ready || ready->recipeReadyBtnConnected || !ready->btn)
            continue;
        // The flag lives on the view and survives its reuse for other items; without it a reused
        // view would gather listeners and one click would collect several times.
        ready->recipeReadyBtnConnected = true;
        // The pooled view collects for whatever mortar it shows at the time of the click.
        ready->btn->onClick.AddListener([this, shown = platform::Ref<ItemRefs>(view)] {
            if (ItemRefs* mortar = shown.Get(); mortar && mortar->record->data && IsStation(mortar->record->data.get()))
                RecipeReadyClicked(mortar);
        });
    }
}

// Rebuilt on every update, so no view is kept from a board state that has passed.
void MortarLogic::CollectStations() {
    _stations.clear();
    for (ItemRefs* view : *_items->items)
        if (view && view->record->data && IsStation(view->record->data.get()))
            _stations.push_back(view);
}

void MortarLogic::DrawMortarRecipeReady() {
    for (ItemRefs* view : _stations) {
        Refs::CellRecipeReadyRefs* badge = view ? view->recipeReady.Get() : nullptr;
        // The item is checked again because the view may have changed since the list was made.
        if (!badge || !view->record->data || !IsStation(view->record->data.get()))
            continue;
        const bool ready = Ready(*view->record);
        if (badge->GetGameObject().ActiveSelf() != ready)
            badge->GetGameObject().SetActive(ready);
        if (ready && badge->itemImage)
            badge->itemImage->sprite = _items->GetItemSprite(view->record->data->cookingRecipe->result, false);
        using Quests::Views::EnumQuestItemMark;
        // The recipe is read only when the mortar is ready; otherwise an empty value stands in and
        // no mark is asked for.
        const ItemTypeAndLevel result = ready ? view->record->data->cookingRecipe->result : ItemTypeAndLevel{};
        const EnumQuestItemMark mark = ready && _quests ? _quests->QuestMarkOf(result) : EnumQuestItemMark::None;
        const bool green = mark == EnumQuestItemMark::Green;
        // A road's wish comes before a daily order's, never before a story quest's.
        const bool yellow = ready && !green && _dungeon && _dungeon->IsRoadTaskItem(result);
        // At most one of the three marks is lit. A result wanted both by a road and by a blue
        // quest mark shows yellow, and a green mark puts out the other two.
        SetActive(view->readyGreenObj, green);
        SetActive(view->readyYellowObj, yellow);
        SetActive(view->readyBlueObj, !yellow && mark == EnumQuestItemMark::Blue);
    }
}

void MortarLogic::AddItemToMortar() {
    const Logic::ItemsFeature::MatchResultPtr result = _items->matchResult;
    // Only a new, refused drop between two items is of interest; a merge has already used its
    // items.
    if (!result || result == _matchResult || result->success || !result->item1 || !result->item2)
        return;
    ItemData& mortar = *result->item2;
    // A mortar takes nothing while it cooks, while its result waits, or once it has cooked its
    // full number of recipes.
    if (!IsStation(&mortar) || mortar.startCookRecipeTicks != 0 || HasRecipe(mortar) ||
        mortar.recipesCookedCount >= _items->settings.mortar.maxRecipesCookedCount)
        return;
    // The addition is tried on a copy, so a refused ingredient leaves the mortar's contents
    // untouched.
    std::vector<ItemTypeAndLevel> candidate = mortar.innerItemsForRecipe;
    candidate.push_back(result->item1->typeAndLevel);
    const std::vector<RecipeSettings>& recipes = _items->settings.mortar.recipes;
    // An ingredient is accepted only if some recipe open at the player's level can still be
    // reached with it, which keeps a mortar from filling up with a combination that leads nowhere.
    const std::vector<const RecipeSettings*> possible = PossibleRecipes(recipes, candidate, PlayerLevel(), false);
    if (possible.empty())
        return;
    // Until the player has cooked with the tutorial, only what keeps its recipe (the first one) possible.
    if (_tutorial && !_tutorial->IsComplete(Tutorial::Data::EnumTutorialStep::DragItemToMortar) &&
        std::find(possible.begin(), possible.end(), &recipes.front()) == possible.end())
        return;
    // Set once the ingredient is accepted; the earlier exits leave the board's ordinary handling
    // of the drop in force.
    result->noNeedToReturn = true;
    mortar.innerItemsForRecipe = std::move(candidate);
    if (const RecipeSettings* ready = GetReadyRecipe(mortar.innerItemsForRecipe)) {
        mortar.startCookRecipeTicks = Logic::ItemsClock::Now(_time.Get());
        // The mortar cooks from its own copy, so the running recipe doesn't depend on a pointer
        // into the settings.
        mortar.cookingRecipe = std::make_shared<RecipeSettings>(RecipeSettings::CookingCopy(*ready));
    }
    // Comes after the contents are updated: the handler of destroyed items redraws the progress
    // from them and has to count this ingredient.
    _items->DestroyItem(result->item1, 0.0f);
}

// Time left is worked out afresh from the stored start instead of being counted down, so time that
// passes without updates is included. A 60-second recipe started 45 seconds ago has 15 left; after
// 61 seconds the result of -1 becomes 0 and the cooking ends.
void MortarLogic::CalculateCookTimeLeft() {
    const int64_t now = Logic::ItemsClock::Now(_time.Get());
    for (ItemRefs* view : _stations) {
        if (!view->record->data || !IsStation(view->record->data.get()))
            continue;
        ItemData& mortar = *view->record->data;
        if (!HasRecipe(mortar) || mortar.startCookRecipeTicks == 0) {
            view->record->cookRecipeSecondsLeft = 0.0f;
            continue;
        }
        // If the clock stands before the start, the start is moved to now. Elapsed time is then 0,
        // and the wait can't grow beyond the recipe's own cooking time.
        if (now < mortar.startCookRecipeTicks)
            mortar.startCookRecipeTicks = now;
        // The subtraction is done in whole ticks and only the difference becomes a float, which
        // would lose precision on full clock values.
        const float elapsed = static_cast<float>(now - mortar.startCookRecipeTicks) / TicksPerSecond;
        view->record->cookRecipeSecondsLeft = mortar.cookingRecipe->cookTimeInSeconds - elapsed;
        if (view->record->cookRecipeSecondsLeft <= 0.0f) {
            view->record->cookRecipeSecondsLeft = 0.0f;
            // Zero together with a kept recipe is the state that Ready looks for.
            mortar.startCookRecipeTicks = 0;
        }
    }
}

// Compares the record's cooking flag with the time left to catch the moments when cooking starts
// and ends, so each animation and effect is triggered once per change rather than on every update.
void MortarLogic::DrawMortar() {
    for (ItemRefs* view : _stations) {
        platform::animation::Animator* animator = view ? view->mortarAnimator.Get() : nullptr;
        if (!animator || !view->record->data || !IsStation(view->record->data.get()))
            continue;
        platform::GameObject& animated = animator->GetGameObject();
        platform::ui::Image* plain = view->itemImage.Get();
        // The first time a view shows a mortar, the animated object takes the place of the plain
        // picture.
        if (!animated.ActiveSelf()) {
            animated.SetActive(true);
            if (plain)
                plain->GetGameObject().SetActive(false);
        }
        // The animated bowl wears the item's current picture and tint.
        if (platform::GameObject* bowl = animated.Find(ItemAnimations::MortarBowlPath); bowl && plain)
            if (auto* image = bowl->GetComponent<platform::ui::Image>()) {
                // Copied on every update, because the hidden plain picture still receives the
                // item's sprite and tint changes.
                image->sprite = plain->sprite;
                image->color = plain->color;
            }
        if (!view->record->IsCooking() && view->record->cookRecipeSecondsLeft > 0.0f) {
            view->record->SetCooking(true);
            const platform::Ref<ItemRefs> ref(view);
            // The view may show a different item when the delay is over; the spawn id tells
            // whether it is still the same one.
            const uint64_t spawnId = view->record->spawnId;
            Common::DelayedCallUtil::DelayedCall(*this, StartCookingDelaySeconds, [ref, spawnId] {
                // Only while that mortar still cooks: a recipe done meanwhile has had its "EndCooking".
                ItemRefs* cooking = ref.Get();
                if (cooking && cooking->record->spawnId == spawnId && cooking->record->IsCooking() &&
                    cooking->mortarAnimator)
                    cooking->mortarAnimator->SetTrigger(ItemAnimations::StartCookingTrigger);
            });
        } else if (view->record->IsCooking() && view->record->cookRecipeSecondsLeft <= 0.0f) {
            view->record->SetCooking(false); // its view ends the cooking animation
            // Throwing a recipe away also brings the time to 0 and ends up here, but DiscardRecipe
            // has cleared this flag, so no puff is played for it.
            if (view->record->data->lastRecipeCooked)
                PlayMortarEffect(*view);
        }
    }
}

// Plays a short effect on the mortar's cell and removes it after a fixed time. Does nothing if the
// field has no item layers or the settings hold no effect to build.
void MortarLogic::PlayMortarEffect(const ItemRefs& mortar) {
    const Refs::FieldLayersRefs* layers = Logic::ItemSpawnEffects::ItemLayers(*_items, mortar.record->data->field);
    if (!layers || !_items->settings.mortarEffect.build)
        return;
    platform::GameObject* puff = layers->layers[0]->Instantiate(_items->settings.mortarEffect);
    platform::ui::RectTransform::SetWorldPosition(
        *puff, _items->GetCellPosition(mortar.record->data->field, mortar.record->data->position));
    // The delayed call holds a checked reference, since the puff may be gone before its time is
    // up.
    const platform::Ref<platform::GameObject> made(puff);
    Common::DelayedCallUtil::DelayedCall(*this, MortarEffectSeconds, [made] {
        if (platform::GameObject* gone = made.Get())
            gone->GetEngine().Destroy(gone);
    });
}

// A result is ready when cooking has stopped, a recipe is still held and that recipe lists
// ingredients. The badge and the collecting both rely on this one test.
bool MortarLogic::Ready(const Data::BoardItem& mortar) const {
    return mortar.data && mortar.data->startCookRecipeTicks == 0 && HasRecipe(*mortar.data) &&
           !mortar.data->cookingRecipe->ingredients.empty();
}

// Tapping the mortar itself collects just as its badge does. This is called from an event and not
// from the update loop, so it has to check for itself that the system and the mortar are enabled.
void MortarLogic::SpawnReadyRecipeWhenCellSelected(ItemRefs* selected) {
    if (!IsSystemActiveAndEnabled() || !_items || !_items->settings.mortar.enabled)
        return;
    if (selected && selected->record->data && IsStation(selected->record->data.get()) &&
        selected->record->cookRecipeSecondsLeft <= 0.0f && HasRecipe(*selected->record->data))
        RecipeReadyClicked(selected);
}

// Collects the result and counts the recipe. Everything that can fail is checked before the first
// change, so a refused collection leaves the mortar ready to be tried again.
void MortarLogic::RecipeReadyClicked(ItemRefs* view) {
    if (!_items || !view || !view->record->data || !Ready(*view->record))
        return;
    // Holds the item through the whole method: its position is still read after the mortar may
    // have been destroyed.
    const std::shared_ptr<ItemData> held = view->record->data;
    ItemData& mortar = *held;
    // Worked out before the count is raised. With a maximum of 3 and 2 already cooked, 2 + 1
    // reaches 3: this is the last result, it takes the mortar's own cell and needs no free one.
    const bool last = mortar.recipesCookedCount + 1 >= _items->settings.mortar.maxRecipesCookedCount;
    Common::Vec2Int target = mortar.position;
    if (!last) {
        // Any free cell of the board will do, (0, 0) included; the mortar's own cell is never free.
        const Refs::CellRefs* cell = _items->GetClosestEmptyCell(mortar.field, mortar.position, mortar.position);
        // A full board refuses the collection; the result stays in the mortar.
        if (!cell)
            return;
        target = cell->position;
    }
    // Built before the recipe is reset, since it takes the result from there.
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
    // Passes the mortar's position along with the result, whose own target is the free cell or,
    // for the last one, that same position.
    _items->AddItemInSpawnOrder(
        std::make_shared<Data::ItemSpawnData>(result, Data::EnumItemSpawnReason::Mortar, mortar.position, 0.0f));
}

// The ingredients are lost with the recipe, but the number of recipes cooked stays, so throwing
// one away neither uses up the mortar nor gives back an earlier use.
void MortarLogic::DiscardRecipe(ItemData& mortar) {
    mortar.innerItemsForRecipe.clear();
    mortar.cookingRecipe.reset();
    mortar.startCookRecipeTicks = 0;
    mortar.lastRecipeCooked = false;
}

// Shows the cooking bubble for a selected, opened mortar on the main field while its recipe runs.
// Picture and time are refreshed on every update, the position only when the bubble opens.
void MortarLogic::DrawMortarInfoWhenSelected() {
    Refs::CellRefs* cell = _items->selectedCell;
    const ItemRefs* item = cell ? cell->item : nullptr;
    const bool show = item && item->record->data && cell->field == Data::EnumField::Main &&
                      item->record->data->typeAndLevel.type == EnumItemType::Mortar &&
                      item->record->data->accessState == Data::EnumItemAccessState::Opened &&
                      item->record->data->startCookRecipeTicks != 0 && HasRecipe(*item->record->data);
    // Closes the bubbles of all other listed cells, and that of the selected cell too once it no
    // longer qualifies, for instance when cooking has just ended.
    for (const auto& other : _cellsWithViews)
        if (Refs::CellRefs* live = other.Get(); live && (live != cell || !show))
            if (CellRecipeInfoRefs* bubble = live->recipeInfo.Get())
                SetActive(bubble->view, false);
    if (!show)
        return;
    CellRecipeInfoRefs* bubble = RecipeInfoOf(*cell);
    if (!bubble)
        return;
    if (!bubble->view || !bubble->view->ActiveSelf()) {
        if (platform::GameObject* toMove = bubble->toMove.Get())
            platform::ui::RectTransform::SetWorldPosition(*toMove,
                                                          _items->GetCellPosition(cell->field, cell->position));
        SetActive(bubble->view, true);
    }
    if (bubble->itemImage)
        bubble->itemImage->sprite = _items->GetItemSprite(item->record->data->cookingRecipe->result, false);
    if (bubble->timeLeftText)
        bubble->timeLeftText->SetTime(item->record->cookRecipeSecondsLeft);
}

// Shows how far the collected ingredients reach towards the nearest recipe. It reads the board's
// views directly, as it also runs outside the update loop, when the station list may be out of
// date.
void MortarLogic::DrawMortarRecipeProgress() {
    if (!_items)
        return;
    const Logic::ItemsFeature::ItemViewsArray views = _items->items;
    for (ItemRefs* view : *views) {
        if (!view->record->data || !IsStation(view->record->data.get()))
            continue;
        const ItemData& mortar = *view->record->data;
        // Hidden for an empty mortar, during cooking and while a result waits: the bar belongs
        // only to the gathering of ingredients.
        const bool hidden = mortar.innerItemsForRecipe.empty() || mortar.startCookRecipeTicks != 0 ||
                            (HasRecipe(mortar) && !mortar.cookingRecipe->ingredients.empty());
        SetActive(view->recipeProgressObj, !hidden);
        if (hidden)
            continue;
        const std::vector<const RecipeSettings*> possible =
            PossibleRecipes(_items->settings.mortar.recipes, mortar.innerItemsForRecipe, PlayerLevel(), false);
        // With no recipe in reach there is nothing to measure against, and the fill stays as it
        // was.
        if (possible.empty()) {
            platform::Log::Warning("Here", this);
            continue;
        }
        // The first of the smallest recipes, in their order.
        const RecipeSettings* smallest =
            *std::min_element(possible.begin(), possible.end(), [](const RecipeSettings* a, const RecipeSettings* b) {
                return a->ingredients.size() < b->ingredients.size();
            });
        // With one ingredient inside and recipes of 2 and 3 possible, the bar shows 1 / 2. If the
        // second ingredient fits only the longer recipe, it shows 2 / 3.
        if (view->recipeProgressFillImage && !smallest->ingredients.empty())
            view->recipeProgressFillImage->fillAmount = static_cast<float>(mortar.innerItemsForRecipe.size()) /
                                                        static_cast<float>(smallest->ingredients.size());
    }
}

// Acts on the destroy event without waiting for the next update. Cells are matched by field and
// position, and other cells keep their views.
void MortarLogic::HideRecipeInfoAt(const Data::BoardItem& destroyed) {
    if (!destroyed.data)
        return;
    for (const auto& made : _cellsWithViews) {
        Refs::CellRefs* cell = made.Get();
        if (!cell || cell->field != destroyed.data->field || cell->position != destroyed.data->position)
            continue;
        if (CellRecipeInfoRefs* bubble = cell->recipeInfo.Get())
            SetActive(bubble->view, false);
        if (CellRecipesStagesRefs* stages = cell->recipesStages.Get())
            SetActive(stages->view, false);
    }
}

// The counterpart of the cooking bubble: this bar needs a zero start time and no recipe, the
// bubble a running one, so the two never show for the same mortar together.
void MortarLogic::DrawMortarRecipesStagesWhenSelected() {
    Refs::CellRefs* cell = _items->selectedCell;
    const ItemRefs* item = cell ? cell->item : nullptr;
    const ItemData* mortar = item ? item->record->data.get() : nullptr;
    // The ingredients bubble takes precedence; the bar stays away while that is open.
    const bool bubbleShown =
        item && item->arrowWithIngredient && item->arrowWithIngredient->GetGameObject().ActiveSelf();
    // A mortar that has not yet cooked anything shows no bar.
    const bool show = mortar && cell->field == Data::EnumField::Main &&
                      mortar->typeAndLevel.type == EnumItemType::Mortar &&
                      mortar->accessState == Data::EnumItemAccessState::Opened && mortar->startCookRecipeTicks == 0 &&
                      !HasRecipe(*mortar) && mortar->recipesCookedCount >= 1 && !bubbleShown;
    for (const auto& other : _cellsWithViews)
        if (Refs::CellRefs* live = other.Get(); live && (live != cell || !show))
            if (CellRecipesStagesRefs* stages = live->recipesStages.Get())
                SetActive(stages->view, false);
    if (!show)
        return;
    CellRecipesStagesRefs* stages = RecipesStagesOf(*cell);
    if (!stages)
        return;
    if (!stages->view || !stages->view->ActiveSelf()) {
        if (platform::GameObject* view = stages->view.Get())
            platform::ui::RectTransform::SetWorldPosition(*view, _items->GetCellPosition(cell->field, cell->position));
        SetActive(stages->view, true);
    }
    const auto count = static_cast<size_t>(mortar->recipesCookedCount);
    // After one recipe of 4 this picks entry 1, or 0.25. A count beyond the list uses the last
    // entry.
    if (stages->fillImage && !stages->fillAmountStages.empty())
        stages->fillImage->fillAmount = stages->fillAmountStages[std::min(count, stages->fillAmountStages.size() - 1)];
}

void MortarLogic::DiscardBtnAtRecipeInfoBubbleClicked(const Refs::CellRefs& cell) {
    DiscardRecipeViewRefs* question = discardRecipeView.Get();
    if (!question || !cell.item || !cell.item->record->data)
        return;
    // Remembers the item and not its cell, so the answer reaches the same mortar even if it has
    // moved since.
    question->item = cell.item->record->data;
    SetActive(question->view, true);
}

void MortarLogic::HideDiscardRecipeView() {
    if (DiscardRecipeViewRefs* question = discardRecipeView.Get())
        SetActive(question->view, false);
}

void MortarLogic::DiscardBtnAtDiscardRecipeViewClicked() {
    DiscardRecipeViewRefs* question = discardRecipeView.Get();
    if (!question)
        return;
    // A mortar that has left the board meanwhile keeps nothing to throw away.
    if (const std::shared_ptr<ItemData> mortar = question->item.lock();
        mortar && _items && _items->ToRefs(mortar.get()))
        DiscardRecipe(*mortar);
    // Forgotten whether or not anything was thrown away, so a later answer can't reach an earlier
    // mortar.
    question->item.reset();
    HideDiscardRecipeView();
}

} // namespace Items::Mortar
