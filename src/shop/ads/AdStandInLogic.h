// The local ad service's stand-in advert on screen: while it "shows" a rewarded video or an interstitial, a
// full-screen panel above everything says so and counts down; once its time is up a close button appears,
// and pressing it ends the advert (as watched). Its "find out more" button is the advert's call to action:
// a tap counts as a click on the advert. While the service shows its banner, a strip along the bottom edge
// stands for it, over the board and under the pop-ups (letting taps through: the stand-in banner has no
// click of its own). Drawn in the window and kept in the headless tree alike, so
// the whole advert flow can be seen and driven by a script.
#pragma once

#include "framework/UpdateSystem.h"

namespace platform {
class GameObject;
class LocalAdService;
namespace ui {
class Text;
}
} // namespace platform

namespace Ads::Logic {

class AdStandInLogic : public framework::UpdateSystem {
public:
    platform::LocalAdService* service = nullptr;
    platform::GameObject* panel = nullptr;
    platform::GameObject* closeButton = nullptr;
    platform::GameObject* banner = nullptr;
    platform::ui::Text* timer = nullptr;

    void Close();
    void Visit();

protected:
    void OnUpdate() override;
};

// Builds the stand-in's canvas, panel, texts and close button as a new root object "AdStandIn".
AdStandInLogic* BuildAdStandIn(platform::GameObject& root, platform::LocalAdService& service);
// Builds the banner's strip on its own canvas, over the board and under the pop-ups, as the root "AdBanner".
void BuildAdBanner(platform::GameObject& root, AdStandInLogic& logic);

} // namespace Ads::Logic
