// One reward window: the kind of reward it shows, the screen it belongs to, its item slots in order and the
// tap area that picks the rewards up. ItemRewardRefs is one slot: its picture and the zone the item flies
// to the chest from.
#pragma once

#include "resources/rewards/EnumRewardSource.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Views {
class ViewRefs;
}

namespace Rewards {

struct ItemRewardRefs {
    platform::Ref<platform::ui::Image> image;
    platform::Ref<platform::GameObject> spawnZone;
};

class RewardsViewRefs : public platform::Component {
public:
    Data::EnumRewardSource source = Data::EnumRewardSource::None;
    platform::Ref<::Views::ViewRefs> view;
    std::vector<ItemRewardRefs> items;
    platform::Ref<platform::ui::Button> tapCatcher;
};

} // namespace Rewards
