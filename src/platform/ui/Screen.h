// The screen the interface is laid out on and drawn to, in pixels. Front ends and tests set it; it is the
// reference resolution (1080 x 1920) unless told otherwise. Canvases size themselves from it.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform::ui {

class Screen {
public:
    static constexpr FrameStage HookStage = FrameStage::Render;
    static constexpr Vector2 ReferenceResolution{1080, 1920};

    explicit Screen(Engine&) {}
    static Screen& Of(Engine& engine);

    Vector2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    // Sizes below one pixel are refused (logged) and the old size is kept.
    void SetSize(Vector2 size);
    void OnFrame() {}

private:
    Vector2 _size = ReferenceResolution;
};

} // namespace platform::ui
