#include "GameBoot.h"

namespace game {
void Boot(platform::Engine&) {}
} // namespace game
