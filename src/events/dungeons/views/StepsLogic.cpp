/*
 * Moves a walker object along a curve and drops fading footprints behind it. Loading a dungeon
 * starts the idle loop; after that OnUpdate drives the rest: a change in the passed parts sends
 * the walker to an entrance, Move advances it along _path, two countdowns hide it and start the
 * loop again, and SpawnStep leaves a print when one is due. _mode, _path, _pathTime and
 * _pathDuration describe the current walk; StartIdleWalking and GotoEnter set them together and
 * Move reads them. A negative _disableIn or _idleRestartIn means that countdown is off.
 */
#include "events/dungeons/views/StepsLogic.h"

#include "events/dungeons/refs/DungeonViewRefs.h"

#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Dungeons::Views {

using platform::Vector2;
using platform::tween::Tweens;

namespace {

// The curve runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 just bend it. On one axis, 0, 0,
// 10, 10 at t = 0.5 gives 0.5 * (0 + 5 + 7.5 - 2.5) = 5.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto axis = [t, t2, t3](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

Vector2 PathPoint(const std::vector<Vector2>& points, float u, bool closed) {
    if (points.empty())
        return {};
    if (points.size() == 1)
        return points.front();
    const int n = static_cast<int>(points.size());
    const int segments = closed ? n : n - 1;
    const float along = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(segments);
    // At u = 1 the cast gives `segments` itself, one past the last segment; the min keeps the last
    // one, with t = 1. On a closed path of 4 points, u = 0.625 gives along 2.5, so segment 2 and t
    // 0.5, shaped by points 1, 2, 3 and 0.
    const int segment = std::min(segments - 1, static_cast<int>(along));
    const float t = along - static_cast<float>(segment);
    // Indexes can run from -1 up to n + 1. A loop wraps them round; an open path repeats its end
    // points instead.
    const auto at = [&](int i) {
        if (closed)
            return points[static_cast<std::size_t>(((i % n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
}

void StepsLogic::OnAwake() {
    if (!_dungeons)
        return;
    // Taking the loaded count here keeps parts passed before the load from looking like a fresh
    // pass in OnUpdate.
    _connections.push_back(_dungeons->OnLoadedDungeon.Subscribe([this](Refs::DungeonViewRefs*) {
        StartIdleWalking();
        _dungeonLoaded = true;
        _dungeonPartsPassed = _dungeons->dungeonData->dungeonPartsPassed;
    }));
}

void StepsLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

void StepsLogic::StartIdleWalking() {
    Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr;
    Refs::StepsRefs* steps = view ? view->steps.Get() : nullptr;
    platform::GameObject* walker = steps ? steps->toMoveAndRotate.Get() : nullptr;
    if (!walker)
        return;
    walker->SetActive(true);
    _path.clear();
    for (const auto& point : steps->idleWalkingPath)
        if (point)
            _path.push_back(point->GetTransform().localPosition);
    _mode = Mode::Idle;
    _pathTime = 0.0f;
    _pathDuration = std::max(0.1f, _dungeons->settings.steps.idleWalkingLoopTime);
    // Cancels a hide still pending from GotoEnter, which would otherwise switch the walker off in
    // the middle of the new loop.
    _disableIn = -1.0f;
    Move(0.0f);
}

void StepsLogic::GotoEnter() {
    Refs::DungeonViewRefs* view = _dungeons ? _dungeons->DungeonView.Get() : nullptr;
    Refs::StepsRefs* steps = view ? view->steps.Get() : nullptr;
    platform::GameObject* walker = steps ? steps->toMoveAndRotate.Get() : nullptr;
    if (!walker || enter < 0 || enter >= static_cast<int>(steps->entersPoints.size()) || !steps->entersPoints[enter])
        return;
    const Settings::StepsSettings& settings = _dungeons->settings.steps;
    const Vector2 from = walker->GetTransform().localPosition;
    const Vector2 target = steps->entersPoints[static_cast<std::size_t>(enter)]->GetTransform().localPosition;
    // World up is towards the top of the screen.
    const Vector2 beyond{target.x, target.y - settings.enterOffset};
    _path = {from, target, beyond};
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    // The time comes from the straight distance plus the offset: 50 units to the entrance, an
    // offset of 10 and a speed of 20 give 3 seconds. The lower limits keep a zero speed or a very
    // short walk from giving a zero divisor here or in Move.
    _pathDuration = std::max(0.05f, (distance + settings.enterOffset) / std::max(1.0f, settings.gotoEnterSpeed));
    _pathTime = 0.0f;
    _mode = Mode::ToEnter;
    // Counted from the start of the walk, not from the arrival.
    _disableIn = settings.stepsDisableDelay;
    ++_walksToEnter;
}

void StepsLogic::ClearSteps() {
    for (const auto& step : _stepsList)
        if (platform::ui::Image* image = step.Get()) {
            // The fades are stopped before their image is destroyed, so none goes on working on
            // it.
            Tweens::Kill(*image);
            GetEngine().Destroy(&image->GetGameObject());
        }
    _stepsList.clear();
}

void StepsLogic::Move(float seconds) {
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    Refs::StepsRefs* steps = view ? view->steps.Get() : nullptr;
    platform::GameObject* walker = steps ? steps->toMoveAndRotate.Get() : nullptr;
    if (!walker || _mode == Mode::Gone || _path.empty())
        return;
    _pathTime += seconds;
    const bool closed = _mode == Mode::Idle;
    float u = _pathTime / _pathDuration;
    // The loop keeps the fraction: 25 seconds into a 10 second loop is u = 0.5. A walk to an
    // entrance stops at 1.
    if (closed)
        u -= std::floor(u);
    else
        u = std::min(u, 1.0f);
    const Vector2 here = PathPoint(_path, u, closed);
    const float ahead = closed ? u + _dungeons->settings.steps.lookAt : std::min(1.0f, u + 0.01f);
    const Vector2 next = PathPoint(_path, closed ? ahead - std::floor(ahead) : ahead, closed);
    walker->GetTransform().localPosition = here;
    // At the end of an open path both points coincide and the last rotation stays. Rotation 0
    // faces decreasing y, hence the 90: a move by (0, -1) gives -90 + 90 = 0, a move by (1, 0)
    // gives 90.
    if (next.x != here.x || next.y != here.y)
        walker->GetTransform().localRotation =
            static_cast<float>(std::atan2(next.y - here.y, next.x - here.x) * 180.0 / 3.14159265358979) + 90.0f;
}

void StepsLogic::OnUpdate() {
    if (!_dungeons || !_dungeons->settingsValid || !_dungeonLoaded)
        return;
    const auto seconds = static_cast<float>(GetEngine().GetTime().deltaTime);
    const int parts = _dungeons->dungeonData->dungeonPartsPassed;
    if (parts != _dungeonPartsPassed) {
        // `enter` must be set before GotoEnter, which checks and uses it. The restart is armed
        // even when GotoEnter finds no such entrance and leaves the current path alone.
        enter = _dungeons->dungeonData->enterId;
        GotoEnter();
        _idleRestartIn = _dungeons->settings.steps.startIdleWalkingDelay;
    }
    Move(seconds);
    if (_disableIn >= 0.0f) {
        _disableIn -= seconds;
        if (_disableIn < 0.0f) {
            Refs::StepsRefs* steps = _dungeons->DungeonView ? _dungeons->DungeonView->steps.Get() : nullptr;
            if (platform::GameObject* walker = steps ? steps->toMoveAndRotate.Get() : nullptr)
                walker->SetActive(false);
            // Makes Move return at once until a new walk is set up.
            _mode = Mode::Gone;
            ClearSteps();
        }
    }
    if (_idleRestartIn >= 0.0f) {
        _idleRestartIn -= seconds;
        if (_idleRestartIn < 0.0f)
            StartIdleWalking();
    }
    SpawnStep();
    _dungeonPartsPassed = parts;
}

void StepsLogic::SpawnStep() {
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    Refs::StepsRefs* steps = view ? view->steps.Get() : nullptr;
    if (!steps || !view->view || !view->view->isActive)
        return;
    const Settings::StepsSettings& settings = _dungeons->settings.steps;
    const double now = GetEngine().Clock().RealtimeSeconds();
    if (now - _lastStepSpawnTime < settings.stepsSpawnDelay)
        return;
    // Stamped before the checks below, so a try that finds no visible walker also waits out the
    // delay.
    _lastStepSpawnTime = now;
    platform::GameObject* walker = steps->toMoveAndRotate.Get();
    platform::GameObject* parent = steps->stepsParent.Get();
    if (!walker || !walker->ActiveInHierarchy() || !parent || steps->feetParents.size() < 2)
        return;
    platform::GameObject* foot = steps->feetParents[_lastStepIsRightFeet ? 1 : 0].Get();
    _lastStepIsRightFeet = !_lastStepIsRightFeet;
    if (!foot)
        return;
    platform::GameObject* print = foot->CreateChild("Footprint");
    print->GetTransform().size = {36, 36};
    platform::ui::Image* image = ::Views::ScreenWidgets::AddImage(*print, settings.stepSprite);
    image->raycastTarget = false;
    // The print is made under the foot to take its place, then moves to stepsParent so that it
    // stays put while the walker goes on. The world position has to be read before the change of
    // parent and written back after it.
    const Vector2 world = platform::ui::RectTransform::WorldPosition(*print);
    const float rotation = walker->GetTransform().localRotation;
    print->SetParent(parent);
    platform::ui::RectTransform::SetWorldPosition(*print, world);
    print->GetTransform().localRotation = rotation;
    image->color.a = 0.0f;
    Tweens::Fade(*image, 0.6f, settings.stepFadeInTime);
    Tweens::Fade(*image, 0.0f, settings.stepFadeOutTime).SetDelay(settings.stepFadeOutDelay);
    _stepsList.emplace_back(image);
    // Gone after its time; the list keeps only live ones.
    const platform::Ref<platform::ui::Image> held(image);
    const float lifetime = settings.stepDestroyDelay;
    // Serves as a plain timer: the animated value goes nowhere, and when `lifetime` has run out
    // the callback takes the print off the list and destroys it.
    Tweens::To(
        GetEngine(), [] { return 0.0f; }, [](float) {}, 1.0f, lifetime)
        .SetTarget(print)
        .OnComplete([this, held] {
            auto it = std::find_if(_stepsList.begin(), _stepsList.end(),
                                   [&held](const auto& step) { return step.Get() == held.Get(); });
            if (it != _stepsList.end())
                _stepsList.erase(it);
            if (platform::ui::Image* image = held.Get())
                GetEngine().Destroy(&image->GetGameObject());
        });
}

} // namespace Dungeons::Views
