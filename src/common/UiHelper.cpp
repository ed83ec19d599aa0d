/*
 * Acts directly on the widgets passed in and keeps no state between calls.
 */
#include "common/UiHelper.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace Helpers {

void UiHelper::SetAlpha(platform::ui::Image& image, float alpha) {
    image.color.a = alpha;
}

void UiHelper::ForceUpdate(platform::ui::LayoutGroup& layoutGroup) {
    platform::ui::Canvas::ForceUpdateCanvases(layoutGroup.GetEngine());
    // Comes after the canvas pass, so the group's own arrangement is the last one applied.
    layoutGroup.SetLayout();
}

} // namespace Helpers
