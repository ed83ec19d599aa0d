// The coin counter in the top bar: the text that shows the shown coins and the button that opens the shop
// at its coin packs.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Shop::Views {

class MoneyViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> moneyText;
    platform::Ref<platform::ui::Button> btn;
};

} // namespace Shop::Views
