// The ad service's consent facade in the "Game" scene, on the object "Gdpr", without a window of its own.
#pragma once

namespace platform {
class Scene;
}

namespace Consent {

void BuildGdprFeature(platform::Scene& scene);

} // namespace Consent
