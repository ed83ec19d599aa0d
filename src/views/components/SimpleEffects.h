// Quick fades of texts and canvas groups used by many views: in over 0.2 seconds, out over 0.15 seconds
// (then the object is deactivated), or either at once. Each first stops the running tweens of what it fades.
#pragma once

namespace platform::ui {
class CanvasGroup;
class Text;
} // namespace platform::ui

namespace Common {

class SimpleEffects {
public:
    static constexpr float FadeInDuration = 0.2f;
    static constexpr float FadeOutDuration = 0.15f;

    // Activates the text's object and brings its alpha to 1.
    static void FadeIn(platform::ui::Text& text, bool instant = false);
    // Brings the text's alpha to 0 and then deactivates its object; nothing when the object is inactive.
    static void FadeOut(platform::ui::Text& text, bool instant = false);
    static void FadeIn(platform::ui::CanvasGroup& group);
    static void FadeOut(platform::ui::CanvasGroup& group, bool instant = false);
};

} // namespace Common
