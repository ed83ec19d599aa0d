// The button on an event's board that opens the event's tasks window, with the event's time left under it
// and a green tick for a task that can be handed in now. The event binds `btn` and hands `btn` and `canvas`
// to the tutorial; `raycaster` lets the button take the pointer (the bakery allows it only while its board
// is shown: raycaster->blocksRaycasts). BuildOpenEventTasksBtn makes one in the game's look.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <string>

namespace Common {
class MyButton;
class TimeText;
} // namespace Common

namespace platform {
class GameObject;
namespace ui {
class Canvas;
class CanvasGroup;
} // namespace ui
} // namespace platform

namespace GameEvents::Views {

class OpenEventTasksBtnRefs : public platform::Component {
public:
    platform::Ref<Common::MyButton> btn;
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<platform::ui::CanvasGroup> raycaster;
    platform::Ref<platform::GameObject> greenCheckMark;
    // The event's time left.
    platform::Ref<Common::TimeText> timer;
};

// The button, 200 wide, under `parent` with its centre `offset` from the parent's centre; `caption` names
// the window it opens.
OpenEventTasksBtnRefs* BuildOpenEventTasksBtn(platform::GameObject& parent, const std::string& name,
                                              const std::string& caption, platform::Vector2 offset);

} // namespace GameEvents::Views
