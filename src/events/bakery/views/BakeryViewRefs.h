// The scene records of the bakery's screens, filled by BuildBakery: the back button of the bakery board, the
// board's button that opens the orders window (with the time left and the tick shown when an order can be
// handed in), the order cards and the orders window, and the bakery room over the board (its characters with
// their order bubbles, the appliances' and the menu board's pictures).
#pragma once

#include "events/bakery/MenuTaskData.h"
#include "shop/data/EnumCharacter.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace platform::ui

namespace Common {
class TimeText;
}

namespace Views {
class ViewRefs;
}

namespace Bakery::Refs {

class BackToMainBtnRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> btn;
};

class OpenBakeryTasksBtnRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> btn;
    // Time left of the run.
    platform::Ref<Common::TimeText> timer;
    platform::Ref<platform::GameObject> greenCheckMark;
    // Whether the button takes touches.
    platform::Ref<platform::GameObject> raycaster;
};

// One order card of the orders window.
class BakeryTaskCardRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Image> characterImage;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Text> starsText;
    platform::Ref<platform::ui::Text> experienceText;
    platform::Ref<platform::ui::Text> coinsText;
    platform::Ref<platform::ui::Button> infoBtn;
    platform::Ref<platform::ui::Button> completeBtn;
    platform::Ref<platform::ui::Button> completeDebugBtn;
    // Where the payment's pieces fly from.
    platform::Ref<platform::GameObject> coinsSpawnZone;
    platform::Ref<platform::GameObject> expSpawnZone;
    platform::Ref<platform::GameObject> starsSpawnZone;
    // The order shown; none when the card is hidden.
    std::shared_ptr<Data::MenuTaskData> taskData;
};

class BakeryTasksViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<Common::TimeText> timeText;
    platform::Ref<platform::ui::Text> finishedText;
    std::vector<platform::Ref<BakeryTaskCardRefs>> tasks;
    // The star count and the next step's cost.
    platform::Ref<platform::ui::Text> starsText;
};

// One customer of the bakery room: the first open order the character placed, in a bubble tinted by the
// appliance its goods come from, or a tick once the Bakery board holds the item. A tap opens the orders window.
class CharacterAtBakeryRoomRefs : public platform::Component {
public:
    Room::Data::EnumCharacter character = Room::Data::EnumCharacter::None;
    platform::Ref<platform::ui::Button> btn;
    // Fades the whole character in and out.
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::Image> characterImage;
    // The order bubble, its tinted background and the ordered item's picture.
    platform::Ref<platform::GameObject> taskObj;
    platform::Ref<platform::ui::Image> bubbleImage;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::GameObject> greenCheckObj;
    // The order drawn; none while the character is away.
    std::shared_ptr<Data::MenuTaskData> task;
};

// The bakery room: its customers (children of this object) and one picture per level of each appliance and of
// the menu board; a level is shown by showing its picture alone.
class BakeryRoomRefs : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> fridgeImages;
    std::vector<platform::Ref<platform::GameObject>> ovenImages;
    std::vector<platform::Ref<platform::GameObject>> cookerImages;
    // Index menuLevel: 0 is the board before any menu is bought.
    std::vector<platform::Ref<platform::GameObject>> menuImages;
};

} // namespace Bakery::Refs
