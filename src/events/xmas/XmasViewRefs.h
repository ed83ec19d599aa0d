// The Christmas screen's scene references, filled by its builder: the screen's record, its back button, the
// Tasks button (which opens the tasks window) with its canvas and notifier, the stars counter, and the two
// board areas it swaps (the main board's and the Christmas board's).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
class Canvas;
class Text;
} // namespace platform::ui

namespace Views {
class ViewRefs;
}

namespace Xmas::Refs {

class XmasViewRefs : public platform::Component {
public:
    platform::Ref<::Views::ViewRefs> view;
    platform::Ref<platform::ui::Button> backBtn;
    platform::Ref<platform::ui::Button> openTasksBtn;
    platform::Ref<platform::ui::Canvas> openTasksCanvas;
    // On the Tasks button: some task can be handed in.
    platform::Ref<platform::GameObject> taskCanBeCompletedNotifier;
    platform::Ref<platform::ui::Text> starsText;
    platform::Ref<platform::GameObject> mainBoardView;
    platform::Ref<platform::GameObject> xmasBoardView;
};

} // namespace Xmas::Refs
