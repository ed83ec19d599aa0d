/*
 * Picks the next astronomy task and lists the tasks that the generators' present levels allow.
 * MakeAstronomyTask uses the opening list while the count of generated tasks points into it, then
 * calls DrawAstronomyTask for a generator and item and looks up the payment separately. No state
 * is kept here: the caller passes the count and a level lookup, and must raise the count itself.
 */
#include "events/astronomy/AstronomyTaskDraw.h"

#include "common/RandomHelper.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Astronomy {

using Items::Data::ItemTypeAndLevel;

AstronomyTaskChoice DrawAstronomyTask(const Settings::AstronomyTasksSettings& settings, const GeneratorLevel& level) {
    std::vector<AstronomyTaskChoice> pairs;
    std::vector<float> pairWeights;
    for (Items::Data::EnumItemType type : GeneratorsTypes) {
        const ItemTypeAndLevel generator(type, level ? level(type) : -1);
        std::vector<ItemTypeAndLevel> items;
        std::vector<float> weights;
        // Type and level must both match, so a line at level 3 draws from level 3 entries alone.
        for (const Settings::AstronomyTaskSettings& entry : settings.task)
            if (entry.generator == generator) {
                items.push_back(entry.item);
                weights.push_back(entry.quantity);
            }
        const ItemTypeAndLevel candidate = Helpers::RandomHelper::Random(items, weights);
        // One pair and one weight are added per line, which keeps the two lists parallel for the
        // final draw.
        pairs.push_back({generator, candidate});
        const auto weight = settings.weight.find(generator);
        // A generator without a weight in the settings gets 0.
        pairWeights.push_back(weight == settings.weight.end() ? 0.0f : weight->second);
    }
    return Helpers::RandomHelper::Random(pairs, pairWeights);
}

Data::AstronomyTaskData MakeAstronomyTask(const Settings::AstronomyTasksSettings& settings, int32_t generatedTasksCount,
                                          const GeneratorLevel& level) {
    Data::AstronomyTaskData task;
    task.state = Bakery::Data::EnumTaskState::InProgress;
    // With 3 opening tasks, counts 0 to 2 take them in order and 3 goes on to the draw, as does a
    // negative count.
    if (generatedTasksCount >= 0 && static_cast<size_t>(generatedTasksCount) < settings.firstTasks.size()) {
        const Settings::AstronomyTaskSettings& first = settings.firstTasks[static_cast<size_t>(generatedTasksCount)];
        task.generator = first.generator;
        task.task = first.item;
        task.stars = first.stars;
        task.experience = first.exp;
        task.coins = first.coins;
        return task;
    }
    const AstronomyTaskChoice choice = DrawAstronomyTask(settings, level);
    platform::Log::Info(
        fmt::format("Astronomy generator = {0} item = {1}", choice.generator.ToString(), choice.item.ToString()));
    task.generator = choice.generator;
    task.task = choice.item;
    const Settings::AstronomyGeneratorTasksSettings* entry = settings.FindGenerator(choice.generator);
    // The item stays set, so the task can still be handed in; its zero amounts make PayRewards
    // skip the payments.
    if (!entry || entry->tasks.empty()) {
        platform::Log::Error(
            fmt::format("The astronomy generator {0} has no tasks in the settings; the task pays nothing",
                        choice.generator.ToString()));
        return task;
    }
    // Starting from the first task gives an item without its own entry a payment too.
    const Settings::AstronomyTaskSettings* paid = &entry->tasks.front();
    for (const Settings::AstronomyTaskSettings& candidate : entry->tasks)
        if (candidate.item == choice.item) {
            paid = &candidate;
            break;
        }
    task.stars = paid->stars;
    task.experience = paid->exp;
    task.coins = paid->coins;
    return task;
}

std::vector<Settings::AstronomyTaskSettings> PossibleAstronomyTasks(const Settings::AstronomyTasksSettings& settings,
                                                                    const GeneratorLevel& level) {
    std::vector<Settings::AstronomyTaskSettings> possible;
    // A line with no generator entry at its level adds nothing.
    for (Items::Data::EnumItemType type : GeneratorsTypes)
        if (const auto* entry = settings.FindGenerator(ItemTypeAndLevel(type, level ? level(type) : -1)))
            possible.insert(possible.end(), entry->tasks.begin(), entry->tasks.end());
    return possible;
}

} // namespace Astronomy
