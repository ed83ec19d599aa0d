// Builds the get-more-energy window on the pop-ups canvas (its top row is left for the lottery tile) and its logic
// on the resources root, and makes the energy counter a button that opens it. Built after the player's resources.
#pragma once

namespace platform {
class Scene;
}

namespace Energy::Views {

void BuildGetMoreEnergy(platform::Scene& scene);

} // namespace Energy::Views
