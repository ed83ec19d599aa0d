// Creates the connectivity objects in the game scene: the facade and its logic, and on the pop-ups canvas
// the "no connection" pop-up and the connecting indicator.
#pragma once

namespace platform {
class Scene;
}

namespace InternetConnection {

void BuildInternetConnection(platform::Scene& scene);

} // namespace InternetConnection
