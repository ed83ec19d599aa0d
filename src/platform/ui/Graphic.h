// The base of every drawn widget (Image, Text): a colour, whether it takes the pointer, and a tint that
// widget states cross-fade (a button's colour block). The drawn colour is colour times tint. Awaking a
// graphic starts the pointer router, so it takes input even without a canvas above it. Its material (none:
// the plain one) carries the renderer's effects (platform/ui/Material.h); a maskable graphic is drawn only
// inside the masks above it (platform/ui/Mask.h).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <memory>

namespace platform::ui {

class Material;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    bool maskable = true;
    // The material given to this graphic; none draws it plain.
    std::shared_ptr<Material> material;

    // The material it is drawn with, asked by the renderer at every drawing: the given one here.
    virtual std::shared_ptr<Material> GetMaterialForRendering() const { return material; }

    Color Tint() const { return _tint; }
    Color DrawColor() const;
    // Fades the tint to `target` over `duration` seconds (0: at once), in real time when ignoreTimeScale;
    // without useAlpha the tint keeps its alpha. A new fade replaces a running one.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Whether a point of the element's own rectangle takes the pointer; the rectangle test is done.
    virtual bool IsRaycastLocationValid(Vector2 localPoint, const Rect& localRect) const;

protected:
    void Awake() override;

private:
    void FadeTintTo(Color target, float duration, bool ignoreTimeScale);

    Color _tint = Color::White();
};

} // namespace platform::ui
