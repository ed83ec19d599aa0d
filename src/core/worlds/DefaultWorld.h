// The world the game starts in and falls back to: a world like any other, marked as the default one.
#pragma once

#include "core/worlds/World.h"

namespace Worlds::Data {

class DefaultWorld final : public World {
public:
    using World::World;
};

} // namespace Worlds::Data
