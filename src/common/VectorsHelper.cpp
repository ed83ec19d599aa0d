/*
 * Replaces or tests single coordinates: SetY changes its own by-value copy, SetLocalY the caller's
 * transform.
 */
#include "common/VectorsHelper.h"

#include "platform/core/Transform.h"

namespace Helpers {

Common::Vec2 VectorsHelper::SetY(Common::Vec2 vector, float y) {
    vector.y = y;
    return vector;
}

bool VectorsHelper::Has(Common::Vec2Int range, int value) {
    // A reversed range such as (5, 3) holds nothing.
    return range.x <= value && value <= range.y;
}

void VectorsHelper::SetLocalY(platform::Transform& transform, float y) {
    transform.localPosition.y = y;
}

} // namespace Helpers
