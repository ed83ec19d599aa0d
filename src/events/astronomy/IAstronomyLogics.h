// What the astronomy facade asks of the event's logics, each implemented by one component built with the
// event: handing in a task (AstronomyTasksLogic), the generator upgrades (AstronomyUpgradesLogic), entering
// and leaving the board (AstronomyViewLogic); and what the event asks of the tutorial, implemented in the
// tutorial's layer. With no implementation on the scene the facade answers its safe value.
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "events/astronomy/AstronomyTaskData.h"
#include "events/astronomy/AstronomyUpgradeData.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Astronomy {

class IAstronomyTasks {
public:
    virtual ~IAstronomyTasks() = default;
    // Hands the task in: paid only when its item was on the board and was taken.
    virtual bool CompleteTask(const std::shared_ptr<Data::AstronomyTaskData>& task) = 0;
};

class IAstronomyUpgrades {
public:
    virtual ~IAstronomyUpgrades() = default;
    virtual void AdvanceUpgrade(Items::Data::ItemTypeAndLevel generator, Items::Data::ItemTypeAndLevel resource,
                                uint16_t amount) = 0;
    virtual void ForceUpgrade(Items::Data::ItemTypeAndLevel generator, int32_t upgradePrice) = 0;
    // The emeralds that complete the record's goal now (0 during the tutorial's upgrade steps).
    virtual int32_t ForceUpgradePrice(const Data::AstronomyUpgradeData& record) const = 0;
    virtual std::vector<const Settings::AstronomyUpgradePackSettings*> GetPacksListByIndex(int index) = 0;
};

class IAstronomyView {
public:
    virtual ~IAstronomyView() = default;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
};

// The running tutorial step as the astronomy event's rules tell it apart.
enum class AstronomyTutorialStep { None, Use, Upgrade, Other };

class IAstronomyTutorial {
public:
    virtual ~IAstronomyTutorial() = default;
    virtual AstronomyTutorialStep CurrentStep() const = 0;
};

} // namespace Astronomy
