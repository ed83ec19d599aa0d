// An image cut out of the masks above it: each time it is drawn, its material is a fresh copy of its
// normal one with the stencil comparison "_StencilComp" set to not-equal, so it shows only where no mask
// covers it, a hole in the mask's shape.
#pragma once

#include "platform/ui/Image.h"

namespace Common {

class CutoutMaskUI : public platform::ui::Image {
public:
    std::shared_ptr<platform::ui::Material> GetMaterialForRendering() const override;
};

} // namespace Common
