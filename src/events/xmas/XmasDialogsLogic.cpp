/*
 * Turns game events into requests to the dialogs service. OnAwake subscribes to the Christmas
 * facade, its tasks and the item boards; the handlers pick an id from the caretaker and pass it to
 * ShowDialog, or to ShowDialogOnce when the trigger can repeat. The service's completeDialogs list
 * is the memory between calls, and a reset removes the event's ids from it.
 */
#include "events/xmas/XmasDialogsLogic.h"


#include <algorithm>

namespace Xmas {

using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;

XmasDialogsLogic::XmasDialogsLogic() = default;
XmasDialogsLogic::~XmasDialogsLogic() = default;

void XmasDialogsLogic::OnAwake() {
    if (!_xmas)
        return;
    XmasFeature& xmas = *_xmas;
    // The handlers below keep a reference to this caretaker, not a copy, so it must stay in place
    // inside the facade while they are connected.
    const XmasCaretaker& c = xmas.caretaker;
    // A reset event starts its story again: its dialogs are no longer done.
    _connections.push_back(xmas.OnResetXmasEvent.Subscribe([this] {
        if (!_dialogs || !_xmas)
            return;
        for (const std::string& id : _xmas->caretaker.GetXmasDialogsId())
            if (!id.empty())
                std::erase(_dialogs->completeDialogs, id);
    }));
    _connections.push_back(xmas.OnStateChanged().Subscribe([this, &c](EnumEventState state) {
        // The opening dialog skips the completed check, so each change to InProgress requests it.
        if (state == EnumEventState::InProgress)
            ShowDialog(c.dialog01);
    }));
    if (_items) {
        _connections.push_back(_items->OnFieldChanged.Subscribe([this, &c](EnumField, EnumField current) {
            if (current == EnumField::Xmas)
                ShowDialogOnce(c.dialog02);
        }));
        _connections.push_back(_items->OnAfterItemSpawned.Subscribe([this, &c](const Items::Data::BoardItem& item) {
            if (item.data && item.data->typeAndLevel.type == EnumItemType::XSledge)
                ShowDialogOnce(c.dialog14);
        }));
    }
    XmasTasksCaretaker& tasks = xmas.tasksCaretaker;
    _connections.push_back(tasks.OnTaskCompleted.Subscribe(
        [this](const XmasTasksCaretaker::TaskPtr& task, const auto*) { OnQuestComplete(*task); }));
    _connections.push_back(tasks.OnTasksPackComplete.Subscribe([this, &c](const XmasTasksCaretaker::PackPtr& pack) {
        if (pack->id == c.TasksPackBridge)
            ShowDialogOnce(c.dialog10);
    }));
    _connections.push_back(tasks.OnTasksPackActivated.Subscribe([this, &c](const XmasTasksCaretaker::PackPtr& pack) {
        if (pack->id == c.TasksPackCatapult)
            ShowDialogOnce(c.dialog15);
        else if (pack->id == c.TasksPackFinal)
            ShowDialogOnce(c.dialog20);
    }));
    _connections.push_back(xmas.OnAllRewardsCompleted.Subscribe([this, &c] { ShowDialogOnce(c.dialog21); }));
    _connections.push_back(
        xmas.OnRewardCompleted().Subscribe([this, &c](const GameEvents::Data::EventRewardPtr& reward) {
            if (!reward)
                return;
            // The match is on type and level together: a level 1 Sledge among the rewards counts,
            // a Sledge of another level does not.
            const auto items = reward->Rewards();
            if (std::find(items.begin(), items.end(), Items::Data::ItemTypeAndLevel(EnumItemType::Sledge, 1)) !=
                items.end())
                ShowDialogOnce(c.dialog13);
        }));
}

void XmasDialogsLogic::OnDestroyed() {
    _connections.clear();
}

void XmasDialogsLogic::ShowDialog(const std::string& id) {
    if (_dialogs && !id.empty())
        _dialogs->ShowDialog(id, false);
}

void XmasDialogsLogic::ShowDialogOnce(const std::string& id) {
    if (!_dialogs || id.empty())
        return;
    const std::vector<std::string>& done = _dialogs->completeDialogs;
    if (std::find(done.begin(), done.end(), id) == done.end())
        _dialogs->ShowDialog(id, false);
}

void XmasDialogsLogic::OnQuestComplete(const Data::XmasTaskData& task) {
    if (!_xmas)
        return;
    const XmasCaretaker& c = _xmas->caretaker;
    const XmasTasksCaretaker& tasks = _xmas->tasksCaretaker;
    // The thresholds below count completed tasks whatever their ids. Because they use "at least"
    // with ShowDialogOnce, a count that jumps past a threshold still gets its dialog: at 20,
    // dialogs 06, 08 and 11 are requested in that order, less those already done.
    const size_t n = tasks.CompleteTasksIds().size();
    if (task.id == c.task01)
        ShowDialog(c.dialog03);
    if (n >= 7)
        ShowDialogOnce(c.dialog06);
    if (task.id == c.taskSnowman1 || task.id == c.taskSnowman2)
        ShowDialogOnce(c.dialog07);
    if (n >= 17)
        ShowDialogOnce(c.dialog08);
    // Needs both snowman tasks recorded as complete, in either order. With the default ids,
    // finishing 18 and then 19 requests dialog07 on the first, and dialog04 once both are
    // recorded.
    if (tasks.IsTaskComplete(c.taskSnowman1) && tasks.IsTaskComplete(c.taskSnowman2))
        ShowDialogOnce(c.dialog04);
    if (n >= 20)
        ShowDialogOnce(c.dialog11);
    if (n >= 26)
        ShowDialogOnce(c.dialog12);
    if (task.id == c.taskCatapult1)
        ShowDialogOnce(c.dialog16);
    if (task.id == c.taskCatapult2)
        ShowDialogOnce(c.dialog17);
    if (task.id == c.taskCatapult3)
        ShowDialogOnce(c.dialog18);
    // Chosen by the type of item the task asks for, not by its id.
    if (task.item.type == EnumItemType::XXXmas)
        ShowDialogOnce(c.dialog19);
}

} // namespace Xmas
