/*
 * Builds the animator controller for a dialog figure and switches its states by trigger. Its clips
 * animate one picture's scale, shade and opacity, for a figure that is shown, speaks, listens or
 * leaves. The controller is built on the first call to Figure and shared by later callers, while
 * SetTrigger works on the caller's own animator.
 */
#include "meta/dialogs/views/DialogCharacterAnimations.h"

#include "platform/animation/Animator.h"

#include <vector>

namespace Dialogs {

namespace anim = platform::animation;
using anim::Clip;
using anim::Keyframe;
using anim::Keys;
using anim::Property;
using anim::Track;

namespace {

// These names must match the trigger conditions in Figure; SetTrigger clears only the names listed
// here.
constexpr const char* Triggers[] = {"Activate", "Deactivate", "Disappear"};

// The picture's scale, shade and opacity along a clip.
std::vector<Track> Picture(std::vector<Keyframe> scale, std::vector<Keyframe> shade, std::vector<Keyframe> alpha) {
    // Both scale axes get the same keys, which keeps the picture's proportions, and equal red,
    // green and blue keys darken it without tinting.
    const std::string picture = DialogCharacterAnimations::PicturePath;
    return {Keys(picture, Property::ScaleX, scale), Keys(picture, Property::ScaleY, scale),
            Keys(picture, Property::ColorR, shade), Keys(picture, Property::ColorG, shade),
            Keys(picture, Property::ColorB, shade), Keys(picture, Property::Alpha, alpha)};
}

} // namespace

std::shared_ptr<const anim::AnimatorController> DialogCharacterAnimations::Figure() {
    static const std::shared_ptr<const anim::AnimatorController> controller = [] {
        auto c = std::make_shared<anim::AnimatorController>();
        const float step = StepSeconds;
        const float away = DisappearSeconds;
        const float small = ListeningScale;
        const float dark = ListeningShade;
        // Activate starts from the small, dark pose in which Deactivate ends, so a listener turns
        // speaker without a jump; it overshoots to 1.04 at 60% of the step and settles at 1. The
        // clips that look constant in opacity still key it at 1, which brings back a figure that
        // Disappear has faded to 0.
        c->states = {
            {ShownState, Clip("DialogFigureShown", step, false, Picture({{0, 1}}, {{0, 1}}, {{0, 1}})), 1},
            {"Active",
             Clip("DialogFigureActivate", step, false,
                  Picture({{0, small}, {step * 0.6f, 1.04f}, {step, 1}}, {{0, dark}, {step, 1}}, {{0, 1}})),
             1},
            {"Inactive",
             Clip("DialogFigureDeactivate", step, false,
                  Picture({{0, 1}, {step, small}}, {{0, 1}, {step, dark}}, {{0, 1}})),
             1},
            {"Disappear",
             Clip("DialogFigureDisappear", away, false,
                  Picture({{0, 1}, {away, 0.85f}}, {{0, 1}}, {{0, 1}, {away, 0}})),
             1},
        };
        c->defaultState = ShownState;
        c->transitions = {
            {"", "Active", {{anim::Condition::Kind::Trigger, "Activate"}}},
            {"", "Inactive", {{anim::Condition::Kind::Trigger, "Deactivate"}}},
            {"", "Disappear", {{anim::Condition::Kind::Trigger, "Disappear"}}},
        };
        return c;
    }();
    return controller;
}

// Clears the other triggers first, so the latest request wins. With Deactivate and then Activate
// set before the animator has used either, only Activate remains; otherwise the older one could
// still fire afterwards.
void DialogCharacterAnimations::SetTrigger(anim::Animator& animator, const std::string& trigger) {
    for (const char* other : Triggers)
        if (trigger != other)
            animator.ResetTrigger(other);
    animator.SetTrigger(trigger);
}

} // namespace Dialogs
