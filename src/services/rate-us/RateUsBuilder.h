// Builds the rate-us prompt (its shade and its window with the two faces), its logic and its save.
#pragma once

namespace platform {
class Scene;
}

namespace RateUs {

void BuildRateUs(platform::Scene& scene);

} // namespace RateUs
