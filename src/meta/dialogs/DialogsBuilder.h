// Builds the dialogs in the game scene: the facade with the packaged table, the dialog window (figures,
// speech bubbles, texts, the tap-to-continue area, skip and answer buttons) and the dialogs' logics.
#pragma once

namespace platform {
class Scene;
}

namespace Dialogs {

void BuildDialogs(platform::Scene& scene);

} // namespace Dialogs
