// Builds the energy lottery: its window on the pop-ups canvas, its tile in the top row of the get-more-energy
// window, the attention mark on the energy counter and its logic on the resources root. Built after the
// get-more-energy window.
#pragma once

namespace platform {
class Scene;
}

namespace Lottery {

void BuildLottery(platform::Scene& scene);

} // namespace Lottery
