#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpritePictures.h"
#include "platform/render/SpriteTable.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Vector2 Image::NativeSize() const {
    const auto* def = render::SpriteTable::Default().Find(sprite);
    return def ? def->nativeSize : Vector2{};
}

void Image::SetNativeSize() {
    const Vector2 size = NativeSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    RectTransform::SetSizeWithCurrentAnchors(GetGameObject(), Axis::Horizontal, size.x);
    RectTransform::SetSizeWithCurrentAnchors(GetGameObject(), Axis::Vertical, size.y);
}

bool Image::IsRaycastLocationValid(Vector2 localPoint, const Rect& localRect) const {
    if (alphaHitTestMinimumThreshold <= 0)
        return true;
    const auto* def = render::SpriteTable::Default().Find(sprite);
    if (!def)
        return true;
    return render::SpritePictures::Shared().AlphaAt(*def, localPoint, localRect) >= alphaHitTestMinimumThreshold;
}

} // namespace platform::ui
