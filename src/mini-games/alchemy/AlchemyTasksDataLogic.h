// Chooses the three current alchemy tasks of the stage, one per road, and checks for every asked item
// whether a distinct opened item of that identity lies on the main board (one board item counts once per
// task, but may count for several tasks). Once the save has loaded it answers the facade's three questions
// and reloads when the blueprint opens, when the board's item list changes and after every crafted task.
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/IAlchemyTasksQueries.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include <unordered_set>

namespace Alchemy::Logic {

class AlchemyTasksDataLogic : public framework::SingleBehaviour, public IAlchemyTasksQueries {
public:
    const TaskItemsLists& GetTaskItemsList() const override { return _alchemyTaskItems; }
    const CurrentTasks& GetTasksList() const override { return _tasks; }
    const AvailableTasksList& GetAvailableTasks() const override { return _availableTasks; }

    void ReloadTaskItems();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Initialize();
    void SetTask(const Settings::AlchemyTaskSettings& task, size_t road);
    const Items::Data::BoardItem* GetUniqueOpenedItemOfType(Items::Data::ItemTypeAndLevel item) const;

    framework::Inject<AlchemyInternalFeature> _alchemy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};

    TaskItemsLists _alchemyTaskItems;
    AvailableTasksList _availableTasks;
    CurrentTasks _tasks{};
    std::unordered_set<const Items::Data::BoardItem*> _itemsDuplicatesBuffer;
    bool _initialized = false;
    framework::Connection _onLoaded;
    framework::Connection _onSetActive;
    framework::Connection _onTaskComplete;
    framework::Connection _onItemsChanged;
};

} // namespace Alchemy::Logic
