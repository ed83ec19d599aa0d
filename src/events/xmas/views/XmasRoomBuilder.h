// Builds the Christmas winter scene over the Christmas board, after the event is built: its button beside the
// task list's, its panel with the three stages and their task markers, and the logics that draw the stages
// and the tasks' bubbles.
#pragma once

namespace platform {
class Scene;
}

namespace Xmas {

void BuildXmasRoom(platform::Scene& scene);

} // namespace Xmas
