// Builds the quests window, its card templates and pools' factories, the orders reward pop-up, the developer
// complete button and the board's quests button, sets them on the quests' facade and adds the window's
// component and its room link.
#pragma once

namespace platform {
class Scene;
}

namespace Quests::Views {

void BuildQuestsView(platform::Scene& scene);

} // namespace Quests::Views
