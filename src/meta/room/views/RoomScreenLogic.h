// Opens the room screen from the board's room button and goes back to the board from the room's own button.
#pragma once

#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
}

namespace Room::Views {

class RoomScreenLogic : public framework::SingleBehaviour {
public:
    platform::Ref<platform::GameObject> screen;
    platform::Ref<platform::ui::Button> openButton;
    platform::Ref<platform::ui::Button> backButton;

    void SetScreenShown(bool shown);
    bool IsScreenShown() const { return screen && screen->ActiveSelf(); }

protected:
    void OnAwake() override;
};

} // namespace Room::Views
