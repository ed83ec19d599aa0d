// The local ad service's stand-in advert on screen: while it "shows" a rewarded video or an interstitial, a
// full-screen panel above everything says so and counts down; once its time is up a close button appears,
// and pressing it ends the advert (as watched). Drawn in the window and kept in the headless tree alike, so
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
    platform::ui::Text* timer = nullptr;

    void Close();

protected:
    void OnUpdate() override;
};

// Builds the stand-in's canvas, panel, texts and close button as a new root object "AdStandIn".
AdStandInLogic* BuildAdStandIn(platform::GameObject& root, platform::LocalAdService& service);

} // namespace Ads::Logic
