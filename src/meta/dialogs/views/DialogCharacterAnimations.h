// The dialog window's figure animations, authored here as data: a figure steps forward and brightens when
// it starts speaking ("Activate"), steps back and dims while another speaks ("Deactivate") and fades away
// when it leaves the window ("Disappear"). The clips move the figure's picture only, so the side a figure is
// mirrored for stays the dialog's. Every figure shares one controller.
#pragma once

#include <memory>
#include <string>

namespace platform::animation {
class Animator;
struct AnimatorController;
} // namespace platform::animation

namespace Dialogs {

class DialogCharacterAnimations {
public:
    // The animated child, under the figure's object.
    static constexpr const char* PicturePath = "Picture";
    static constexpr const char* ShownState = "Shown";

    // "Shown" (as brought in), "Active", "Inactive" and "Disappear", each reached by its trigger from any other.
    static std::shared_ptr<const platform::animation::AnimatorController> Figure();
    // Sets one of the three triggers and clears the other two, so that a trigger set while its state already
    // plays is not taken later.
    static void SetTrigger(platform::animation::Animator& animator, const std::string& trigger);

    static constexpr float StepSeconds = 0.25f;
    static constexpr float DisappearSeconds = 0.5f;
    // The picture of a figure that listens: a little smaller and darker.
    static constexpr float ListeningScale = 0.92f;
    static constexpr float ListeningShade = 0.65f;
};

} // namespace Dialogs
