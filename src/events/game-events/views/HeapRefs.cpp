/*
 * Switches the heap's pictures between their own look and gray, touching the materials only when
 * the flag changes.
 */
#include "events/game-events/views/HeapRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace GameEvents::Views {

void HeapRefs::SetIsActive(bool value) {
    // The flag starts true, so a first call with true leaves the materials alone.
    if (value == _isActive)
        return;
    _isActive = value;
    ChangeMaterial(value);
}

void HeapRefs::ChangeMaterial(bool heapStatus) {
    for (const auto& image : images)
        if (image)
            image->material = heapStatus ? nullptr : grayMaterial;
}

void HeapRefs::Reset() {
    images.clear();
    for (platform::ui::Image* image : GetGameObject().GetComponentsInChildren<platform::ui::Image>(true))
        images.emplace_back(image);
}

} // namespace GameEvents::Views
