/*
 * Decides whether a step on the astronomy board may go ahead, keeping no state between calls, so
 * no call order is needed. The first three checks compare the completed task count with fixed
 * thresholds. UpgradeCheck instead walks the possible tasks, then the upgrade records, to choose
 * between permission, a silent refusal and one with sprites, while IsMergeAboveTasks reduces the
 * same kind of task list to one level to compare with.
 */
#include "events/astronomy/AstronomyProgressRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace Astronomy {

using Items::Data::EnumItemType;

AstronomyVeto GenerateItemCheck(bool sphereOnAstronomyBoard, int32_t completedTasks, AstronomyTutorialStep step) {
    if (!sphereOnAstronomyBoard)
        return AstronomyVeto::Allow();
    // Step Use opens the check early, so 4 tasks with Use are allowed. From 10 tasks on, a
    // tutorial step other than None or Use still refuses, but silently, as missing tasks are no
    // longer the cause.
    if (completedTasks > 9 || step == AstronomyTutorialStep::Use) {
        if (step == AstronomyTutorialStep::None || step == AstronomyTutorialStep::Use)
            return AstronomyVeto::Allow();
        return AstronomyVeto::Refuse();
    }
    return AstronomyVeto::Refuse("astronomy_finish_first_tasks");
}

AstronomyVeto FirstTasksCheck(EnumItemType type1, EnumItemType type2, int32_t completedTasks) {
    if ((type1 == EnumItemType::EarthFinal || type2 == EnumItemType::EarthFinal) && completedTasks <= 3)
        return AstronomyVeto::Refuse("astronomy_first_tasks_merge_condition");
    return AstronomyVeto::Allow();
}

AstronomyVeto SecondTasksCheck(EnumItemType type1, EnumItemType type2, int32_t completedTasks) {
    const bool pair = (type1 == EnumItemType::FlameFinal && type2 == EnumItemType::EarthFinal) ||
                      (type1 == EnumItemType::EarthFinal && type2 == EnumItemType::FlameFinal);
    if (pair && completedTasks <= 9)
        return AstronomyVeto::Refuse("astronomy_second_tasks_merge_condition");
    return AstronomyVeto::Allow();
}

bool IsAstronomyInnerType(EnumItemType type) {
    // The range test relies on the inner types being declared in one run from Flame to EarthFinal;
    // a type inserted between them would count as inner.
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(EnumItemType::Flame) && value <= static_cast<int>(EnumItemType::EarthFinal);
}

AstronomyVeto UpgradeCheck(const AstronomyUpgradeCheckInput& in) {
    if (in.monthlyEventPair)
        return AstronomyVeto::Allow();
    if (!in.item1OnAstronomyBoard || IsAstronomyInnerType(in.item1.type) || IsAstronomyInnerType(in.item2.type) ||
        in.item1 != in.item2)
        return AstronomyVeto::Allow();
    const Settings::AstronomyTaskSettings* remembered = nullptr;
    if (in.possibleTasks)
        for (const Settings::AstronomyTaskSettings& task : *in.possibleTasks) {
            if (task.item.type != in.item1.type)
                continue;
            // Overwritten by each match, so the last task of the type supplies the generator type
            // looked up in the upgrade records.
            remembered = &task;
            if (task.item.level > in.item1.level)
                return AstronomyVeto::Allow();
        }
    if (!remembered || in.isShakeCheck || !in.upgrades)
        return AstronomyVeto::Refuse();
    const Items::Settings::ItemSettings* itemSettings = in.settingsOf ? in.settingsOf(in.item1.type) : nullptr;
    for (const auto& record : *in.upgrades) {
        if (!record || record->current.type != remembered->generator.type)
            continue;
        // An item at its maximum level passes, since the message below shows level + 1, which
        // would not exist.
        if (itemSettings && in.item1.level == itemSettings->maxLevel)
            return AstronomyVeto::Allow();
        const Items::Settings::ItemSettings* generatorSettings =
            in.settingsOf ? in.settingsOf(record->current.type) : nullptr;
        const std::string generatorId = generatorSettings ? generatorSettings->id : std::string();
        const std::string itemId = itemSettings ? itemSettings->id : std::string();
        return AstronomyVeto::Refuse("generator_upgrade_required",
                                     {fmt::format("<sprite=\"{0}-{1}\" index=0>", record->current.level, generatorId),
                                      fmt::format("<sprite=\"{0}-{1}\" index=0>", in.item1.level + 1, itemId)});
    }
    return AstronomyVeto::Refuse();
}

bool IsMergeAboveTasks(Items::Data::ItemTypeAndLevel item1,
                       const std::vector<Settings::AstronomyTaskSettings>& possible) {
    int32_t highest = 0;
    bool any = false;
    // Tasks for levels 3 and 5 give 5: a level 5 pair is capped, a level 4 pair is not. Without a
    // task of the type the answer is false, where UpgradeCheck would refuse.
    for (const Settings::AstronomyTaskSettings& task : possible)
        if (task.item.type == item1.type) {
            highest = any ? std::max(highest, task.item.level) : task.item.level;
            any = true;
        }
    return any && highest >= 1 && item1.level >= highest;
}

} // namespace Astronomy
