// The dungeon screen's references as the dungeon rules and the daily reward use them: the screen's view
// record, one task card per road (the card carries the price drawn on it), the golden room's overlay, the
// event's and the daily reward's countdowns, the steps and the prizes. Filled by the dungeon's builder.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class GameObject;
}
namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui
namespace Common {
class TimeText;
}
namespace Views {
class ViewRefs;
}

namespace Dungeons::Refs {

// One road's task card.
class TaskRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> itemImageNormal;
    // The daily reward's chance in percent, the road's coins, experience and steps.
    platform::Ref<platform::ui::Text> chancesText;
    platform::Ref<platform::ui::Text> coinsRewardText;
    platform::Ref<platform::ui::Text> expRewardText;
    platform::Ref<platform::ui::Text> stepsCountText;
    // Pays the road; shown while the player can pay it.
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::GameObject> readyObj;
    // Written by the screen: the price drawn on the card; one of them is None.
    Items::Data::ItemTypeAndLevel item;
    GoldenTools::Data::ToolsAmount tools;
};

// The golden room drawn over the roads until it is collected.
class DungeonGoldenRewardsRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::ui::Text> energyAmountText;
    platform::Ref<platform::ui::Text> coinsAmountText;
    std::vector<platform::Ref<platform::ui::Image>> items;
};

class DungeonViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> closeBtn;
    // Card i belongs to road i.
    std::vector<platform::Ref<TaskRefs>> tasks;
    platform::Ref<Common::TimeText> eventTimeLeftText;
    platform::Ref<platform::ui::Text> stepsText;
    platform::Ref<platform::ui::Image> grandPrizeImage;
    platform::Ref<platform::ui::Image> dailyRewardImage;
    platform::Ref<Common::TimeText> dailyRewardTimeLeftText;
    platform::Ref<platform::ui::Text> dungeonNameText;
    // Collects the golden room.
    platform::Ref<platform::ui::Button> overlayBtn;
    platform::Ref<DungeonGoldenRewardsRefs> roomWithRewards;
    // Shown when the event is over.
    platform::Ref<platform::GameObject> finishObj;
};

} // namespace Dungeons::Refs
