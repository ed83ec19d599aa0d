// The collect effect's authored values: the time over which the pieces of one effect start, the flight time
// and its easing, and the piece for items and golden tools (one image child "Image" that takes the picture).
// Read from "data/resources/collectables.json" (the piece is built in code).
#pragma once

#include "platform/core/GameObject.h"

#include <string>

namespace Collectables {

struct CollectablesSettings {
    // Seconds; piece i of n starts after i * spawnTime / n.
    float spawnTime = 0.4f;
    // Seconds of flight for every piece.
    float moveTime = 0.6f;
    // The easing of the flight, by name (platform/tween/Ease.h).
    std::string moveCurve = "InQuad";
    platform::ObjectTemplate itemPiece;

    template <class V> void Fields(V& v) {
        v("spawnTime", spawnTime);
        v("moveTime", moveTime);
        v("moveCurve", moveCurve);
    }
};

} // namespace Collectables
