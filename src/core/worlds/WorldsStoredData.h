// The current world, as the room's saved record keeps it. None loads as the default world.
#pragma once

#include "core/worlds/EnumWorld.h"

namespace Worlds::Data {

struct WorldsStoredData {
    EnumWorld currentWorld = EnumWorld::None;

    template <class V> void Fields(V& v) { v("currentWorld", currentWorld); }
};

} // namespace Worlds::Data
