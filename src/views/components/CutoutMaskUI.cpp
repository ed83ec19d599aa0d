/*
 * Overrides the material an image is drawn with so that its stencil test is inverted.
 */
#include "views/components/CutoutMaskUI.h"

#include "platform/ui/Material.h"

namespace Common {

using platform::ui::Material;

std::shared_ptr<Material> CutoutMaskUI::GetMaterialForRendering() const {
    const std::shared_ptr<Material> normal = Image::GetMaterialForRendering();
    // The change goes into a copy, since the normal material may be shared with other images.
    std::shared_ptr<Material> copy = normal ? normal->Copy() : std::make_shared<Material>();
    copy->SetFloat("_StencilComp", Material::StencilNotEqual);
    return copy;
}

} // namespace Common
