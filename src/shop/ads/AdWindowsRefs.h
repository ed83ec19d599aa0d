// The two windows of the automatic interstitial: the countdown that announces the advert and its reward,
// and the collect window that pays the reward afterwards. Both show the reward's amount and the icon of its
// currency.
#pragma once

#include "platform/core/Component.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace platform

namespace Ads::Views {

class AdRefsBase : public platform::Component {
public:
    platform::GameObject* emeraldIcon = nullptr;
    platform::GameObject* coinIcon = nullptr;
    platform::GameObject* energyIcon = nullptr;
    platform::ui::Text* amount = nullptr;

    void DisableAll();
};

class AdWarningRefs : public AdRefsBase {
public:
    platform::ui::Text* timer = nullptr;
};

class AdCollectRefs : public AdRefsBase {
public:
    platform::ui::Button* collectButton = nullptr;
    platform::ui::Button* closeButton = nullptr;
};

} // namespace Ads::Views
