// Small operations on 2-D vectors, integer ranges and object positions.
#pragma once

#include "common/Vec2.h"
#include "common/Vec2Int.h"

namespace platform {
struct Transform;
}

namespace Helpers {

class VectorsHelper {
public:
    // A copy of the vector with its y replaced.
    static Common::Vec2 SetY(Common::Vec2 vector, float y);
    // True when range.x <= value <= range.y (both ends included).
    static bool Has(Common::Vec2Int range, int value);
    // Moves the object's local position to the height y, keeping its x.
    static void SetLocalY(platform::Transform& transform, float y);
};

} // namespace Helpers
