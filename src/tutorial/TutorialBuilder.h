// Creates the tutorial's objects in the game scene: the facade with its packaged settings and its logics,
// the board cover (a canvas between the board and its overlay layers, which it raises above the cover), the
// hint screens with their hands, and the tutorial's pop-ups on the pop-ups canvas.
#pragma once

namespace platform {
class Scene;
}

namespace Tutorial {

void BuildTutorial(platform::Scene& scene);

} // namespace Tutorial
