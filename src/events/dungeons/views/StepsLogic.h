// The dungeon screen's invisible walker: it wanders along a closed Catmull-Rom loop leaving fading
// footprints, left foot and right foot in turn; when a road is passed it walks to that road's entrance,
// vanishes with its footprints, and starts wandering again a moment later. It changes nothing of the game.
// The path's shape is PathPoint (below), pure so it can be checked on its own.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include "platform/core/Math.h"

#include <vector>

namespace platform::ui {
class Image;
}

namespace Dungeons::Views {

// The point at u (0..1) along a Catmull-Rom curve through the points; a closed loop returns to the first
// point at u = 1, an open path ends on the last one.
platform::Vector2 PathPoint(const std::vector<platform::Vector2>& points, float u, bool closed);

class StepsLogic : public framework::UpdateSystem {
public:
    int enter = 0;
    void GotoEnter();
    void StartIdleWalking();
    // Live footprints, oldest first.
    std::size_t FootprintsCount() const { return _stepsList.size(); }
    int WalksToEnter() const { return _walksToEnter; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    enum class Mode { Idle, ToEnter, Gone };
    void Move(float seconds);
    void SpawnStep();
    void ClearSteps();

    framework::Inject<DungeonsFeature> _dungeons{this};
    int _dungeonPartsPassed = 0;
    double _lastStepSpawnTime = 0.0;
    bool _lastStepIsRightFeet = false;
    std::vector<platform::Ref<platform::ui::Image>> _stepsList;
    bool _dungeonLoaded = false;
    Mode _mode = Mode::Gone;
    std::vector<platform::Vector2> _path;
    float _pathTime = 0.0f;
    float _pathDuration = 0.0f;
    float _idleRestartIn = -1.0f;
    float _disableIn = -1.0f;
    int _walksToEnter = 0;
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons::Views
