// Creates the audio objects in the game scene: the game's own clips in the engine's clip library, the
// facade with its packaged settings, eight sound sources and two music sources, and the audio logics.
#pragma once

namespace platform {
class Scene;
}

namespace Audio {

void BuildAudio(platform::Scene& scene);

} // namespace Audio
