// A stencil mask: the maskable widgets under its object are drawn only inside its rectangle (its box on
// screen), and take the pointer only there; a widget whose material cuts out masks (Material.h) is drawn
// only outside it instead, so it shows with a hole in the mask's shape. Masks inside masks narrow to where
// they overlap. The mask's own widget is drawn unless showMaskGraphic is off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

namespace platform::ui {

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    // The parts of `area` outside `hole`, as up to four boxes (above, below, left and right of it); the
    // whole area when they do not overlap, none when the hole covers it.
    static std::vector<Rect> Outside(const Rect& area, const Rect& hole);
};

} // namespace platform::ui
