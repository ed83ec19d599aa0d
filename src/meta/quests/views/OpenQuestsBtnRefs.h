// The board's button that opens the quests window, with its two check marks (a quest, or only an order, can
// be completed now) and the red point (new talk bubbles).
#pragma once

#include "meta/quests/views/CheckMarkRefs.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
class Canvas;
} // namespace platform::ui

namespace Quests::Refs {

class OpenQuestsBtnRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<CheckMarkRefs> greenCheckMark;
    platform::Ref<CheckMarkRefs> blueCheckMark;
    platform::Ref<platform::GameObject> redPointObj;
    // Raised above the tutorial's cover by the open-quests hint.
    platform::Ref<platform::ui::Canvas> canvas;
};

} // namespace Quests::Refs
