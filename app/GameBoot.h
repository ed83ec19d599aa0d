// The game's start: registers the game's scenes and services with the engine before the first frame.
#pragma once

namespace platform {
class Engine;
}

namespace game {
void Boot(platform::Engine& engine);
}
