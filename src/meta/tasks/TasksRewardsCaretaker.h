// Pays every reward part of a completed task: each listener, in the authored order, that serves a part the
// task has is asked to pay it; the n-th reward actually paid gets the n-th screen rectangle. One reward that
// fails (a bad currency, an error in the paying feature) is logged and skipped, and the rest are still paid.
#pragma once

#include "meta/tasks/TaskRewardListeners.h"

#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

namespace Tasks {

class TasksRewardsCaretaker {
public:
    std::vector<std::shared_ptr<TaskRewardListener>> listeners;

    // The listeners of every kind in the order a task card shows its rewards: experience, points, currency,
    // item, each paying through `payers` (which must outlive them; none: nothing is paid). The card hands
    // over the rectangles of the rewards it shows in that order, so each reward paid flies from its own picture.
    static TasksRewardsCaretaker Default(const IRewardPayers* payers);

    void TryGetReward(const ITaskData* task, const std::vector<platform::Rect>* sources);
    // Remembers which listeners' parts a task type has.
    const std::set<std::type_index>& Validate(const ITaskData& task);

private:
    std::map<std::type_index, std::set<std::type_index>> _typesCache;
};

} // namespace Tasks
