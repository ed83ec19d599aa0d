// One task card of an event's tasks window (the bakery's orders, the astronomy tasks): who asks, the item
// asked for, whether it can be handed in now, and the rows of what it pays. The task windows bind its
// buttons, start the reward flights from its spawn zones and call one of the Draw forms; at most one of the
// two task records is kept. BuildEventTaskCard makes one in the game's look.
#pragma once

#include "events/astronomy/AstronomyTaskData.h"
#include "events/bakery/MenuTaskData.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Bakery::Views {
class BakeryTaskRewardViewRefs;
}

namespace Common {
class MyButton;
}

namespace platform {
class GameObject;
namespace ui {
class Canvas;
class Image;
} // namespace ui
} // namespace platform

namespace GameEvents::Views {

class EventTaskViewRefs : public platform::Component {
public:
    using RewardRows = std::vector<platform::Ref<Bakery::Views::BakeryTaskRewardViewRefs>>;

    platform::Ref<platform::ui::Image> characterImage;
    platform::Ref<platform::ui::Image> subCharacterImage;
    platform::Ref<platform::ui::Image> taskItemImage;
    platform::Ref<platform::GameObject> cannotBeCompleteObj;
    platform::Ref<platform::GameObject> canBeCompleteObj;
    // Where the reward flights of a completed task start.
    platform::Ref<platform::GameObject> expSpawnZone;
    platform::Ref<platform::GameObject> coinsSpawnZone;
    platform::Ref<platform::GameObject> starsSpawnZone;
    RewardRows expRewards;
    RewardRows coinsRewards;
    RewardRows starsRewards;
    platform::Ref<Common::MyButton> infoBtn;
    platform::Ref<Common::MyButton> completeBtn;
    platform::Ref<Common::MyButton> completeDebugBtn;
    platform::Ref<platform::ui::Canvas> completeBtnCanvas;
    std::optional<Bakery::Data::MenuTaskData> taskData;
    std::optional<Astronomy::Data::AstronomyTaskData> astronomyTaskData;

    // Forgets the task and hides the card.
    void DrawWithoutData();
    // A bakery order: no second picture, the order's stars, coins and experience.
    void Draw(const Bakery::Data::MenuTaskData& newTaskData, bool isTaskCanBeComplete,
              const std::string& characterSprite, const std::string& itemSprite, bool isDebug);
    // An astronomy task: the generator's picture beside the character.
    void Draw(const Astronomy::Data::AstronomyTaskData& newAstronomyTaskData, bool isTaskCanBeComplete,
              const std::string& characterSprite, const std::string& generatorSprite, const std::string& itemSprite,
              bool isDebug);
    // Shows the card; an empty subCharacterSprite hides the second picture; a row shows for an amount above 0.
    void Draw(bool isTaskCanBeComplete, const std::string& characterSprite, const std::string& subCharacterSprite,
              const std::string& itemSprite, bool isDebug, int32_t stars, int32_t coins, int32_t exp);
};

// A card `size` large under `parent`, its centre `offset` from the parent's centre; hidden until drawn.
EventTaskViewRefs* BuildEventTaskCard(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                                      platform::Vector2 offset = {0, 0});

} // namespace GameEvents::Views
