// A picture for board items and other scene pieces that live in the same 2D space as the widgets but not
// in a canvas: drawn before the canvases, in order of sortingOrder (ties: tree order), in its object's
// rectangle. It takes the pointer like a widget unless raycastTarget is off. Placed inside a canvas it is
// drawn in tree order with the widgets.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <string>

namespace platform::ui {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool raycastTarget = true;

protected:
    void Awake() override;
};

} // namespace platform::ui
