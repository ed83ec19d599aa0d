// The scene records of the bakery's screens, filled by BuildBakery: the back button of the bakery board, the
// board's button that opens the orders window (with the time left and the tick shown when an order can be
// handed in), the order cards and the orders window.
#pragma once

#include "events/bakery/MenuTaskData.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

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

} // namespace Bakery::Refs
