// The inventory button on the board screen: the button that opens the window, the zone an item is dropped
// on to be stored, the three check marks that tell whether a stored item is wanted by a quest (green), by
// a daily order (blue) or by the weekly dungeon (yellow), and its canvas.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Storage::Refs {

class OpenStorageBtnRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::GameObject> zone;
    platform::Ref<platform::GameObject> greenCheckMark;
    platform::Ref<platform::GameObject> blueCheckMark;
    platform::Ref<platform::GameObject> yellowCheckMark;
    platform::Ref<platform::ui::Canvas> canvas;
};

} // namespace Storage::Refs
