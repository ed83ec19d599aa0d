// Builds the room screen: the room's template (backdrops of the three worlds, windows, fireplace, the
// time-of-day decorations, the objects the story builds and clears, the character places with their quest
// markers and bubble templates), the room objects that come in templates of their own, the change effects,
// the button on the board that opens the room and the one in the room that goes back, and the room's view
// components. The build effect's template serves the board's metal generator as well. The pictures are drawn shapes and
// emoji of data/sprites.json.
#pragma once

namespace platform {
class Scene;
struct ObjectTemplate;
} // namespace platform

namespace Room::Views {

void BuildRoomScreen(platform::Scene& scene);

} // namespace Room::Views
