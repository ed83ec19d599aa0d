// The Christmas screen's scene references, filled by its builder: the screen's record, its back button, the
// button and panel of the task list, the stars counter, and the two board areas it swaps (the main board's
// and the Christmas board's).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::ui {
class Button;
class Canvas;
class Text;
} // namespace platform::ui

namespace Views {
class ViewRefs;
}

namespace Xmas::Refs {

// One row of the task list: the asked item's picture and name, what it pays, and its complete button.
class XmasTaskRowRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> row;
    platform::Ref<platform::ui::Text> title;
    platform::Ref<platform::ui::Text> reward;
    platform::Ref<platform::GameObject> itemPicture;
    platform::Ref<platform::ui::Button> completeBtn;
};

class XmasViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> backBtn;
    platform::Ref<platform::ui::Button> openTasksBtn;
    platform::Ref<platform::ui::Canvas> openTasksCanvas;
    // On the task list's button: some task can be handed in.
    platform::Ref<platform::GameObject> taskCanBeCompletedNotifier;
    platform::Ref<platform::GameObject> tasksPanel;
    platform::Ref<platform::ui::Text> starsText;
    std::vector<platform::Ref<XmasTaskRowRefs>> taskRows;
    platform::Ref<platform::GameObject> mainBoardView;
    platform::Ref<platform::GameObject> xmasBoardView;
};

} // namespace Xmas::Refs
