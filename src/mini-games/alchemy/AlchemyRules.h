// The alchemy's rules as pure functions: which task a road shows at a stage step, when a crafted task ends
// its stage, where obstacles go in the machine's slots, and which free slots the arrows mark.
#pragma once

#include "mini-games/alchemy/AlchemySettings.h"

#include <cstdint>
#include <vector>

namespace Alchemy::Rules {

// The index in part.alchemyTaskSettings of the task the road shows at that step: the road's first task
// (the part's first task when the road has none) plus the step. A step past the road's tasks keeps its
// last one, so an authored stage that runs out of tasks repeats its last task rather than reading
// another road's. -1 for a part without tasks.
int CurrentTaskIndex(const Settings::AlchemyPartSettings& part, Data::EnumAlchemyRoadType road, int32_t step);

// The stage ends when the installed obstacles and those of the task just crafted reach a third of the
// part's task count (rounded down).
bool StageEnds(size_t installedCount, size_t taskObstaclesCount, size_t partTaskCount);

// The fill position of the machine: the pipe being filled and its next free slot.
struct SlotCursor {
    int pipe = 0;
    int slot = 0;
};

struct SlotPosition {
    int pipe = 0;
    int slot = 0;
    bool operator==(const SlotPosition&) const = default;
};

// Places up to `count` obstacles from the cursor on, pipe after pipe (slotsPerPipe[i] slots in pipe i), and
// moves the cursor. Once the last slot of the last pipe is filled the cursor returns to pipe 0 slot 0 and the
// rest of this call is dropped: the answer holds only the positions placed.
std::vector<SlotPosition> PlaceObstacles(SlotCursor& cursor, const std::vector<int>& slotsPerPipe, size_t count);

// The first `arrowCount` free slots in pipe and slot order (occupied[pipe][slot] true for a slot that holds
// an obstacle).
std::vector<SlotPosition> ArrowSlots(const std::vector<std::vector<bool>>& occupied, size_t arrowCount);

} // namespace Alchemy::Rules
