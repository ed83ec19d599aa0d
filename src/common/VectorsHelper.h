// Small operations on 2-D vectors and integer ranges.
#pragma once

#include "common/Vec2.h"
#include "common/Vec2Int.h"

namespace Helpers {

class VectorsHelper {
public:
    // A copy of the vector with its y replaced.
    static Common::Vec2 SetY(Common::Vec2 vector, float y);
    // True when range.x <= value <= range.y (both ends included).
    static bool Has(Common::Vec2Int range, int value);
};

} // namespace Helpers
