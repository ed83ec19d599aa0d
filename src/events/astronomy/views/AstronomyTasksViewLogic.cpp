/*
 * Runs the tasks window: its two pages, the task cards, the marks on the board's pieces and the
 * event timer. Task, upgrade and item events do not draw directly; they raise _needToDraw, and
 * OnUpdate redraws once when the astronomy board is in play. Switching to the tasks page draws the
 * cards at once instead. Collection events take a separate path and refresh the notifier
 * immediately. A tap on a card's complete button goes through CompleteFromCard to the feature, and
 * success closes the window.
 */
#include "events/astronomy/views/AstronomyTasksViewLogic.h"

#include "items/refs/ItemRefs.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Astronomy::Views {

using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

void AstronomyTasksViewLogic::OnAwake() {
    if (_astronomy) {
        _connections.push_back(
            _astronomy->OnTaskStateSet.Subscribe([this](const AstronomyFeature::TaskPtr&) { _needToDraw = true; }));
        _connections.push_back(_astronomy->OnGeneratorsUpgraded.Subscribe(
            [this](const Data::AstronomyUpgradeData&) { _needToDraw = true; }));
    }
    if (_items) {
        // Spawns and removals on other boards are ignored; several on this one within a frame cost
        // a single redraw.
        const auto onBoard = [this](const Items::Data::BoardItem& item) {
            if (item.data && item.data->field == EnumField::Astronomy)
                _needToDraw = true;
        };
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe(onBoard));
        _connections.push_back(_items->OnItemDestroyed.Subscribe(onBoard));
    }
    if (_saveAndLoad)
        _connections.push_back(_saveAndLoad->OnAllDataLoaded.Subscribe([this](bool) { RefreshNotifier(); }));
    if (_collections) {
        _connections.push_back(
            _collections->OnCollectionComplete.Subscribe([this](const auto&) { RefreshNotifier(); }));
        _connections.push_back(_collections->OnFieldCollectionComplete.Subscribe([this](auto) { RefreshNotifier(); }));
        _connections.push_back(_collections->OnCollectionAdvance.Subscribe([this](const auto& key, int32_t) {
            if (key.field == EnumField::Astronomy)
                RefreshNotifier();
        }));
    }
    BindButtons();
}

void AstronomyTasksViewLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
}

void AstronomyTasksViewLogic::BindButtons() {
    if (!_astronomy)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    if (AstronomyViewRefs* screen = astronomy.view.Get()) {
        if (screen->openTasksBtn && screen->openTasksBtn->btn)
            screen->openTasksBtn->btn->onClick.AddListener([this] { ShowView(); });
        if (screen->room)
            for (const auto& sphere : screen->room->spheres)
                if (sphere && sphere->btn)
                    sphere->btn->onClick.AddListener([this] { ShowView(); });
    }
    AstronomyTasksViewRefs* window = astronomy.tasksView.Get();
    if (!window)
        return;
    if (window->tasksPage && window->tasksPage->collectionsBtn)
        window->tasksPage->collectionsBtn->onClick.AddListener([this] { ShowCollectionsPage(); });
    if (window->collectionsPage && window->collectionsPage->tasksBtn)
        window->collectionsPage->tasksBtn->onClick.AddListener([this] { ShowTasksPage(); });
    if (!window->tasksPage)
        return;
    for (const auto& card : window->tasksPage->tasks) {
        if (!card)
            continue;
        // The handlers run long after this loop, so they hold their own Ref to the card and test
        // it at the tap.
        platform::Ref<GameEvents::Views::EventTaskViewRefs> held = card;
        // Shared by the normal and the debug button, so a debug tap goes through the same
        // CompleteTask and can be refused like any other.
        const auto complete = [this, held] {
            if (held)
                CompleteFromCard(*held);
        };
        if (card->completeBtn)
            card->completeBtn->onClick.AddListener(complete);
        if (card->completeDebugBtn)
            card->completeDebugBtn->onClick.AddListener(complete);
        if (card->infoBtn)
            card->infoBtn->onClick.AddListener([this, held] {
                // The task is read at the tap, not when the button is bound, so the info is for
                // whatever task the card holds by then.
                if (held && held->astronomyTaskData && _info)
                    _info->ShowItemInfo(held->astronomyTaskData->task, ItemInfo::Data::EnumSource::AstronomyTasks,
                                        ItemInfo::Data::EnumItemInfoPage::None, nullptr);
            });
    }
}

bool AstronomyTasksViewLogic::HasOpenedItem(Items::Data::ItemTypeAndLevel item) const {
    if (!_items)
        return false;
    const Items::Logic::BoardRecords items =
        _items->GetRecords(EnumField::Astronomy, item, EnumItemAccessState::Opened);
    // A piece flagged needToDestroy may still be in the records but no longer counts, so it cannot
    // make its task look ready.
    return std::any_of(items.begin(), items.end(), [](const Items::Data::BoardItem& i) { return !i.needToDestroy; });
}

void AstronomyTasksViewLogic::ShowView() {
    if (!_astronomy || !_astronomy->tasksView)
        return;
    AstronomyTasksViewRefs& window = *_astronomy->tasksView;
    if (window.view)
        window.view->isActive = true;
    if (platform::GameObject* content = window.TaskRectTransform.Get())
        content->GetTransform().localPosition = {0, 0};
    const bool collectionReady =
        _collections && _collections->IsAnyCollectionReadyToCollectOnField(EnumField::Astronomy);
    // The collections page comes first only when a collection can be claimed and no task can be
    // handed in. With both ready, or neither, the tasks page wins.
    if (_astronomy->IsAnyTaskCanBeComplete() || !collectionReady)
        ShowTasksPage();
    else
        ShowCollectionsPage();
}

void AstronomyTasksViewLogic::ShowTasksPage() {
    AstronomyTasksViewRefs* window = _astronomy ? _astronomy->tasksView.Get() : nullptr;
    if (!window)
        return;
    if (window->tasksPage)
        window->tasksPage->GetGameObject().SetActive(true);
    if (window->collectionsPage)
        window->collectionsPage->GetGameObject().SetActive(false);
    // Drawn here directly: waiting for _needToDraw would leave old cards on the page when no event
    // has raised it.
    DrawTasks();
}

void AstronomyTasksViewLogic::ShowCollectionsPage() {
    AstronomyTasksViewRefs* window = _astronomy ? _astronomy->tasksView.Get() : nullptr;
    if (!window)
        return;
    if (window->tasksPage)
        window->tasksPage->GetGameObject().SetActive(false);
    if (window->collectionsPage) {
        window->collectionsPage->GetGameObject().SetActive(true);
        if (_collections && window->collectionsPage->rect)
            _collections->Show(*window->collectionsPage->rect, EnumField::Astronomy);
    }
}

void AstronomyTasksViewLogic::OnUpdate() {
    if (!_astronomy)
        return;
    // The flag stays up while another board is in play, so changes made meanwhile are drawn on the
    // first frame back on the astronomy board.
    if (_needToDraw && _items && _items->field == EnumField::Astronomy) {
        // Lowered before drawing, so a change raised by the drawing itself is kept for the next
        // frame.
        _needToDraw = false;
        DrawBoardMarks();
        DrawTasks();
    }
    DrawTimer();
}

// Expects _astronomy and _items to be set; OnUpdate, its caller, has tested both.
void AstronomyTasksViewLogic::DrawBoardMarks() {
    bool anyMarked = false;
    for (Items::Refs::ItemRefs* item : _items->GetItems(EnumField::Astronomy, EnumItemAccessState::Opened)) {
        if (!item || !item->record->data)
            continue;
        // Type and level must both match, so a level 4 piece gets no mark for a task that asks for
        // level 5. The mark is set either way, which also clears it once the task is gone.
        const bool wanted =
            std::any_of(_astronomy->tasksInProgress.begin(), _astronomy->tasksInProgress.end(),
                        [&](const auto& task) { return task && task->task == item->record->data->typeAndLevel; });
        if (platform::GameObject* mark = item->readyGreenObj.Get())
            mark->SetActive(wanted);
        anyMarked = anyMarked || wanted;
    }
    AstronomyViewRefs* screen = _astronomy->view.Get();
    // The button's tick means that at least one opened piece on the board is wanted by a task.
    if (screen && screen->openTasksBtn && screen->openTasksBtn->greenCheckMark)
        screen->openTasksBtn->greenCheckMark->SetActive(anyMarked);
}

std::vector<AstronomyFeature::TaskPtr> AstronomyTasksViewLogic::OrderedTasks() const {
    std::vector<AstronomyFeature::TaskPtr> ordered;
    if (!_astronomy)
        return ordered;
    for (const auto& task : _astronomy->tasksInProgress)
        if (task)
            ordered.push_back(task);
    // Ready tasks weigh 1000 and the others 0, and the stable sort keeps the feature's order among
    // equals: A, B, C with B and C ready become B, C, A. The sorted list holds copies of the
    // pointers, so tasksInProgress keeps its own order.
    std::stable_sort(ordered.begin(), ordered.end(), [this](const auto& a, const auto& b) {
        return (HasOpenedItem(a->task) ? 1000 : 0) > (HasOpenedItem(b->task) ? 1000 : 0);
    });
    return ordered;
}

void AstronomyTasksViewLogic::DrawTasks() {
    AstronomyTasksViewRefs* window = _astronomy ? _astronomy->tasksView.Get() : nullptr;
    if (!window || !window->tasksPage || !_items)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    const std::vector<AstronomyFeature::TaskPtr> ordered = OrderedTasks();
    const bool isDebug = framework::DevFeature::IsOn(_dev.Get());
    const auto& cards = window->tasksPage->tasks;
    // Stops at the shorter list: five tasks on four cards leave the fifth undrawn, and since ready
    // tasks were sorted to the front, they get their cards first.
    for (size_t i = 0; i < ordered.size() && i < cards.size(); ++i) {
        const Data::AstronomyTaskData& task = *ordered[i];
        std::string character;
        for (const auto& sprite : astronomy.tasksSettings.generatorsSprites)
            if (sprite.generator == task.generator.type) {
                character = sprite.sprite;
                break;
            }
        const int32_t level = astronomy.GetItemLevel(task.generator.type);
        // A level of 0 or less skips the lookup and hands the card an empty name.
        const std::string generator =
            level > 0 ? _items->GetItemSprite({task.generator.type, level}, false) : std::string();
        if (cards[i])
            cards[i]->Draw(task, HasOpenedItem(task.task), character, generator,
                           _items->GetItemSprite(task.task, false), isDebug);
    }
    // The list scrolls from three tasks on; one or two leave it fixed.
    if (window->tasksPage->scroll)
        window->tasksPage->scroll->vertical = ordered.size() > 2;
}

// Runs on each update whichever board is in play, and relies on OnUpdate having tested _astronomy.
void AstronomyTasksViewLogic::DrawTimer() {
    AstronomyTasksViewRefs* window = _astronomy->tasksView.Get();
    if (!window || !window->tasksPage)
        return;
    const EnumEventState state = _astronomy->eventState;
    // Completed shows the finished text, InProgress the countdown, and other states neither.
    if (platform::ui::Text* finished = window->tasksPage->finishedText.Get())
        finished->GetGameObject().SetActive(state == EnumEventState::Completed);
    if (Common::TimeText* time = window->tasksPage->timeText.Get()) {
        time->GetGameObject().SetActive(state == EnumEventState::InProgress);
        if (state == EnumEventState::InProgress)
            time->SetTime(_astronomy->EventTimeLeftInSeconds());
    }
    AstronomyViewRefs* screen = _astronomy->view.Get();
    // The button's time is held at 0 should the time left come out negative; outside InProgress it
    // is not written at all.
    if (screen && screen->openTasksBtn && screen->openTasksBtn->timer && state == EnumEventState::InProgress)
        screen->openTasksBtn->timer->SetTime(std::max(0.0f, _astronomy->EventTimeLeftInSeconds()));
}

void AstronomyTasksViewLogic::RefreshNotifier() {
    AstronomyViewRefs* screen = _astronomy ? _astronomy->view.Get() : nullptr;
    if (screen && screen->openTasksNotifier && _collections)
        screen->openTasksNotifier->SetActive(_collections->IsAnyCollectionReadyToCollectOnField(EnumField::Astronomy));
}

void AstronomyTasksViewLogic::CompleteFromCard(const GameEvents::Views::EventTaskViewRefs& card) {
    if (!_astronomy || !card.astronomyTaskData)
        return;
    AstronomyFeature& astronomy = *_astronomy;
    // The card may still show a task that has left the list, so the task is looked up again by its
    // contents; when it is not found, the tap does nothing.
    const auto found = std::find_if(astronomy.tasksInProgress.begin(), astronomy.tasksInProgress.end(),
                                    [&](const auto& task) { return task && *task == *card.astronomyTaskData; });
    if (found == astronomy.tasksInProgress.end())
        return;
    // A pointer copy of its own: CompleteTask may alter tasksInProgress, which could make the
    // iterator invalid while the task is still in use.
    const AstronomyFeature::TaskPtr task = *found;
    // A refused hand-in leaves the window open, so the player stays at the cards.
    if (!astronomy.CompleteTask(task))
        return;
    if (astronomy.tasksView && astronomy.tasksView->view)
        astronomy.tasksView->view->isActive = false;
}

} // namespace Astronomy::Views
