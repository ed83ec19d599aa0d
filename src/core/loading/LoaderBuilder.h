// The loading scene ("Loading"), laid out in code: the object "Loader" that survives every scene load,
// with the loading screen's facade and logics and, on a canvas above every screen of the game, the screen
// panel with the candle row, the percentage and the player's cloud id.
#pragma once

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace Loader {

inline constexpr const char* LoadingSceneName = "Loading";

void BuildLoadingScene(platform::Scene& scene);
// Registers the scene and the start-up timing marks.
void RegisterLoadingScene(platform::Engine& engine);

} // namespace Loader
