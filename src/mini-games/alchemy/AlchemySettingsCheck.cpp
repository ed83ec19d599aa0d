/*
 * Walks the stages one by one and returns the text of the first rule broken, so a later problem
 * shows only after the earlier ones are mended; an empty string means that none was found.
 */
#include "mini-games/alchemy/AlchemySettingsCheck.h"

#include <algorithm>

namespace Alchemy {

std::string CheckAlchemySettings(const Settings::AlchemySettings& settings) {
    if (settings.parts.empty())
        return "no stages";
    if (settings.dailyRewards.empty())
        return "no daily specials";
    for (const Settings::AlchemyPartSettings& part : settings.parts) {
        if (part.rewards.empty())
            return "stage \"" + part.id + "\" has no reward";
        // A task of road None (0) counts for none of the three, so it cannot make up for a missing
        // road.
        for (int road = 1; road <= 3; ++road)
            if (std::none_of(part.alchemyTaskSettings.begin(), part.alchemyTaskSettings.end(),
                             [road](const auto& t) { return static_cast<int>(t.roadType) == road; }))
                return "stage \"" + part.id + "\" has no task of road " + std::to_string(road);
        // With 10 tasks, 10 / 3 gives 3, so 2 obstacles fail and 3 pass; with 2 tasks the third
        // rounds down to 0, which is why zero is refused separately.
        size_t obstacles = 0;
        for (const Settings::AlchemyTaskSettings& task : part.alchemyTaskSettings) {
            if (task.taskItems.empty() || task.taskItems.size() > 3)
                return "a task of stage \"" + part.id + "\" asks for " + std::to_string(task.taskItems.size()) +
                       " items (1 to 3)";
            for (Data::EnumAlchemyObstacleType type : task.obstacles)
                if (!settings.Obstacle(type))
                    return "obstacle " + std::to_string(static_cast<int>(type)) + " has no picture";
            obstacles += task.obstacles.size();
        }
        // A stage whose tasks can never install a third of their count would never end.
        if (obstacles < part.alchemyTaskSettings.size() / 3 || obstacles == 0)
            return "stage \"" + part.id + "\" cannot install enough obstacles to end";
    }
    return {};
}

} // namespace Alchemy
