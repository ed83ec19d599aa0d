/*
 * Receives all pointer callbacks in one switch, which picks the event for each and hands it to a
 * shared step that logs on request and then raises it. The start and the moves of a drag are
 * raised twice, first plain and then with the pointer's data.
 */
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <string>

namespace Common {

bool SpriteTapCatcher::Active() const {
    return GetGameObject().ActiveSelf();
}

void SpriteTapCatcher::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void SpriteTapCatcher::SetVisible(bool visible) {
    if (auto* image = GetComponent<platform::ui::Image>())
        image->color.a = visible ? 0.5f : 0.01f;
    // Recorded even when the object has no image, so Visible reports the last request and not what
    // is drawn.
    _visible = visible;
}

void SpriteTapCatcher::Relay(const char* what, platform::ui::UiEvent<>& event) {
    if (showLog)
        platform::Log::Info(std::string(what) + " " + GetGameObject().Name(), this);
    event.Invoke();
}

void SpriteTapCatcher::OnPointerCallback(Callback callback, platform::input::PointerEventData& data) {
    switch (callback) {
    case Callback::Enter:
        return Relay("Enter", OnEnter);
    case Callback::Exit:
        return Relay("Exit", OnExit);
    case Callback::Down:
        return Relay("Down", OnDown);
    case Callback::Up:
        return Relay("Up", OnUp);
    case Callback::Click:
        return Relay("Click", OnClick);
    case Callback::BeginDrag:
        Relay("Begin drag", OnBeginDrag);
        OnBeginDragWithData.Invoke(data);
        return;
    case Callback::Drag:
        Relay("Drag", OnDrag);
        OnDragWithData.Invoke(data);
        return;
    case Callback::EndDrag:
        // The end of a drag has only the plain event; the pointer's data is dropped.
        return Relay("End drag", OnEndDrag);
    }
}

} // namespace Common
