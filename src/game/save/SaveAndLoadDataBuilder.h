// Creates the save system's objects in the game scene: the save facade with its packaged settings and its
// logics, and the save JSON layer with its fixers. The game's boot calls it before the features that load
// from the save, so that their load handlers run after the save's own. The save conflict's screens and
// logic come from BuildSaveConflict (conflict/SaveConflictBuilder.h).
#pragma once

namespace platform {
class Scene;
}

namespace SaveAndLoadData {

void BuildSaveObjects(platform::Scene& scene);

} // namespace SaveAndLoadData
