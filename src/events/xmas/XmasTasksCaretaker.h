// Which Christmas tasks and packs are on offer or done, and completing a task with its pay. The authored
// table (XmasTasksConfig) stays as it was read; this object holds the run-time lists and the four events.
// What comes next is the generation chain's business (XmasTasksGenerationLogic): activation tests only the
// active packs, and AddTask tests neither list.
//
// Events run synchronously inside the call that caused them and may nest: adding a task can activate a pack,
// whose listeners complete another pack and add more tasks, all before the first OnTaskAdded is raised.
// framework::Event keeps subscription order and tolerates subscribing or leaving during a raise. Main thread.
#pragma once

#include "events/xmas/XmasTaskData.h"

#include "framework/Event.h"
#include "meta/tasks/TasksRewardsCaretaker.h"
#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace Xmas {

class XmasTasksCaretaker {
public:
    using TaskPtr = Data::XmasTaskPtr;
    using PackPtr = Data::XmasPackPtr;
    using Sources = std::vector<platform::Rect>;

    XmasTasksCaretaker() = default;
    XmasTasksCaretaker(const XmasTasksCaretaker&) = delete;
    XmasTasksCaretaker& operator=(const XmasTasksCaretaker&) = delete;

    // The authored table; it must outlive this object.
    void SetConfig(const Data::XmasTasksConfig* config) { _config = config; }
    const Data::XmasTasksConfig* Config() const { return _config; }
    // Pays through the owner's payers (XmasFeature hands over its own); none until then: nothing is paid.
    Tasks::TasksRewardsCaretaker rewardsCaretaker = Tasks::TasksRewardsCaretaker::Default(nullptr);

    framework::Event<const TaskPtr&> OnTaskAdded;
    framework::Event<const TaskPtr&, const Sources*> OnTaskCompleted;
    framework::Event<const PackPtr&> OnTasksPackActivated;
    framework::Event<const PackPtr&> OnTasksPackComplete;

    const std::vector<TaskPtr>& ActiveTasks() const { return _activeTasks; }
    const std::vector<std::string>& CompleteTasksIds() const { return _completeTasksIds; }
    const std::vector<PackPtr>& ActiveTasksPacks() const { return _activeTasksPacks; }
    const std::vector<std::string>& CompleteTasksPacks() const { return _completeTasksPacks; }

    bool IsTaskActive(const std::string& taskId) const;
    bool IsTaskComplete(const std::string& taskId) const;
    bool IsTaskActiveOrComplete(const std::string& taskId) const {
        return IsTaskActive(taskId) || IsTaskComplete(taskId);
    }
    bool IsTasksPackActive(const std::string& packId) const;
    bool IsTasksPackComplete(const std::string& packId) const;
    bool IsTasksPackActiveOrComplete(const std::string& packId) const {
        return IsTasksPackActive(packId) || IsTasksPackComplete(packId);
    }

    // Offers the first authored task of that id (again, if it is active already) and activates its pack.
    void AddTask(const std::string& taskId);
    void ActivateTasksPack(const std::string& packId);
    void ActivateTasksPack(const PackPtr& pack);
    // Completes that very task object and pays it; a task that is not active is logged and nothing changes.
    void CompleteTask(const TaskPtr& task, const Sources* sources);
    void CompleteTask(const std::string& taskId, const Sources* sources);
    void CompleteTasksPack(const std::string& packId);
    void CheckIfPackComplete(const std::string& packId);
    // Lets the pack's done tasks be offered again (the endless final pack).
    void ClearCompleteTasksFromPack(const std::string& packId);
    // The developer command: completes the first active task without sources. False when there is none.
    bool CompleteFirstActiveTask();

    // Fills the lists from a save; active packs are taken in the config's order. Raises nothing.
    void Initialize(std::vector<TaskPtr> activeTasks, std::vector<std::string> completeTasksIds,
                    const std::vector<std::string>& activeTasksPacks, std::vector<std::string> completeTasksPacks);
    // Empties the four lists; subscriptions stay.
    void ResetTasks();
    // Empties the lists when the facade goes (its subscribers go with the scene).
    void Dispose();

    // The config pack of that id (shared with the table), or none.
    PackPtr FindPack(const std::string& packId) const;

private:
    const Data::XmasTasksConfig* _config = nullptr;
    std::vector<TaskPtr> _activeTasks;
    std::vector<std::string> _completeTasksIds;
    std::vector<PackPtr> _activeTasksPacks;
    std::vector<std::string> _completeTasksPacks;
};

} // namespace Xmas
