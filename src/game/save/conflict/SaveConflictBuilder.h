// Creates the save-conflict objects in the game scene: the conflict logic beside the save facade, and on the
// pop-up canvas the two screens it shows, the two boxes (SaveConflict) and the confirmation of a pick
// (SaveConflictConfirm), handed to the facade as its scene references. The game's boot calls it after the
// save objects and the screen manager have been built.
//
// Paths for scripts: "Popups/SaveConflict/Window/DeviceBox/Select" and ".../CloudBox/Select" pick a box,
// "Popups/SaveConflictConfirm/Window/Accept" and ".../Cancel" answer the confirmation.
#pragma once

namespace platform {
class Scene;
}

namespace SaveAndLoadData {

void BuildSaveConflict(platform::Scene& scene);

} // namespace SaveAndLoadData
