// Creates the worlds' objects in the game scene: the world start check (ActivatorWorlds) with the packaged
// rules and the run's registry of worlds, and the parallel-world check for existing players
// (ActivatorParallelWorldsForOldUser) with the packaged global parameters. The start-up pop-up queue asks
// both.
#pragma once

namespace platform {
class Scene;
}

namespace Worlds {

void BuildWorlds(platform::Scene& scene);

} // namespace Worlds
