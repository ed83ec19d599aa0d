/*
 * Teaches the player to drag ingredients into the mortar. Each update looks for the mortar and for
 * a quest that needs the first recipe's result, then decides whether the step is done, whether to
 * queue the hint and whether to take it down. ShowTutorial only picks an ingredient and queues the
 * view; the step, the hand and the lifted items start in ViewSetActive, once the view opens. Apart
 * from that, selecting the mortar opens a pop-up that names the missing ingredients. Both ways
 * stop once DragItemToMortar is complete.
 */
#include "tutorial/MortarTutorialLogic.h"

#include "items/data/EnumItemType.h"
#include "items/refs/CellRefs.h"
#include "items/settings/RecipeSettings.h"
#include "meta/quests/QuestSettings.h"
#include "tutorial/TutorialItemsRule.h"
#include "views/View.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Items::Refs::ItemRefs;
using Views::Data::EnumView;

namespace {
// Type and level must both match: a level 5 mortar is passed over by the search and opens no
// pop-up.
const ItemTypeAndLevel HintMortar{EnumItemType::Mortar, 6};

bool IsHintMortar(const Items::Data::BoardItem& item) {
    return item.data && item.data->typeAndLevel == HintMortar;
}
} // namespace

void MortarTutorialLogic::OnAwake() {
    if (_tutorial && _tutorial->dragItemsToMortarPopup && _tutorial->dragItemsToMortarPopup->closeBtn)
        _onCloseClicked =
            _tutorial->dragItemsToMortarPopup->closeBtn->onClick.AddListener([this] { HideDragItemsToMortarPopup(); });
    if (_views)
        _onSetActive =
            _views->OnSetActive.Subscribe([this](EnumView view, bool active) { ViewSetActive(view, active); });
    if (_items) {
        // The tutorial holds a plain pointer to the mortar's view, so it is cleared when that item
        // is destroyed. FindMortar searches only while the pointer is null, so this also makes
        // room for another mortar.
        _onItemDestroyed = _items->OnItemDestroyed.Subscribe([this](const Items::Data::BoardItem& item) {
            if (_tutorial && _tutorial->mortar && Items::RecordOf(_tutorial->mortar) == &item)
                _tutorial->mortar = nullptr;
        });
        _onSelection = _items->OnCellSelectionChanged.Subscribe(
            [this](const Items::Logic::CellSelection& selection) { OnSelectionChanged(selection.item); });
    }
}

// Selection events arrive outside OnUpdate, so the same guards are repeated here, and the mortar
// and the quest are looked up first in case no update has found them yet.
void MortarTutorialLogic::OnSelectionChanged(ItemRefs* selected) {
    if (!IsSystemActiveAndEnabled() || !selected || !_items || !_tutorial || !_quests || !_views ||
        _tutorial->IsComplete(EnumTutorialStep::DragItemToMortar))
        return;
    if (const Items::Settings::RecipeSettings* recipe = FirstRecipe()) {
        FindMortar(*recipe);
        if (FindQuestWithJam(*recipe))
            ShowDragItemsToMortarPopup(*Items::RecordOf(selected));
    }
}

void MortarTutorialLogic::OnDestroyed() {
    // A negative id means that no listener was added; resetting it to -1 keeps a second call from
    // removing anything.
    if (_onCloseClicked >= 0 && _tutorial && _tutorial->dragItemsToMortarPopup &&
        _tutorial->dragItemsToMortarPopup->closeBtn)
        _tutorial->dragItemsToMortarPopup->closeBtn->onClick.RemoveListener(_onCloseClicked);
    _onCloseClicked = -1;
    _onSetActive.Disconnect();
    _onItemDestroyed.Disconnect();
    _onSelection.Disconnect();
}

// Needs _items to be set. The result points into the board settings' own list and is meant for use
// within the call, not for keeping.
const Items::Settings::RecipeSettings* MortarTutorialLogic::FirstRecipe() {
    const auto& recipes = _items->settings.mortar.recipes;
    if (!recipes.empty())
        return &recipes.front();
    // Without a recipe there is nothing to teach: said once, then the hint stays idle.
    if (!_reportedNoRecipes) {
        _reportedNoRecipes = true;
        platform::Log::Error("Tutorial: the board settings have no mortar recipe; the mortar hint is skipped", this);
    }
    return nullptr;
}

// True only when both the view and its record's data are there; the callers rely on this when they
// read the data without a further check.
bool MortarTutorialLogic::MortarExists() const {
    return _tutorial->mortar && Items::RecordOf(_tutorial->mortar)->data;
}

// Lists what the first recipe still needs, in recipe order. For a recipe of A and B, an empty
// mortar gives both and one that holds A gives B. An empty list tells the callers that there is
// nothing to show.
std::vector<ItemTypeAndLevel> MortarTutorialLogic::MissingIngredients(const Items::Data::ItemData& mortar) const {
    const auto& recipes = _items->settings.mortar.recipes;
    if (recipes.empty())
        return {};
    const std::vector<ItemTypeAndLevel>& ingredients = recipes.front().ingredients;
    if (mortar.innerItemsForRecipe.empty())
        return ingredients;
    std::vector<ItemTypeAndLevel> missing;
    for (const ItemTypeAndLevel& kind : ingredients) {
        const auto& inner = mortar.innerItemsForRecipe;
        if (std::find(inner.begin(), inner.end(), kind) == inner.end() &&
            std::find(missing.begin(), missing.end(), kind) == missing.end())
            missing.push_back(kind);
    }
    return missing;
}

void MortarTutorialLogic::OnUpdate() {
    if (!_items || !_tutorial || !_quests || !_views)
        return;
    if (_tutorial->IsComplete(EnumTutorialStep::DragItemToMortar))
        return;
    const int32_t level = _exp ? _exp->playerLevel : 0;
    if (const Items::Settings::RecipeSettings* recipe = FirstRecipe()) {
        FindMortar(*recipe);
        if (FindQuestWithJam(*recipe)) {
            // The order matters: HideTutorial must see a completion in the same update, because
            // the next update returns at once when the step is complete.
            CompleteTutorial(*recipe);
            ShowTutorial();
            HideTutorial();
        }
    }
    // Taken last, because FindMortar compares the item list and the level with those of the
    // previous update, and HideTutorial does the same with the match result. Stored any earlier,
    // the changes would go unnoticed.
    _itemsRefs = _items->items;
    _playerLevel = level;
    _matchResult = _items->matchResult;
}

void MortarTutorialLogic::FindMortar(const Items::Settings::RecipeSettings& recipe) {
    const int32_t level = _exp ? _exp->playerLevel : 0;
    // The board is searched only when the item list or the level has changed. With a required
    // level of 5, reaching 5 from 4 triggers a search even though the items are the same.
    if (_items->items == _itemsRefs && level == _playerLevel)
        return;
    // A mortar already found is kept until it is destroyed, even if others appear.
    if (level < recipe.requiredPlayerLevel || _tutorial->mortar)
        return;
    if (_items->items)
        for (ItemRefs* item : *_items->items)
            if (IsHintMortar(*Items::RecordOf(item))) {
                _tutorial->mortar = item;
                return;
            }
}

// Takes the first authored quest whose body contains the recipe's result, whatever its progress,
// and remembers the id, so later calls answer without searching. CompleteTutorial and ShowTutorial
// read that id unchecked and may run only after this has returned true.
bool MortarTutorialLogic::FindQuestWithJam(const Items::Settings::RecipeSettings& recipe) {
    if (_questWithJam)
        return true;
    for (const Quests::Settings::QuestSettings& quest : _quests->settings.quests)
        if (!quest.body.empty() && std::find(quest.body.begin(), quest.body.end(), recipe.result) != quest.body.end()) {
            _questWithJam = quest.questId;
            return true;
        }
    return false;
}

void MortarTutorialLogic::ShowDragItemsToMortarPopup(Items::Data::BoardItem& selected) {
    Refs::DragItemsToMortarPopupRefs* popup = _tutorial->dragItemsToMortarPopup.Get();
    // IsHintMortar also makes sure that the record has data, which is read just below.
    if (!IsHintMortar(selected) || !_tutorial->mortar || !popup)
        return;
    const std::vector<ItemTypeAndLevel> missing = MissingIngredients(*selected.data);
    // Besides skipping a full mortar, this guarantees that missing[0] exists.
    if (missing.empty())
        return;
    popup->isActive = true;
    if (popup->view)
        popup->view->Show();
    _items->ShowCellOnOverlay(_items->selectedCell);
    selected.isOverCover = true;
    selected.movingDisabled = true;
    if (popup->ingredient1)
        popup->ingredient1->sprite = _items->GetItemSprite(missing[0], false);
    // The pop-up has room for two ingredients: with three missing, the first two are shown. The
    // second picture and the joining text are switched both on and off, since the same pop-up is
    // used again with a different count.
    const bool two = missing.size() > 1;
    if (popup->andText)
        popup->andText->SetActive(two);
    if (popup->ingredient2) {
        popup->ingredient2->GetGameObject().SetActive(two);
        if (two)
            popup->ingredient2->sprite = _items->GetItemSprite(missing[1], false);
    }
}

void MortarTutorialLogic::HideDragItemsToMortarPopup() {
    Refs::DragItemsToMortarPopupRefs* popup = _tutorial ? _tutorial->dragItemsToMortarPopup.Get() : nullptr;
    if (!popup || !_items)
        return;
    popup->isActive = false;
    if (popup->view)
        popup->view->Hide();
    _items->HideCellFromOverlay(_items->selectedCell);
    if (_items->selectedItem) {
        Items::RecordOf(_items->selectedItem)->isOverCover = false;
        Items::RecordOf(_items->selectedItem)->movingDisabled = false;
    }
}

void MortarTutorialLogic::CompleteTutorial(const Items::Settings::RecipeSettings& recipe) {
    if (!MortarExists())
        return;
    const Items::Data::ItemData& mortar = *Items::RecordOf(_tutorial->mortar)->data;
    const Quests::Data::QuestData done{*_questWithJam, Quests::Data::EnumQuestState::Complete};
    const auto& quests = _quests->quests;
    const bool questDone = std::find(quests.begin(), quests.end(), done) != quests.end();
    const size_t held = mortar.innerItemsForRecipe.size();
    // Any one of three signs is enough: the quest is complete, the mortar has cooked before, or it
    // holds as many items as the recipe lists. For two ingredients, one inside is not enough and
    // two are. The held > 0 test keeps a recipe without ingredients from counting as filled by an
    // empty mortar. The hint need not have been shown.
    if (questDone || mortar.recipesCookedCount > 0 || (held > 0 && held == recipe.ingredients.size()))
        _tutorial->CompleteStep(EnumTutorialStep::DragItemToMortar);
}

// Queues the hint only on the main field, with the mortar present, no other hand hint active and
// the quest in progress.
void MortarTutorialLogic::ShowTutorial() {
    if (_tutorial->IsComplete(EnumTutorialStep::DragItemToMortar) || _items->field != Items::Data::EnumField::Main ||
        !MortarExists() || (_tutorial->handMatchView && _tutorial->handMatchView->isActive))
        return;
    if (_quests->GetQuestData(*_questWithJam).state != Quests::Data::EnumQuestState::InProgress)
        return;
    const Items::Data::EnumField field = Items::RecordOf(_tutorial->mortar)->data->field;
    for (const ItemTypeAndLevel& kind : MissingIngredients(*Items::RecordOf(_tutorial->mortar)->data)) {
        const Items::Logic::BoardRecords opened =
            _items->GetRecords(field, kind, Items::Data::EnumItemAccessState::Opened);
        // A kind with no Opened item is skipped, so the hint can start with a later ingredient: if
        // A and B are missing and only B is open on the mortar's field, B is taught.
        if (opened.empty())
            continue;
        const Items::Data::BoardItem* found = &*opened.begin();
        if (found == _ingredientOnField.Get() && _views->IsActiveOrWaiting(EnumView::MortarTutorial))
            continue;
        // Recorded before the view is queued, because ViewSetActive starts from this ingredient
        // and does nothing without one.
        _ingredientOnField.Set(found, _items.Get());
        _views->AddWaiting(EnumView::MortarTutorial);
        return;
    }
}

void MortarTutorialLogic::ViewSetActive(EnumView view, bool isActive) {
    if (view != EnumView::MortarTutorial || !isActive || !_tutorial || !_items || !MortarExists())
        return;
    Items::Data::BoardItem* ingredient = _ingredientOnField.Get();
    // Time may pass between queuing and opening; if the tracked ingredient yields no item by then,
    // the step is not started.
    if (!ingredient)
        return;
    Items::Data::BoardItem* mortar = Items::RecordOf(_tutorial->mortar);
    _tutorial->SetStep(EnumTutorialStep::DragItemToMortar, EnumTutorialStepType::DragItemToMortar);
    _views->SetActive(EnumView::MatchItemsOnFieldHint, true);
    Items::Refs::CellRefs* ingredientCell = _items->GetCell(*ingredient);
    Items::Refs::CellRefs* mortarCell = _items->GetCell(*mortar);
    if (_tutorial->handMatchView && _tutorial->handMatchView->hand && ingredientCell && mortarCell)
        _tutorial->ShowMatchHandAnimation(*_tutorial->handMatchView->hand, CellCentre(*ingredientCell),
                                          CellCentre(*mortarCell));
    for (Items::Data::BoardItem* item : {ingredient, mortar}) {
        item->isOverCover = true;
        // Only the mortar is held in place; the ingredient has to stay draggable, or the step
        // could not be carried out.
        if (item->data->typeAndLevel.type == EnumItemType::Mortar)
            mortar->movingDisabled = true;
        // Tracked and not kept as a plain pointer, since the drop this step asks for can remove
        // the ingredient before the hint is taken down.
        TrackedItem tracked;
        tracked.Set(item, _items.Get());
        _overlayItems.push_back(tracked);
    }
    _items->ShowCellOnOverlay(ingredientCell);
    _overlayCells.push_back(ingredientCell);
}

void MortarTutorialLogic::HideTutorial() {
    const bool running = _tutorial->currentStepType == EnumTutorialStepType::DragItemToMortar;
    const bool dropped = _items->matchResult != _matchResult;
    // A running hint is out of date when the mortar or the ingredient is gone, or when the match
    // result differs from the previous update's, that is, after a drop. The step is then cancelled
    // and not completed, and a later update can queue the hint for the next missing ingredient.
    const bool stale = running && (!MortarExists() || !_ingredientOnField.Exists() || dropped);
    const bool completed =
        _tutorial->IsComplete(EnumTutorialStep::DragItemToMortar) && _views->IsActive(EnumView::MortarTutorial);
    if (!stale && !completed)
        return;
    if (running)
        _tutorial->CancelStep();
    _views->SetActive(EnumView::MortarTutorial, false);
    for (Items::Refs::CellRefs* cell : _overlayCells)
        _items->HideCellFromOverlay(cell);
    _overlayCells.clear();
    // Items that no longer exist are skipped; the others lose their flag, and the mortar can be
    // moved again.
    for (const TrackedItem& tracked : _overlayItems)
        if (Items::Data::BoardItem* item = tracked.Get()) {
            item->isOverCover = false;
            if (item->data->typeAndLevel.type == EnumItemType::Mortar && _tutorial->mortar)
                Items::RecordOf(_tutorial->mortar)->movingDisabled = false;
        }
    _overlayItems.clear();
    _views->SetActive(EnumView::MatchItemsOnFieldHint, false);
}

} // namespace Tutorial::Logic
