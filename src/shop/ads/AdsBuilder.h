// Creates the advertising facade in the game scene, on its own object "Ads", over the local ad service.
#pragma once

namespace platform {
class Scene;
}

namespace Ads {

void BuildAds(platform::Scene& scene);

} // namespace Ads
