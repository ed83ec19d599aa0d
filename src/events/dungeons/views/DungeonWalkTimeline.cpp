/*
 * Builds the step list for one walk and hands its steps out as a clock passes their start times.
 * PlanWalk depends on its arguments alone; Start turns the plan's relative times into times on the
 * running clock, and Advance removes the due steps and returns them sorted. Start and Advance
 * share the clock and the blocking flag, so a plan has to contain an EndWalk step, or no later
 * walk could start.
 */
#include "events/dungeons/views/DungeonWalkTimeline.h"

#include <algorithm>

namespace Dungeons::Views {

std::string_view WalkStepName(WalkStepKind kind) {
    switch (kind) {
    case WalkStepKind::HidePaidCardButton:
        return "HidePaidCardButton";
    case WalkStepKind::FadeCardOut:
        return "FadeCardOut";
    case WalkStepKind::CheckCardReturn:
        return "CheckCardReturn";
    case WalkStepKind::RedrawTasks:
        return "RedrawTasks";
    case WalkStepKind::DrawUpperPart:
        return "DrawUpperPart";
    case WalkStepKind::FadeLowerArrows:
        return "FadeLowerArrows";
    case WalkStepKind::ShowUpperEntrance:
        return "ShowUpperEntrance";
    case WalkStepKind::ScrollParts:
        return "ScrollParts";
    case WalkStepKind::FillStepsBar:
        return "FillStepsBar";
    case WalkStepKind::FadeObstacle:
        return "FadeObstacle";
    case WalkStepKind::RevealUpperWalls:
        return "RevealUpperWalls";
    case WalkStepKind::FadeLowerPart:
        return "FadeLowerPart";
    case WalkStepKind::SwitchParts:
        return "SwitchParts";
    case WalkStepKind::EndWalk:
        return "EndWalk";
    case WalkStepKind::CloseChests:
        return "CloseChests";
    case WalkStepKind::OpenChests:
        return "OpenChests";
    }
    // Reached for a value outside the enumerators, such as one made by a cast.
    return "?";
}

std::vector<WalkStep> PlanWalk(const Settings::GoToNextDungeonPartSettings& s, const ChestTimings& chests,
                               const WalkFacts& facts) {
    using K = WalkStepKind;
    std::vector<WalkStep> steps;
    const int enter = facts.enterId;
    steps.push_back({0.0f, K::HidePaidCardButton, enter});
    for (int i = 0; i < facts.cardsCount; ++i)
        steps.push_back({i == enter ? s.taskHideDelay : 0.0f, K::FadeCardOut, i, s.taskFadeTime});
    // The cards come back only for a plain next part: not over a golden room, a chest or the event's end.
    if (!facts.roomWaits && !facts.withChest && !facts.finished)
        for (int i = 0; i < facts.cardsCount; ++i)
            steps.push_back({CardReturnCheckDelay, K::CheckCardReturn, i, s.taskFadeTime, s.taskShowDelay});
    // With a hide delay of 0.5 and a fade of 0.3 this comes at 0.9, after the paid card, which
    // starts fading last, has gone at 0.8.
    steps.push_back({s.taskHideDelay + s.taskFadeTime + RedrawTasksMargin, K::RedrawTasks});
    steps.push_back({0.0f, K::DrawUpperPart, enter});
    steps.push_back({0.0f, K::FadeLowerArrows, -1, s.obstacleFadeTime});
    steps.push_back({0.0f, K::ShowUpperEntrance, enter});
    steps.push_back({s.scrollDelay, K::ScrollParts, -1, s.scrollTime});
    steps.push_back({s.scrollDelay, K::FillStepsBar, -1, s.scrollTime});
    if (facts.hasLowerRoads) {
        steps.push_back({0.0f, K::FadeObstacle, enter, s.obstacleFadeTime});
        steps.push_back({s.upperWallsAppearDelay, K::RevealUpperWalls, enter, s.obstacleFadeTime});
    }
    const float end = facts.withChest ? s.switchDungeonPartsWithChestDelay : s.switchDungeonPartsDelay;
    if (!facts.finished && !facts.withChest) {
        // With the switch at 2.0 and a fade of 0.5 the lower copy fades from 1.4 to 1.9. A switch
        // delay too short for that clamps the start to 0.
        if (!facts.roomWaits)
            steps.push_back({std::max(0.0f, s.switchDungeonPartsDelay - s.obstacleFadeTime - SwitchFadeMargin),
                             K::FadeLowerPart, enter, s.obstacleFadeTime});
        steps.push_back({end, K::SwitchParts, enter});
    }
    // Pushed after SwitchParts with the same time, so the stable sort keeps the switch ahead of
    // the release of input.
    steps.push_back({end, K::EndWalk});
    steps.push_back({0.0f, K::CloseChests});
    steps.push_back({chests.openChestDelay, K::OpenChests, -1, chests.chestOpenFadeTime});
    std::stable_sort(steps.begin(), steps.end(), [](const WalkStep& a, const WalkStep& b) { return a.at < b.at; });
    return steps;
}

bool WalkTimeline::Start(std::vector<WalkStep> steps) {
    if (_blocking)
        return false;
    _blocking = true;
    // If the clock stands at 3.0 because an OpenChests step is still pending, a new step at 0.5
    // falls due at 3.5.
    for (WalkStep& step : steps)
        _pending.push_back({_now + step.at, _order++, step});
    return true;
}

std::vector<WalkStep> WalkTimeline::Advance(float seconds) {
    _now += std::max(0.0f, seconds);
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->at <= _now) {
            due.push_back(*it);
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // A long frame can make several steps due at once, even from two walks, so they are put in
    // order of time here.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    std::vector<WalkStep> out;
    out.reserve(due.size());
    for (const Pending& p : due) {
        // Blocking ends here although later steps, such as OpenChests, may still be pending; those
        // stay queued for the next calls.
        if (p.step.kind == WalkStepKind::EndWalk)
            _blocking = false;
        out.push_back(p.step);
    }
    if (_pending.empty() && !_blocking)
        _now = 0.0f; // nothing left to time: start the next walk from zero
    return out;
}

} // namespace Dungeons::Views
