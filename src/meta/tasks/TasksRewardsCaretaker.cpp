/*
 * Default builds the listener list, Validate works out once per concrete task type which parts the
 * listeners serve, and TryGetReward pays in list order. The cache is keyed by the task's type
 * alone, so the listeners must be in place before the first call: changing them later does not
 * alter an entry already made.
 */
#include "meta/tasks/TasksRewardsCaretaker.h"

#include "platform/core/Log.h"

#include <exception>

namespace Tasks {

TasksRewardsCaretaker TasksRewardsCaretaker::Default(const IRewardPayers* payers) {
    TasksRewardsCaretaker caretaker;
    caretaker.listeners = {std::make_shared<XpRewardListener>(payers), std::make_shared<PointsRewardListener>(payers),
                           std::make_shared<CurrencyRewardListener>(payers),
                           std::make_shared<ItemRewardableRewardListener>(payers)};
    return caretaker;
}

const std::set<std::type_index>& TasksRewardsCaretaker::Validate(const ITaskData& task) {
    // ITaskData is polymorphic, so typeid on the reference gives the concrete task class and not
    // the interface.
    const std::type_index type = typeid(task);
    auto found = _typesCache.find(type);
    if (found != _typesCache.end())
        return found->second;
    // This creates the entry at once, so a type with no served part is remembered too, as an empty
    // set.
    std::set<std::type_index>& served = _typesCache[type];
    // A listener's part is among the task type's when the task has it; asking pays nothing.
    for (const auto& listener : listeners)
        if (listener && listener->Serves(task))
            served.insert(listener->Type());
    return served;
}

void TasksRewardsCaretaker::TryGetReward(const ITaskData* task, const std::vector<platform::Rect>* sources) {
    if (!task) {
        platform::Log::Error("parameter task can't be null!");
        return;
    }
    // The set is copied here and the list in the loop below, so a payment that leads to changes in
    // either cannot upset the walk.
    const std::set<std::type_index> served = Validate(*task);
    size_t index = 0;
    for (const auto& listener : std::vector(listeners)) {
        if (!listener || !served.count(listener->Type()))
            continue;
        // Stays empty when there are no rectangles or they have run out; the reward is still paid,
        // only without a starting place.
        Source source;
        if (sources && index < sources->size())
            source = (*sources)[index];
        try {
            // A listener that declines or throws uses up no rectangle: if the first one does so,
            // the second still gets sources[0].
            if (listener->TryGetReward(*task, source))
                ++index;
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("A task reward could not be paid and is skipped: ") + e.what());
        }
    }
}

} // namespace Tasks
