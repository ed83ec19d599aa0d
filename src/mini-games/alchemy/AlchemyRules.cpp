/*
 * Works out the alchemy's task choice, stage end and slot positions from the arguments alone. The
 * only state carried between calls is the SlotCursor, which the caller keeps and PlaceObstacles
 * moves on.
 */
#include "mini-games/alchemy/AlchemyRules.h"

namespace Alchemy::Rules {

int CurrentTaskIndex(const Settings::AlchemyPartSettings& part, Data::EnumAlchemyRoadType road, int32_t step) {
    const auto& tasks = part.alchemyTaskSettings;
    if (tasks.empty())
        return -1;
    size_t first = 0;
    bool found = false;
    for (size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].roadType == road) {
            first = i;
            found = true;
            break;
        }
    size_t last = first;
    // Only the unbroken run of this road's tasks counts; one placed after another road's task is
    // not reached.
    if (found)
        while (last + 1 < tasks.size() && tasks[last + 1].roadType == road)
            ++last;
    // With a run at indices 3 to 5, step 1 gives 4 and step 7 gives 5; a negative step counts as
    // 0. Without a task for the road, first and last are both 0, so the answer is 0.
    const size_t wanted = first + static_cast<size_t>(step > 0 ? step : 0);
    return static_cast<int>(wanted < last ? wanted : last);
}

// installedCount must not yet include the crafted task's obstacles, or they count twice. With 10
// tasks the limit is 3, so 2 installed plus 1 new end the stage.
bool StageEnds(size_t installedCount, size_t taskObstaclesCount, size_t partTaskCount) {
    return installedCount + taskObstaclesCount >= partTaskCount / 3;
}

std::vector<SlotPosition> PlaceObstacles(SlotCursor& cursor, const std::vector<int>& slotsPerPipe, size_t count) {
    std::vector<SlotPosition> placed;
    const int pipes = static_cast<int>(slotsPerPipe.size());
    for (size_t i = 0; i < count; ++i) {
        if (cursor.pipe < 0 || cursor.pipe >= pipes) {
            cursor = {};
            break;
        }
        // A pipe without slots is passed over.
        if (slotsPerPipe[static_cast<size_t>(cursor.pipe)] <= 0) {
            ++cursor.pipe;
            cursor.slot = 0;
            // Cancels the loop's increment, so a skipped pipe uses up none of count; at i = 0 the
            // unsigned wrap is undone by that increment.
            --i;
            continue;
        }
        placed.push_back({cursor.pipe, cursor.slot});
        if (++cursor.slot >= slotsPerPipe[static_cast<size_t>(cursor.pipe)]) {
            ++cursor.pipe;
            cursor.slot = 0;
        }
        // With slots {2, 1}, a fresh cursor and count 5, this places (0,0), (0,1) and (1,0), then
        // resets the cursor and returns three positions.
        if (cursor.pipe >= pipes) {
            cursor = {};
            break;
        }
    }
    return placed;
}

std::vector<SlotPosition> ArrowSlots(const std::vector<std::vector<bool>>& occupied, size_t arrowCount) {
    std::vector<SlotPosition> slots;
    for (size_t p = 0; p < occupied.size() && slots.size() < arrowCount; ++p)
        for (size_t s = 0; s < occupied[p].size() && slots.size() < arrowCount; ++s)
            if (!occupied[p][s])
                slots.push_back({static_cast<int>(p), static_cast<int>(s)});
    return slots;
}

} // namespace Alchemy::Rules
