// The quests window's scene references, as far as the orders reward bar drives them: the bar as a whole,
// the developer label with the open pack's id, and the bar's stages, each with the images of its reward
// and its three markers (collected, reached now, not reached yet).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace Quests::Refs {

class OrdersRewardStageRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::ui::Image>> rewardImages;
    platform::Ref<platform::GameObject> collectedObj;
    platform::Ref<platform::GameObject> notReadyObj;
    platform::Ref<platform::GameObject> nowObj;
};

class QuestsViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> rewardsObj;
    platform::Ref<platform::ui::Text> packIdText;
    std::vector<platform::Ref<OrdersRewardStageRefs>> orderRewardStages;
};

} // namespace Quests::Refs
