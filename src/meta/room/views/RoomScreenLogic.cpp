/*
 * Links one button to showing and the other to hiding the same screen object, and skips a button
 * or screen that is not set.
 */
#include "meta/room/views/RoomScreenLogic.h"

#include "platform/ui/Button.h"

namespace Room::Views {

void RoomScreenLogic::OnAwake() {
    if (openButton)
        openButton->onClick.AddListener([this] { SetScreenShown(true); });
    if (backButton)
        backButton->onClick.AddListener([this] { SetScreenShown(false); });
}

void RoomScreenLogic::SetScreenShown(bool shown) {
    if (screen)
        screen->SetActive(shown);
}

} // namespace Room::Views
