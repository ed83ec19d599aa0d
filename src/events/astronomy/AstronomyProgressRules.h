// The astronomy board's progress gates and merge cap as pure functions: the sphere waits for 10 completed
// tasks, merges with the final earth wait for 4, the final flame with the final earth for 10, and two equal
// items merge only while a possible task asks for a higher level of their type (else the player is told which
// generator upgrade is needed). Each answers whether the action is allowed and, when refused, the message's
// key and arguments (none for a silent refusal); the caller leaves the message out for hint probes.
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "events/astronomy/AstronomyUpgradeData.h"
#include "events/astronomy/IAstronomyLogics.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/ItemSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Astronomy {

struct AstronomyVeto {
    bool allowed = true;
    // Empty: refused without a word.
    std::string messageKey;
    std::vector<std::string> arguments;

    static AstronomyVeto Allow() { return {}; }
    static AstronomyVeto Refuse(std::string key = {}, std::vector<std::string> arguments = {}) {
        return {false, std::move(key), std::move(arguments)};
    }
};

// The sphere on the astronomy board: before 10 tasks only a tutorial step that asks for it may use it.
AstronomyVeto GenerateItemCheck(bool sphereOnAstronomyBoard, int32_t completedTasks, AstronomyTutorialStep step);
// Either item a final earth while at most 3 tasks are completed.
AstronomyVeto FirstTasksCheck(Items::Data::EnumItemType type1, Items::Data::EnumItemType type2, int32_t completedTasks);
// A final flame with a final earth, in either order, while at most 9 tasks are completed.
AstronomyVeto SecondTasksCheck(Items::Data::EnumItemType type1, Items::Data::EnumItemType type2,
                               int32_t completedTasks);

// The six inner types of the board, which the task cap lets through.
bool IsAstronomyInnerType(Items::Data::EnumItemType type);

struct AstronomyUpgradeCheckInput {
    Items::Data::ItemTypeAndLevel item1;
    Items::Data::ItemTypeAndLevel item2;
    bool item1OnAstronomyBoard = false;
    // Both items are of the running monthly event's item type.
    bool monthlyEventPair = false;
    bool isShakeCheck = false;
    const std::vector<Settings::AstronomyTaskSettings>* possibleTasks = nullptr;
    const std::vector<std::shared_ptr<Data::AstronomyUpgradeData>>* upgrades = nullptr;
    // The item settings of a type, or none.
    std::function<const Items::Settings::ItemSettings*(Items::Data::EnumItemType)> settingsOf;
};

// The task cap with its "generator_upgrade_required" message.
AstronomyVeto UpgradeCheck(const AstronomyUpgradeCheckInput& input);

// The silent cap on the board's match result: true when the pair (equal, both on the astronomy board, not the
// monthly event's) is at or above the highest level any possible task of its type asks for.
bool IsMergeAboveTasks(Items::Data::ItemTypeAndLevel item1,
                       const std::vector<Settings::AstronomyTaskSettings>& possible);

} // namespace Astronomy
