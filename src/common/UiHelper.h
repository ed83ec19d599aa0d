// Small operations on interface widgets: an image's alpha, and an immediate layout of a layout group for
// code that must read the arranged rectangles in the same frame.
#pragma once

namespace platform::ui {
class Image;
class LayoutGroup;
} // namespace platform::ui

namespace Helpers {

class UiHelper {
public:
    // The image's colour with its alpha replaced; red, green and blue kept.
    static void SetAlpha(platform::ui::Image& image, float alpha);
    // Lays every canvas out at once, then arranges the group's own children again.
    static void ForceUpdate(platform::ui::LayoutGroup& layoutGroup);
};

} // namespace Helpers
