// The solitaire's part of the game scene: its facade with the settings read from the packaged data (and
// checked there) and its logic components. Built before the shop, whose subscription offer enters it.
#pragma once

namespace platform {
class Scene;
}

namespace Solitaire {

void BuildSolitaire(platform::Scene& scene);
// The game screen, on the pop-ups canvas above the shop it is opened from.
void BuildSolitaireScreen(platform::Scene& scene);

} // namespace Solitaire
