// The pop-up that offers to shorten a wait: its screen, the countdown of what is left, the emerald price,
// the buttons of each way to skip, the countdowns until the next advert, the minutes a partial skip takes
// off, the result picture of a cooking mortar and the timer of a generator; and the item it is about.
#pragma once

#include "views/TimeText.h"
#include "views/ViewRefs.h"

#include "framework/DefaultBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Items::Refs {

class ItemRefs;

class SkipCooldownsViewRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<Common::TimeText> timeLeftText;
    platform::Ref<platform::ui::Text> costInEmeraldsText;
    platform::Ref<platform::ui::Button> skipByEmeraldsBtn;
    platform::Ref<platform::ui::Button> skipFullByAdBtn;
    platform::Ref<platform::ui::Button> skipPartByAdBtn;
    platform::Ref<platform::ui::Button> skipFullBySubscriptionBtn;
    platform::Ref<platform::ui::Button> skipPartBySubscriptionBtn;
    platform::Ref<platform::ui::Button> skipOnCooldownBtn;
    platform::Ref<platform::ui::Button> skipForSubscriptionOnCooldownBtn;
    platform::Ref<platform::ui::Button> skipForFreeBtn;
    std::vector<platform::Ref<Common::TimeText>> adCooldownLeftTimeTexts;
    platform::Ref<platform::ui::Text> skipPartTimeText;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::GameObject> timerObj;

    // The item the pop-up is about, and its wait in minutes.
    ItemRefs* item = nullptr;
    float cooldownTimeLeftInMinutes = 0.0f;
};

} // namespace Items::Refs
