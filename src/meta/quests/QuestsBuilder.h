// Creates the quests in the game scene: the facade with its packaged settings, the link to the story and
// the room, the save logic, the quest logic with the daily orders, the orders reward bar's logic and the
// developer shortcuts.
#pragma once

namespace platform {
class Scene;
}

namespace Quests {

void BuildQuests(platform::Scene& scene);

} // namespace Quests
