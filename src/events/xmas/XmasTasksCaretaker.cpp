/*
 * Keeps four lists, active tasks and packs as shared pointers and done ones as ids, and moves
 * entries between them. AddTask finds a task in the config, lists it and opens its pack;
 * CompleteTask takes it off, raises its event, pays, and then checks whether the pack is finished.
 * Each list is changed before the matching event is raised, so listeners that call back in see the
 * new state. Initialize and ResetTasks change the lists silently.
 */
#include "events/xmas/XmasTasksCaretaker.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Xmas {

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

bool XmasTasksCaretaker::IsTaskActive(const std::string& taskId) const {
    return std::any_of(_activeTasks.begin(), _activeTasks.end(), [&](const TaskPtr& t) { return t->id == taskId; });
}

bool XmasTasksCaretaker::IsTaskComplete(const std::string& taskId) const {
    return Holds(_completeTasksIds, taskId);
}

bool XmasTasksCaretaker::IsTasksPackActive(const std::string& packId) const {
    return std::any_of(_activeTasksPacks.begin(), _activeTasksPacks.end(),
                       [&](const PackPtr& p) { return p->id == packId; });
}

bool XmasTasksCaretaker::IsTasksPackComplete(const std::string& packId) const {
    return Holds(_completeTasksPacks, packId);
}

XmasTasksCaretaker::PackPtr XmasTasksCaretaker::FindPack(const std::string& packId) const {
    if (!_config)
        return nullptr;
    for (const auto& pack : _config->packs)
        if (pack && pack->id == packId)
            return pack;
    return nullptr;
}

void XmasTasksCaretaker::AddTask(const std::string& taskId) {
    if (!_config)
        return;
    for (const auto& pack : _config->packs) {
        if (!pack)
            continue;
        for (const TaskPtr& task : pack->tasks) {
            if (!task || task->id != taskId)
                continue;
            // The task is listed before its pack opens: a listener that tops up the pack during
            // activation then finds the task active instead of adding it a second time.
            _activeTasks.push_back(task);
            ActivateTasksPack(PackPtr(pack));
            // A copy: a listener may change the lists.
            const TaskPtr added = task;
            OnTaskAdded.Invoke(added);
            return;
        }
    }
}

void XmasTasksCaretaker::ActivateTasksPack(const std::string& packId) {
    if (PackPtr pack = FindPack(packId))
        ActivateTasksPack(pack);
}

void XmasTasksCaretaker::ActivateTasksPack(const PackPtr& pack) {
    if (!pack || IsTasksPackActive(pack->id))
        return;
    _activeTasksPacks.push_back(pack);
    const PackPtr activated = pack;
    OnTasksPackActivated.Invoke(activated);
}

void XmasTasksCaretaker::CompleteTask(const TaskPtr& task, const Sources* sources) {
    // The match is by pointer, so another object with the same id is not accepted.
    const auto found = std::find(_activeTasks.begin(), _activeTasks.end(), task);
    if (!task || found == _activeTasks.end()) {
        platform::Log::Error("There is no active task with id " + (task ? task->id : std::string()));
        return;
    }
    // The task itself stays alive through the listeners even once it has left the list.
    const TaskPtr completed = task;
    _activeTasks.erase(found);
    _completeTasksIds.push_back(completed->id);
    // Listeners run before the pay and before the pack check. The final pack relies on this: a
    // listener that refills it clears its done ids first, so CheckIfPackComplete does not find it
    // finished.
    OnTaskCompleted.Invoke(completed, sources);
    rewardsCaretaker.TryGetReward(completed.get(), sources);
    CheckIfPackComplete(completed->packId);
}

void XmasTasksCaretaker::CompleteTask(const std::string& taskId, const Sources* sources) {
    for (const TaskPtr& task : _activeTasks)
        if (task->id == taskId) {
            // The call erases from the list being walked, so it gets its own pointer and the loop
            // ends right after it.
            CompleteTask(TaskPtr(task), sources);
            return;
        }
    platform::Log::Error("There is no active task with id " + taskId);
}

void XmasTasksCaretaker::CheckIfPackComplete(const std::string& packId) {
    if (IsTasksPackComplete(packId))
        return;
    const PackPtr pack = FindPack(packId);
    if (!pack)
        return;
    // Null entries are passed over, and a pack without tasks counts as finished. Of three tasks
    // with two done, the third stops the check.
    for (const TaskPtr& task : pack->tasks)
        if (task && !IsTaskComplete(task->id))
            return;
    CompleteTasksPack(packId);
}

// Closes a pack whether or not its tasks are done. Those still on offer stay in _activeTasks and
// can be completed later; CheckIfPackComplete then finds the pack complete and its event is not
// raised again.
void XmasTasksCaretaker::CompleteTasksPack(const std::string& packId) {
    if (IsTasksPackComplete(packId))
        return;
    PackPtr pack;
    const auto active = std::find_if(_activeTasksPacks.begin(), _activeTasksPacks.end(),
                                     [&](const PackPtr& p) { return p->id == packId; });
    if (active != _activeTasksPacks.end()) {
        pack = *active;
        _activeTasksPacks.erase(active);
    } else {
        // Neither active nor complete: the listeners still learn which pack it was.
        pack = FindPack(packId);
    }
    if (!pack)
        return;
    _completeTasksPacks.push_back(packId);
    OnTasksPackComplete.Invoke(pack);
}

void XmasTasksCaretaker::ClearCompleteTasksFromPack(const std::string& packId) {
    const PackPtr pack = FindPack(packId);
    if (!pack)
        return;
    // Only the done ids go; the pack's own state stays and no event is raised. std::erase removes
    // every copy of an id, as a task completed more than once leaves several.
    for (const TaskPtr& task : pack->tasks)
        if (task)
            std::erase(_completeTasksIds, task->id);
}

bool XmasTasksCaretaker::CompleteFirstActiveTask() {
    if (_activeTasks.empty())
        return false;
    CompleteTask(TaskPtr(_activeTasks.front()), nullptr);
    return true;
}

void XmasTasksCaretaker::Initialize(std::vector<TaskPtr> activeTasks, std::vector<std::string> completeTasksIds,
                                    const std::vector<std::string>& activeTasksPacks,
                                    std::vector<std::string> completeTasksPacks) {
    // Entries are appended to what is already there, so a second load needs ResetTasks first.
    for (TaskPtr& task : activeTasks)
        if (task)
            _activeTasks.push_back(std::move(task));
    for (std::string& id : completeTasksIds)
        _completeTasksIds.push_back(std::move(id));
    // Pack ids the config does not know are dropped, and an id saved twice gives one entry.
    if (_config)
        for (const auto& pack : _config->packs)
            if (pack && Holds(activeTasksPacks, pack->id) && !IsTasksPackActive(pack->id))
                _activeTasksPacks.push_back(pack);
    for (std::string& id : completeTasksPacks)
        _completeTasksPacks.push_back(std::move(id));
}

void XmasTasksCaretaker::ResetTasks() {
    _activeTasks.clear();
    _completeTasksIds.clear();
    _activeTasksPacks.clear();
    _completeTasksPacks.clear();
}

void XmasTasksCaretaker::Dispose() {
    // The caretaker lives in the facade and goes with the scene, and its subscribers with it: only the
    // lists need emptying.
    ResetTasks();
}

} // namespace Xmas
