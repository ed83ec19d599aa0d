// Adds the special items and the recipe hint arrows to the board of the game scene: their logics beside
// the board's, the amulet's face template, the gnome timer of every cell and the booster's confirmation
// window on the pop-ups canvas. Build it after the board and the screens.
#pragma once

namespace platform {
class Scene;
}

namespace Items {

void BuildSpecialItems(platform::Scene& scene);

} // namespace Items
