// The orders reward pop-up: its views (shown and hidden together), the reward object and image, the tap
// area that collects, the point the reward flies from, whether it is up and what it now offers.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::ui {
class Button;
class Image;
} // namespace platform::ui

namespace Quests::Refs {

class OrdersRewardViewRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> views;
    platform::Ref<platform::GameObject> rewardObj;
    platform::Ref<platform::ui::Image> rewardImage;
    platform::Ref<platform::ui::Button> tapCatcher;
    platform::Ref<platform::GameObject> rewardSource;
    bool isActive = false;
    Items::Data::ItemTypeAndLevel reward;
    GoldenTools::Data::ToolsAmount toolsAmount;
};

} // namespace Quests::Refs
