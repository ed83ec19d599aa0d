// A group setting for an object and everything below it: alpha multiplied into every drawn element,
// whether the elements take the pointer (blocksRaycasts) and whether widgets react (interactable). Groups
// combine down the tree until one ignores its parents. A disabled group counts for nothing.
#pragma once

#include "platform/core/Component.h"

namespace platform::ui {

class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(true) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether every group over the object (its own included) lets its widgets react.
    static bool AllowsInteraction(const GameObject& object);
    // Whether every group over the object (its own included) lets its elements take the pointer.
    static bool AllowsRaycasts(const GameObject& object);
};

} // namespace platform::ui
