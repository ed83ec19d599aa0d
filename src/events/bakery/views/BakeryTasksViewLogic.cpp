/*
 * Compares the bakery's orders, its items and developer mode with copies kept from the previous
 * update, and redraws the cards and the tick only when one of them differs. Drawing stores each
 * card's order in its taskData. The click listeners are bound once to a card's index and read
 * taskData at the time of the tap, so they act on whatever order the card shows then.
 * IsTaskCanBeComplete decides the sorting, the hand-in buttons and the tick, which keeps the three
 * in agreement.
 */
#include "events/bakery/views/BakeryTasksViewLogic.h"

#include "events/bakery/views/BakeryViewRefs.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Bakery::Views {

using Data::EnumBakeryState;

// Listeners are added only here, so the window and its cards must already be in place when this
// runs.
void BakeryTasksViewLogic::OnAwake() {
    if (!_bakery || !_bakery->tasksView)
        return;
    const auto& cards = _bakery->tasksView->tasks;
    for (size_t i = 0; i < cards.size(); ++i) {
        Refs::BakeryTaskCardRefs* card = cards[i].Get();
        if (!card)
            continue;
        // Keeps the button together with the id that AddListener returned, because OnDestroyed
        // needs both to remove the listener.
        auto listen = [this](const platform::Ref<platform::ui::Button>& button, auto action) {
            if (button)
                _listeners.emplace_back(button, button->onClick.AddListener(action));
        };
        // The index is captured rather than the order, since a redraw can give the same card
        // another order.
        listen(card->infoBtn, [this, i] { InfoBtnClicked(i); });
        listen(card->completeBtn, [this, i] { CompleteBtnClicked(i, false); });
        listen(card->completeDebugBtn, [this, i] { CompleteBtnClicked(i, true); });
    }
}

void BakeryTasksViewLogic::OnDestroyed() {
    for (auto& [button, id] : _listeners)
        if (button)
            button->onClick.RemoveListener(id);
    _listeners.clear();
}

// The index dates from OnAwake and is used unchecked, so the list of cards must not shrink
// afterwards. A card without an order ignores the tap.
void BakeryTasksViewLogic::CompleteBtnClicked(size_t index, bool byDeveloper) {
    const Refs::BakeryTaskCardRefs* card = _bakery->tasksView->tasks[index].Get();
    if (!card || !card->taskData)
        return;
    // The developer button only while developer mode is on.
    if (byDeveloper && !framework::DevFeature::IsOn(_dev.Get()))
        return;
    _bakery->CompleteTask(card->taskData, byDeveloper);
    if (_bakery->tasksView->view)
        _bakery->tasksView->view->isActive = false;
}

void BakeryTasksViewLogic::InfoBtnClicked(size_t index) {
    const Refs::BakeryTaskCardRefs* card = _bakery->tasksView->tasks[index].Get();
    if (!card || !card->taskData || !_itemInfo)
        return;
    _itemInfo->ShowItemInfo(card->taskData->task, ItemInfo::Data::EnumSource::BakeryTasks,
                            ItemInfo::Data::EnumItemInfoPage::None, nullptr);
}

bool BakeryTasksViewLogic::IsTaskCanBeComplete(const Data::MenuTaskData& task) const {
    using Items::Data::EnumItemAccessState;
    if (!_items)
        return false;
    // One matching record is enough, and records are not reserved for an order: with a single
    // opened item, two orders asking for it both count as fillable.
    return !_items->GetRecords(Items::Data::EnumField::Bakery, task.task, EnumItemAccessState::Opened).empty();
}

BakeryFeature::Tasks BakeryTasksViewLogic::SortedOpenTasks() const {
    BakeryFeature::Tasks open = _bakery->TasksInProgress();
    // Works on a local list and keeps the order inside both groups: if B and D of A, B, C, D can
    // be filled, the result is B, D, A, C.
    std::stable_partition(open.begin(), open.end(),
                          [this](const BakeryFeature::TaskPtr& task) { return IsTaskCanBeComplete(*task); });
    return open;
}

void BakeryTasksViewLogic::OnUpdate() {
    if (!_bakery || !_bakery->tasksView)
        return;
    BakeryFeature& bakery = *_bakery;
    // Runs on every update, outside the change check below, because switching the board's field
    // changes none of the values compared there.
    if (Refs::OpenBakeryTasksBtnRefs* open = bakery.openBakeryTasksBtn.Get())
        if (open->raycaster && _items)
            open->raycaster->SetActive(_items->field == Items::Data::EnumField::Bakery);
    DrawTimeLeft();
    const bool devShown = framework::DevFeature::IsOn(_dev.Get());
    // The first update draws regardless: with no orders the fresh copies could equal the bakery's
    // lists, and the unused cards would not be hidden.
    if (_firstUpdate || bakery.tasks != _tasks || bakery.items != _bakeryItems || devShown != _devShown) {
        DrawTasks();
        DrawGreenCheckMarkOnOpenTasksBtn();
    }
    if (bakery.tasksView->starsText) {
        const auto& next = bakery.NextReward();
        // With 7 stars and a next reward at 10 the text is "7 / 10"; when no reward is left it is
        // just "7".
        bakery.tasksView->starsText->text =
            next ? std::to_string(bakery.StarsVisible()) + " / " + std::to_string(next->starsRequired)
                 : std::to_string(bakery.StarsVisible());
    }
    // The copies are taken last, because DrawTimeLeft and the check above need the previous
    // update's values.
    _firstUpdate = false;
    _devShown = devShown;
    _tasks = bakery.tasks;
    _bakeryItems = bakery.items;
    _isTasksViewActive = bakery.tasksView->view && bakery.tasksView->view->isActive;
    _state = bakery.state;
}

void BakeryTasksViewLogic::DrawTimeLeft() {
    Refs::BakeryTasksViewRefs& view = *_bakery->tasksView;
    const EnumBakeryState state = _bakery->state;
    // The two texts swap only when the state changes, while the time below is set on every update
    // in progress.
    if (_firstUpdate || state != _state) {
        const bool finished = state == EnumBakeryState::Finished;
        if (view.timeText)
            view.timeText->GetGameObject().SetActive(!finished);
        if (view.finishedText)
            view.finishedText->GetGameObject().SetActive(finished);
    }
    if (state == EnumBakeryState::InProgress && view.timeText)
        view.timeText->SetTime(_bakery->EventTimeLeftInSeconds());
}

void BakeryTasksViewLogic::DrawTasks() {
    // Sorting comes before the cards are filled, so if there are more orders than cards, the ones
    // left out are taken from the end, where the unfillable orders are.
    const BakeryFeature::Tasks open = SortedOpenTasks();
    const bool debug = framework::DevFeature::IsOn(_dev.Get());
    const auto& cards = _bakery->tasksView->tasks;
    for (size_t i = 0; i < cards.size(); ++i) {
        Refs::BakeryTaskCardRefs* card = cards[i].Get();
        if (!card)
            continue;
        // With 5 cards and 3 orders, cards 3 and 4 are emptied and hidden. Clearing taskData also
        // makes their click handlers return early.
        if (i >= open.size()) {
            card->taskData = nullptr;
            card->GetGameObject().SetActive(false);
            continue;
        }
        const BakeryFeature::TaskPtr& task = open[i];
        card->taskData = task;
        card->GetGameObject().SetActive(true);
        const bool completable = IsTaskCanBeComplete(*task);
        if (card->characterImage && _quests)
            for (const auto& character : _quests->settings.characters)
                if (character.character == task->character) {
                    card->characterImage->sprite = character.sprite;
                    break;
                }
        if (card->itemImage && _items)
            card->itemImage->sprite = _items->GetItemSprite(task->task, false);
        if (card->starsText)
            card->starsText->text = std::to_string(task->stars);
        if (card->experienceText)
            card->experienceText->text = std::to_string(task->experience);
        if (card->coinsText)
            card->coinsText->text = std::to_string(task->coins);
        if (card->completeBtn)
            card->completeBtn->GetGameObject().SetActive(completable);
        // The developer button appears only where the normal one is hidden, so a card never offers
        // both.
        if (card->completeDebugBtn)
            card->completeDebugBtn->GetGameObject().SetActive(debug && !completable);
    }
}

void BakeryTasksViewLogic::DrawGreenCheckMarkOnOpenTasksBtn() {
    Refs::OpenBakeryTasksBtnRefs* open = _bakery->openBakeryTasksBtn.Get();
    if (!open || !open->greenCheckMark)
        return;
    const BakeryFeature::Tasks tasks = _bakery->TasksInProgress();
    // Looks at all orders in progress, including those that found no card. With no orders any_of
    // gives false and the tick is hidden.
    open->greenCheckMark->SetActive(std::any_of(
        tasks.begin(), tasks.end(), [this](const BakeryFeature::TaskPtr& t) { return IsTaskCanBeComplete(*t); }));
}

} // namespace Bakery::Views
