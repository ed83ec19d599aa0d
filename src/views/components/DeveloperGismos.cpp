/*
 * Draws developer outlines through a WireShape that the base class creates, shows and refills,
 * while the derived classes supply the lines in Outline.
 */
#include "views/components/DeveloperGismos.h"

#include "framework/dev/DevFeature.h"

#include "platform/core/GameObject.h"
#include "platform/ui/WireShape.h"

namespace Common {

using platform::ui::WireShape;

void DeveloperGismo::OnStart() {
    Refresh();
}

void DeveloperGismo::Update() {
    Refresh();
}

void DeveloperGismo::Refresh() {
    const bool shown = framework::DevFeature::IsOn(_dev.Get());
    // The WireShape is added the first time developer mode is found on, so objects never outlined
    // carry no extra component.
    if (!_shape) {
        if (!shown)
            return;
        _shape = GetGameObject().AddComponent<WireShape>();
        _shape->color = LineColor;
    }
    _shape->SetEnabled(shown);
    if (shown) {
        // Outline appends, so without clearing the lines would pile up with each refresh.
        _shape->lines.clear();
        Outline(*_shape);
    }
}

void LevelBlockGismos::Outline(WireShape& shape) const {
    shape.lines.push_back(WireShape::Box({centerOffset.x * PixelsPerUnit, centerOffset.y * PixelsPerUnit},
                                         {blockSize.x * PixelsPerUnit, blockSize.y * PixelsPerUnit}));
}

void Point3dGismos::Outline(WireShape& shape) const {
    // The radius comes to 0.2 * 100 = 20 reference pixels.
    shape.lines.push_back(WireShape::Circle({0, 0}, Radius * PixelsPerUnit));
}

} // namespace Common
