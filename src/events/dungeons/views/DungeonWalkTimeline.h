// The walk from one dungeon part to the next as a plan of timed steps, and the clock that plays it.
//
// PlanWalk turns the walk's settings and the moment's facts (which road was taken, whether a dungeon was
// just completed, whether a golden room or the daily reward waits) into the list of steps, each with its
// start in seconds from the click and, for the fades and scrolls, its length. It draws nothing: the screen
// (DungeonsViewLogic) performs each step when WalkTimeline hands it out.
//
// WalkTimeline keeps the steps still to come and the time since the first walk started. Start() refuses a
// second walk while one blocks input (from its start to its EndWalk step); Advance(seconds) moves the
// clock by the frame's game time and returns the steps that fell due, in order of time (ties keep the
// plan's order).
//
//     WalkTimeline timeline;
//     timeline.Start(PlanWalk(settings.goToNextDungeon, chests, facts));
//     for (const WalkStep& step : timeline.Advance(frameSeconds)) Perform(step);
#pragma once

#include "events/dungeons/DungeonsSettings.h"

#include <string_view>
#include <vector>

namespace Dungeons::Views {

enum class WalkStepKind {
    HidePaidCardButton, // index: the paid card
    FadeCardOut,        // index: a card; over `duration`
    CheckCardReturn,    // index: a card; it fades back in, `delay` later over `duration`, when nothing waits
    RedrawTasks,
    DrawUpperPart, // the next part into the upper copy
    FadeLowerArrows,
    ShowUpperEntrance, // index: the road taken
    ScrollParts,       // over `duration`
    FillStepsBar,      // over `duration`
    FadeObstacle,      // index: the road taken; its obstacle over `duration`, with the dust
    RevealUpperWalls,  // index: the road taken; over `duration`
    FadeLowerPart,     // index: the road taken; the lower copy and the upper entrance over `duration`
    SwitchParts,       // index: the road taken; the copies back in place, the lower one redrawn
    EndWalk,           // input is taken again
    CloseChests,
    OpenChests, // both chests open, each over `duration`
};

std::string_view WalkStepName(WalkStepKind kind);

struct WalkStep {
    float at = 0.0f;
    WalkStepKind kind = WalkStepKind::EndWalk;
    int index = -1;
    float duration = 0.0f;
    float delay = 0.0f;

    bool operator==(const WalkStep&) const = default;
};

// What the walk needs to know at the click.
struct WalkFacts {
    int enterId = 0;
    int cardsCount = 0;
    // A dungeon was just completed: the chest shows and the copies stay where the scroll left them.
    bool withChest = false;
    bool finished = false;
    bool roomWaits = false;
    bool hasLowerRoads = true;
};

struct ChestTimings {
    float openChestDelay = 0.0f;
    float chestOpenFadeTime = 0.0f;
};

// The gap between the cards' fade-out and the check whether they come back.
inline constexpr float CardReturnCheckDelay = 0.2f;
// The task cards are redrawn this long after they have faded out.
inline constexpr float RedrawTasksMargin = 0.1f;
// The lower copy fades out this long before the copies switch.
inline constexpr float SwitchFadeMargin = 0.1f;

std::vector<WalkStep> PlanWalk(const Settings::GoToNextDungeonPartSettings& settings, const ChestTimings& chests,
                               const WalkFacts& facts);

class WalkTimeline {
public:
    // False, changing nothing, while a walk blocks input.
    bool Start(std::vector<WalkStep> steps);
    std::vector<WalkStep> Advance(float seconds);

    // From Start to the EndWalk step handed out.
    bool Blocking() const { return _blocking; }
    bool HasPending() const { return !_pending.empty(); }
    float Now() const { return _now; }

private:
    struct Pending {
        float at;
        long order;
        WalkStep step;
    };
    std::vector<Pending> _pending;
    float _now = 0.0f;
    long _order = 0;
    bool _blocking = false;
};

} // namespace Dungeons::Views
