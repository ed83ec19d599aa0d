// The three questions about the current alchemy tasks that AlchemyInternalFeature forwards; the tasks data
// logic answers them once the save has loaded. The answers are its live collections.
#pragma once

#include "mini-games/alchemy/AlchemySettings.h"
#include "mini-games/alchemy/AlchemyTaskItemData.h"

#include <array>
#include <vector>

namespace Alchemy {

using TaskItemsLists = std::array<std::vector<Data::AlchemyTaskItemData>, 3>;
// The current task of each road (index = road value minus one); null before the first reload.
using CurrentTasks = std::array<const Settings::AlchemyTaskSettings*, 3>;
using AvailableTasksList = std::vector<const Settings::AlchemyTaskSettings*>;

class IAlchemyTasksQueries {
public:
    virtual ~IAlchemyTasksQueries() = default;
    virtual const TaskItemsLists& GetTaskItemsList() const = 0;
    virtual const CurrentTasks& GetTasksList() const = 0;
    virtual const AvailableTasksList& GetAvailableTasks() const = 0;
};

} // namespace Alchemy
