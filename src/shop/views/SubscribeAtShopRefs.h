// The subscription's tile in the shop: the solitaire game it pays for, with a button that opens the
// subscription window (on cooldown, or to subscribe), a play button, the countdown to the next game and the
// header.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Shop::Views {

class SubscribeAtShopRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> onCooldownBtn;
    platform::Ref<platform::ui::Button> subscribeBtn;
    platform::Ref<platform::ui::Button> playBtn;
    platform::Ref<platform::ui::Text> timeLeftText;
    platform::Ref<platform::GameObject> canvas;
    platform::Ref<platform::ui::Text> headerText;
};

} // namespace Shop::Views
