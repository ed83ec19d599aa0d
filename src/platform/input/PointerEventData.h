// What a pointer handler learns about the pointer: where it is and was pressed, and which objects the
// router picked for entering, pressing, clicking and dragging. Positions are screen pixels of the reference
// resolution (1080 x 1920, y down).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform::input {

struct PointerEventData {
    Vector2 position;
    Vector2 delta; // since the previous pointer event
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;    // the topmost element under the pointer
    Ref<GameObject> rawPointerPress; // the topmost element when the pointer went down
    Ref<GameObject> pointerPress;    // the object whose handler took the press
    Ref<GameObject> pointerClick;    // the object that will hear the click
    Ref<GameObject> pointerDrag;     // the object whose handler takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the potential drag may clear this to start dragging on the first move.
    bool useDragThreshold = true;
};

} // namespace platform::input
