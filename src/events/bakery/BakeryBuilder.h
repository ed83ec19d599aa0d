// Builds the bakery event: its facade with the packaged settings, its logics, the bakery board's bar (back,
// orders and stars), the orders window and the hint shown while the door finds no free cell. Built after
// the board, the quests window and the game events' registry.
#pragma once

namespace platform {
class Scene;
}

namespace Bakery {

void BuildBakery(platform::Scene& scene);

} // namespace Bakery
