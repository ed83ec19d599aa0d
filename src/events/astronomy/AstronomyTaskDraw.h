// The astronomy event's task rules as pure functions over the settings: the next task of a run (the fixed
// opening sequence, then the two-stage weighted draw: one candidate per generator line at its level, then one
// line by the lines' weights), the possible tasks of the generators at their levels, and the readiness of a
// task for the items on the board. The draws use the shared random source (RandomHelper).
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "events/astronomy/AstronomyTaskData.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include <array>
#include <functional>
#include <vector>

namespace Astronomy {

// The generator lines in their fixed order.
inline constexpr std::array<Items::Data::EnumItemType, 3> GeneratorsTypes = {
    Items::Data::EnumItemType::Weather, Items::Data::EnumItemType::Maps, Items::Data::EnumItemType::Tools};

// The level in force of a generator type (-1 when none).
using GeneratorLevel = std::function<int32_t(Items::Data::EnumItemType)>;

// The generator and item chosen by the random step; the item is empty when no pool had an entry.
struct AstronomyTaskChoice {
    Items::Data::ItemTypeAndLevel generator;
    Items::Data::ItemTypeAndLevel item;
};

// Stage one draws a candidate for every line (in order), stage two one of the lines.
AstronomyTaskChoice DrawAstronomyTask(const Settings::AstronomyTasksSettings& settings, const GeneratorLevel& level);

// The task handed out as the `generatedTasksCount`-th of the run: an opening entry while there is one, else a
// random one paid as the generator entry's task for the chosen item (its first task when it has none for it).
Data::AstronomyTaskData MakeAstronomyTask(const Settings::AstronomyTasksSettings& settings, int32_t generatedTasksCount,
                                          const GeneratorLevel& level);

// The tasks of the generator entries of every line at its level, in line order.
std::vector<Settings::AstronomyTaskSettings> PossibleAstronomyTasks(const Settings::AstronomyTasksSettings& settings,
                                                                    const GeneratorLevel& level);

} // namespace Astronomy
