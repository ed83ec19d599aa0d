// The astronomy tasks at run time: keeps the offer filled up to maxActiveTasks (AstronomyTaskDraw), the
// possible tasks in step with the generator upgrades and the "some task can be completed" flag in step with
// the board; hands a task in (its item taken from the astronomy board, then coins, experience and stars,
// flying from the task's card). A task is completed and paid only when its item was on the board and taken.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/IAstronomyLogics.h"

#include "items/logic/ItemsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>

namespace Astronomy {

class AstronomyTasksLogic : public framework::SingleBehaviour, public IAstronomyTasks {
public:
    bool CompleteTask(const AstronomyFeature::TaskPtr& task) override;
    // Fills the offer up to maxActiveTasks, raising OnTaskStateSet for each new task.
    void SetTasksToInProgress();
    void CalculatePossibleTasks();
    void CalculateIfAnyTaskCanBeComplete();
    // "astronomy_task_" + generator + "_" + item, each as "{level}-{type}".
    static std::string TransactionId(const Data::AstronomyTaskData& task);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void CalculatePossibleTasksOnUpgrade(const Data::AstronomyUpgradeData& upgrade);
    void PayRewards(const Data::AstronomyTaskData& task);

    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Experience::ExperienceFeature> _exp{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onUpgradeCompleted;
    framework::Connection _onItemsListChanged;
};

} // namespace Astronomy
