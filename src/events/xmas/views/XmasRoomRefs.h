// The Christmas winter scene's references, filled by its builder: the scene's panel and its buttons, the shade
// laid over it while a picture cross-fades, its three stages (the bridge with two snowmen, the house with a
// tree and Santa, the catapult with a snow globe) and the task markers standing in it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
} // namespace platform::ui

namespace Room::Refs {
class RoomQuestRefs;
}

namespace Xmas::Views {

// A stage is shown and hidden on its canvas group's object.
struct XmasRoomBridgeRefs {
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::Image> background;
    platform::Ref<platform::ui::Image> bridgeImage;
    platform::Ref<platform::ui::Image> snowMan1Image;
    platform::Ref<platform::ui::Image> snowMan2Image;
    // The bridge's stages 0 to 3.
    std::vector<std::string> bridgeSprites;
    platform::Ref<platform::GameObject> questsObj;
};

struct XmasRoomHouseRefs {
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::Image> background;
    platform::Ref<platform::ui::Image> treeImage;
    platform::Ref<platform::ui::Image> santaImage;
    // Santa before and after the carrots.
    std::vector<std::string> santaSprite;
    platform::Ref<platform::GameObject> questsObj;
};

struct XmasRoomCatapultRefs {
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<platform::ui::Image> background;
    platform::Ref<platform::ui::Image> catapultImage;
    platform::Ref<platform::ui::Image> snowglobeImage;
    std::vector<std::string> snowglobeSprites;
};

class XmasRoomRefs : public platform::Component {
public:
    // The scene's panel over the Christmas board, and the buttons that open and close it.
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::ui::Button> openBtn;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<platform::GameObject> shade;
    XmasRoomBridgeRefs bridge;
    XmasRoomHouseRefs house;
    XmasRoomCatapultRefs catapult;
    // Every task marker under the scene, hidden ones included.
    std::vector<platform::Ref<Room::Refs::RoomQuestRefs>> quests;
};

} // namespace Xmas::Views
