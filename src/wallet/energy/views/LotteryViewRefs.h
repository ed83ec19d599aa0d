// The lottery's scene references: the window (its screen, its gifts in order, the best prize, the texts
// shown while it is closed or after a win, the cover over the gifts and the time to the next slot), one
// gift (closed and open looks, a picture per amount it can show, its button and the zone its energy flies
// from) and the lottery tile of the get-more-energy window.
#pragma once

#include "views/TimeText.h"
#include "views/components/MyButton.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Views {
class ViewRefs;
}

namespace Lottery {

class GiftAtLotteryViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> giftObj;
    platform::Ref<platform::GameObject> energyObj;
    std::vector<platform::Ref<platform::GameObject>> energyImages;
    platform::Ref<platform::ui::Text> energyText;
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::GameObject> collectableSpawnZone;
    // Effects of the player's gift and of the others; no particles are drawn yet.
    platform::Ref<platform::GameObject> psStrong;
    platform::Ref<platform::GameObject> psWeak;
    bool isOpened = false;
};

class LotteryViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    std::vector<platform::Ref<GiftAtLotteryViewRefs>> gifts;
    platform::Ref<platform::ui::Text> maxEnergyText;
    platform::Ref<platform::GameObject> comeBackLaterTextObj;
    platform::Ref<platform::GameObject> winEnergyTextObj;
    // "Pick a gift!" until a gift is opened, then what it gave.
    platform::Ref<platform::ui::Text> winEnergyText;
    platform::Ref<platform::GameObject> coverObj;
    platform::Ref<Common::TimeText> timeLeftText;
};

class LotteryOfferRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> readyObj;
    platform::Ref<platform::GameObject> onCooldownObj;
    platform::Ref<platform::GameObject> redPointObj;
    platform::Ref<platform::ui::Text> cooldownText;
    platform::Ref<platform::ui::Text> readyTimeLeftText;
    platform::Ref<Common::MyButton> getBtn;
};

} // namespace Lottery
