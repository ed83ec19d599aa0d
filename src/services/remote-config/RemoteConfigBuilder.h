// Builds the remote configuration's facade with its settings, the fetch cycle with the special offers, the
// readers of the ad tuning, the forced update and the A/B group, and the forced-update screen.
#pragma once

namespace platform {
class Scene;
}

namespace RemoteConfig {

void BuildRemoteConfig(platform::Scene& scene);

} // namespace RemoteConfig
