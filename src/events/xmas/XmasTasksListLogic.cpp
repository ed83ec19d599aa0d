/*
 * Shows the active Christmas tasks as cards and hands in field items for them. While the event is
 * active, OnUpdate calls Draw, which compares stars, tasks and readiness with what was last drawn
 * and touches the view only on a difference. FindItemFor decides both whether a card's button is
 * enabled and which item a click spends. A click goes through _drawnTasks, the tasks in card
 * order, to TryCompleteTask, which destroys the item and has the caretaker complete the task.
 */
#include "events/xmas/XmasTasksListLogic.h"

#include "events/xmas/XmasTaskCards.h"

#include "items/refs/ItemRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Xmas {

using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;

XmasTasksListLogic::XmasTasksListLogic() = default;
XmasTasksListLogic::~XmasTasksListLogic() = default;

void XmasTasksListLogic::OnAwake() {
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    if (!refs)
        return;
    for (size_t i = 0; i < refs->taskRows.size(); ++i) {
        Refs::XmasTaskRowRefs* row = refs->taskRows[i].Get();
        platform::ui::Button* button = row ? row->completeBtn.Get() : nullptr;
        // One entry per row, -1 where there is no button, so that indexes match the rows when
        // OnDestroyed removes the listeners. The handler captures the row's index, not a task,
        // because the cards change; on a row without a task it does nothing.
        _completeListeners.push_back(button ? button->onClick.AddListener([this, i] {
            if (i < _drawnTasks.size())
                TryCompleteTask(XmasTasksCaretaker::TaskPtr(_drawnTasks[i]));
        })
                                            : -1);
    }
    if (platform::ui::Button* toggle = refs->openTasksBtn.Get())
        _toggleListener = toggle->onClick.AddListener([refs] {
            if (platform::GameObject* panel = refs->tasksPanel.Get())
                panel->SetActive(!panel->ActiveSelf());
        });
}

void XmasTasksListLogic::OnDestroyed() {
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    if (!refs)
        return;
    // OnAwake may have ended before any listener was added, so both sizes bound the loop.
    for (size_t i = 0; i < refs->taskRows.size() && i < _completeListeners.size(); ++i)
        if (Refs::XmasTaskRowRefs* row = refs->taskRows[i].Get())
            if (platform::ui::Button* button = row->completeBtn.Get(); button && _completeListeners[i] >= 0)
                button->onClick.RemoveListener(_completeListeners[i]);
    if (platform::ui::Button* toggle = refs->openTasksBtn.Get(); toggle && _toggleListener >= 0)
        toggle->onClick.RemoveListener(_toggleListener);
}

Items::Refs::ItemRefs* XmasTasksListLogic::FindItemFor(const Data::XmasTaskData& task) const {
    if (!_items)
        return nullptr;
    const Items::Logic::ItemsFeature::ItemViews* views =
        _items->GetItems(EnumField::Xmas, task.item, EnumItemAccessState::Opened);
    if (!views)
        return nullptr;
    // Of the matching items, the one whose loss costs least: one holding no ingredients, else the one holding
    // fewest (the longest cooling one among them).
    std::vector<Items::Refs::ItemRefs*> candidates;
    std::vector<TaskCards::HandInCandidate> keys;
    // Items marked needToDestroy or isReturning are left out, so one already due to be destroyed
    // cannot serve another task. The two lists are filled together, so an index chosen from keys
    // is valid in candidates.
    for (Items::Refs::ItemRefs* view : *views)
        if (view && view->data && !view->needToDestroy && !view->isReturning) {
            candidates.push_back(view);
            keys.push_back({view->data->innerItemsForRecipe.size(), view->data->cooldownTimeLeftInMinutes});
        }
    const std::optional<size_t> chosen = TaskCards::PriorityItemToHandIn(keys);
    return chosen ? candidates[*chosen] : nullptr;
}

bool XmasTasksListLogic::TryCompleteTask(const XmasTasksCaretaker::TaskPtr& task) {
    // The card may be older than the caretaker's lists. Without the active test an item would be
    // destroyed for a task that CompleteTask then only logs.
    if (!task || !_xmas || !_items || !_xmas->tasksCaretaker.IsTaskActive(task->id))
        return false;
    Items::Refs::ItemRefs* item = FindItemFor(*task);
    // Nothing is paid for an item that is not there.
    if (!item)
        return false;
    _items->DestroyItem(item, 0.0f);
    _xmas->tasksCaretaker.CompleteTask(task, nullptr);
    return true;
}

void XmasTasksListLogic::OnUpdate() {
    if (_xmas && _xmas->IsActive())
        Draw();
}

void XmasTasksListLogic::Draw() {
    Refs::XmasViewRefs* refs = _xmas->view.Get();
    if (!refs)
        return;
    // A steady frame allocates nothing: the texts are made only when a value changed, the lists reuse their room.
    const GameEvents::Data::EventRewardPtr& next = _xmas->NextReward();
    const int32_t starsVisible = _xmas->StarsVisible();
    // -1 stands for no further reward, so reaching the last one also counts as a change. With 12
    // stars and a reward at 20 the text is "12/20"; without a reward it is "12".
    const int32_t starsRequired = next ? next->starsRequired : -1;
    if (starsVisible != _drawnStarsVisible || starsRequired != _drawnStarsRequired) {
        _drawnStarsVisible = starsVisible;
        _drawnStarsRequired = starsRequired;
        if (platform::ui::Text* text = refs->starsText.Get())
            text->text = next ? fmt::format("{0}/{1}", starsVisible, starsRequired) : fmt::format("{0}", starsVisible);
    }
    const std::vector<XmasTasksCaretaker::TaskPtr>& active = _xmas->tasksCaretaker.ActiveTasks();
    _readyBuffer.clear();
    // One flag per active task, in the same order. The pointers need no null test, as AddTask and
    // Initialize both leave null tasks out.
    for (const XmasTasksCaretaker::TaskPtr& task : active)
        _readyBuffer.push_back(FindItemFor(*task) != nullptr);
    // Compares pointers and order. The size test comes first, since std::equal would read past the
    // end of a shorter active list.
    const bool sameTasks =
        _activeDrawn.size() == active.size() && std::equal(_activeDrawn.begin(), _activeDrawn.end(), active.begin());
    if (sameTasks && _readyBuffer == _drawnReady)
        return;
    _activeDrawn = active;
    _drawnReady = _readyBuffer;
    DrawFieldMarkers(active);
    // The cards' order: story tasks, then room tasks that can be handed in, then the other room tasks.
    std::vector<TaskCards::CardKey> keys;
    for (size_t i = 0; i < active.size(); ++i)
        keys.push_back({!active[i]->IsRoomTask(), _readyBuffer[i]});
    // These are indexes into active. For a room task that is not ready, a story task and a ready
    // room task the order is 1, 2, 0; with only two rows the first of them gets no card.
    const std::vector<size_t> order = TaskCards::Order(keys);
    const size_t count = std::min(order.size(), refs->taskRows.size());
    std::vector<XmasTasksCaretaker::TaskPtr> shown;
    std::vector<bool> ready;
    for (size_t i = 0; i < count; ++i) {
        shown.push_back(active[order[i]]);
        ready.push_back(_readyBuffer[order[i]]);
    }
    // The click handlers look tasks up here by row index, so this list must keep the order of the
    // rows.
    _drawnTasks = shown;
    for (size_t i = 0; i < refs->taskRows.size(); ++i) {
        Refs::XmasTaskRowRefs* row = refs->taskRows[i].Get();
        // A missing row is skipped without moving later tasks up, which would part the cards from
        // their handlers.
        if (!row)
            continue;
        platform::GameObject* object = row->row.Get();
        if (i >= shown.size()) {
            if (object)
                object->SetActive(false);
            continue;
        }
        if (object)
            object->SetActive(true);
        const Data::XmasTaskData& task = *shown[i];
        if (platform::ui::Text* title = row->title.Get())
            title->text = _items ? _items->GetItemName(task.item, false) : task.item.ToString();
        if (platform::ui::Text* reward = row->reward.Get())
            reward->text = fmt::format("+{0} stars  +{1} XP", task.xPoints, task.xp);
        if (platform::GameObject* picture = row->itemPicture.Get())
            if (auto* image = picture->GetComponent<platform::ui::Image>())
                image->sprite = _items ? _items->GetItemSprite(task.item, false) : std::string();
        if (platform::ui::Button* button = row->completeBtn.Get())
            button->SetInteractable(ready[i]);
    }
}

void XmasTasksListLogic::DrawFieldMarkers(const std::vector<XmasTasksCaretaker::TaskPtr>& active) {
    bool any = false;
    if (_items)
        for (Items::Refs::ItemRefs* item : _items->GetItems(EnumField::Xmas, EnumItemAccessState::Opened)) {
            if (!item || !item->data)
                continue;
            // Both type and level must match an active task. The marker is switched off as well as
            // on, so items that are no longer asked for lose theirs.
            const bool asked = std::any_of(active.begin(), active.end(), [&](const XmasTasksCaretaker::TaskPtr& task) {
                return task && task->item == item->data->typeAndLevel;
            });
            if (platform::GameObject* marker = item->readyGreenObj.Get())
                marker->SetActive(asked);
            // Counts even an item that has no marker object. Without the items feature it stays
            // false and the notifier is switched off.
            any = any || asked;
        }
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    if (platform::GameObject* notifier = refs ? refs->taskCanBeCompletedNotifier.Get() : nullptr)
        notifier->SetActive(any);
}

} // namespace Xmas
