// Builds the grid items info box on the pop-ups canvas (a scrolled list under a title, with the templates
// of its rows and heading blocks) and its feature on a root "GridItemsInfo". Built after the board.
#pragma once

namespace platform {
class Scene;
}

namespace GridItemsInfo {

void BuildGridItemsInfo(platform::Scene& scene);

} // namespace GridItemsInfo
