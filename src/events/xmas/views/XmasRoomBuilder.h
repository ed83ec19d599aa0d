// Builds the Christmas winter scene over the Christmas board, after the event is built: its button beside the
// task list's, its panel with the three stages and their task markers, the tasks window (XmasTasks) that the
// bubbles open, and the logics that draw them.
#pragma once

namespace platform {
class Scene;
}

namespace Xmas {

void BuildXmasRoom(platform::Scene& scene);

} // namespace Xmas
