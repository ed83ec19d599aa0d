// The heap picture of a reward-ladder bar: shown for a step of several items, in its own colours while the
// step is unpaid and with the gray material once it is paid. Only a change of IsActive changes the images.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace platform::ui {
class Image;
class Material;
} // namespace platform::ui

namespace GameEvents::Views {

class HeapRefs : public framework::DefaultBehaviour {
public:
    std::vector<platform::Ref<platform::ui::Image>> images;
    std::shared_ptr<platform::ui::Material> grayMaterial;

    bool IsActive() const { return _isActive; }
    // A different value restyles the images: their own look when true, gray when false.
    void SetIsActive(bool value);
    void ChangeMaterial(bool heapStatus);
    // Takes every image among the children (inactive ones too) as the heap's images.
    void Reset();

private:
    bool _isActive = true;
};

} // namespace GameEvents::Views
