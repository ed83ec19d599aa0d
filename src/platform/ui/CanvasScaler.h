// Scales a root canvas so that a layout authored for the portrait reference resolution fits the screen:
// the factor matches the screen's width (match 0), its height (match 1) or a blend between them in
// logarithmic space. The canvas then measures screen / factor reference pixels.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform::ui {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    float ScaleFactor() const;

protected:
    // Its canvas on the same object keeps it at hand, whichever of the two woke first.
    void Awake() override;
    void OnDestroy() override;

private:
    // The last factor and what it was worked out from.
    mutable Vector2 _screen, _reference;
    mutable float _match = 0, _factor = 1;
    mutable bool _known = false;
};

} // namespace platform::ui
