// Creates the weekly dungeons' objects in the game scene: the facade with its checked settings, the rules,
// the daily reward, the dialogs and the save logic, the dungeon screen on the pop-ups canvas and the board's
// dungeon button. With settings that failed their check the facade stays, without the event.
#pragma once

namespace platform {
class Scene;
}

namespace Dungeons {

void BuildDungeons(platform::Scene& scene);

} // namespace Dungeons
