// A panel effect that slides the panel in from one full screen beyond an edge (entrance) or out towards it
// (exit). The distance is the screen's size, or the size of the panel's root rectangle without
// useScreenSize.
#pragma once

#include "views/EnumViewMoveDirection.h"
#include "views/ViewAnimationBase.h"

#include "platform/core/Math.h"

namespace Views {

class ViewMoveAnimation : public ViewAnimationBase {
public:
    EnumViewMoveDirection moveDirection = EnumViewMoveDirection::Bottom;
    bool useScreenSize = true;

    // The unit vector of the edge with y pointing up: Left (-1, 0), Right (1, 0), Top (0, 1), Bottom (0, -1).
    // Throws std::out_of_range naming "direction" for a value outside the enumeration.
    static platform::Vector2 ToVector(EnumViewMoveDirection direction);
    // Where the panel sits one screen (or root rectangle) beyond the edge, in its local position (y down).
    platform::Vector2 OffscreenPosition() const;

protected:
    void InitializeAnimation() override;
};

} // namespace Views
