// The machine's pipes. Every crafted task installs its obstacles into the next free slots, pipe after pipe,
// lighting each pipe it fills; a save's obstacles are rebuilt at load. When a stage ends the machine is torn
// down in one timed routine: the obstacles puff away one by one, the pipes and the machine shake, the
// machine puffs, every pipe but the first flies off and comes back dimmed, and once the last pipe has landed
// (at the end of the routine for a machine of one pipe) AllPipesDestroyed is raised, once per teardown.
// The obstacle types of a finished stage leave the facade's list when the stage ends, so a save taken during
// the teardown already holds the new stage's empty machine. Runs on the alchemy's root, which stays active
// while the blueprint is closed.
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/AlchemyRules.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Routine.h"

#include <vector>

namespace Alchemy::Views {

class AlchemyPipesView : public framework::SingleBehaviour {
public:
    void AddObstacles(const std::vector<Data::EnumAlchemyObstacleType>& obstacles, bool addInList);
    // The obstacle objects in the machine, in installation order.
    const std::vector<platform::Ref<Refs::AlchemyObstacleRefs>>& ObstaclesInstalled() const {
        return _obstaclesInstalled;
    }
    Rules::SlotCursor Cursor() const { return _cursor; }
    bool IsTearingDown() const { return _tearingDown; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Load();
    platform::Routine Teardown();
    platform::Routine PuffObstacle(platform::Ref<Refs::AlchemyObstacleRefs> obstacle, float delay);
    void TearOffPipe(Refs::AlchemyPipeRefs& pipe, size_t index);
    void PipeLanded();
    platform::GameObject* MakePuff(platform::GameObject& parent, float scale);
    Refs::AlchemyMachineRefs* Machine() const;

    framework::Inject<AlchemyInternalFeature> _alchemy{this};

    Rules::SlotCursor _cursor;
    std::vector<platform::Ref<Refs::AlchemyObstacleRefs>> _obstaclesInstalled;
    bool _tearingDown = false;
    int _pipesInFlight = 0;
    framework::Connection _onTaskComplete;
    framework::Connection _onLoaded;
    framework::Connection _onStageCompleted;
};

} // namespace Alchemy::Views
