// The small pop-up that offers to pay the missing coins of a spend with emeralds: the pop-up and its shade,
// the message and the emerald price, the close button, the tap catcher on the shade, the convert button, where
// the spent coins start their flight, and whether the pop-up is open.
#pragma once

#include "views/View.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Shop::Views {

class ConvertCoinsToEmeraldsViewRefs : public platform::Component {
public:
    platform::Ref<::Views::View> view;
    platform::Ref<::Views::View> shade;
    platform::Ref<platform::ui::Text> infoText;
    platform::Ref<platform::ui::Text> emeraldsText;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<Common::SpriteTapCatcher> tapCatcher;
    platform::Ref<platform::ui::Button> convertBtn;
    platform::Ref<platform::GameObject> coinsSpawnZone;
    bool isActive = false;
};

} // namespace Shop::Views
