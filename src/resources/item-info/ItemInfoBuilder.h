// Builds the item info panel (the window on the pop-ups canvas: header, tab bars, the page area with its
// seven pages) and its sell confirmation, and the panel's feature on a root "ItemInfo": the facade, the
// frame logic and the page logics. Built after the board and the player's resources.
#pragma once

namespace platform {
class Scene;
}

namespace ItemInfo {

void BuildItemInfo(platform::Scene& scene);

} // namespace ItemInfo
