// One reward row of an event task card (experience, coins or stars): its "+amount" text. Shown only for a
// reward above 0.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Text;
}

namespace Bakery::Views {

class BakeryTaskRewardViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> amountText;
};

} // namespace Bakery::Views
