// Turns the pointer callbacks on an interface element (board cells, balloons, buttons drawn as sprites) into
// plain events that game logic subscribes to, so no game class implements the pointer interfaces itself.
// Each event is raised only when someone listens; with showLog every callback is also logged. Hiding the
// catcher (Visible false) leaves its image at alpha 0.01, all but invisible and still taking touches.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Common {

// The pointer interfaces, answered in one place. It exists because the catcher's events carry the names of
// the callbacks (OnBeginDrag, OnDrag, OnEndDrag): the handlers live in this base, and the catcher's events
// of the same names hide them without changing what the pointer router calls.
class PointerCallbackRelay : public platform::input::IPointerEnterHandler,
                             public platform::input::IPointerExitHandler,
                             public platform::input::IPointerDownHandler,
                             public platform::input::IPointerUpHandler,
                             public platform::input::IPointerClickHandler,
                             public platform::input::IBeginDragHandler,
                             public platform::input::IDragHandler,
                             public platform::input::IEndDragHandler {
public:
    enum class Callback { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

    void OnPointerEnter(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::Enter, data); }
    void OnPointerExit(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::Exit, data); }
    void OnPointerDown(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::Down, data); }
    void OnPointerUp(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::Up, data); }
    void OnPointerClick(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::Click, data); }
    void OnBeginDrag(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::BeginDrag, data); }
    void OnDrag(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::Drag, data); }
    void OnEndDrag(platform::input::PointerEventData& data) final { OnPointerCallback(Callback::EndDrag, data); }

protected:
    virtual void OnPointerCallback(Callback callback, platform::input::PointerEventData& data) = 0;
};

class SpriteTapCatcher : public platform::Component, public PointerCallbackRelay {
public:
    bool showLog = false;
    platform::Vector2 tapPosition; // kept for authored data; the game does not read it

    platform::ui::UiEvent<> OnEnter, OnExit, OnDown, OnUp, OnClick, OnBeginDrag, OnDrag, OnEndDrag;
    // Raised at the start of a drag, after OnBeginDrag, with the pointer's data.
    platform::ui::UiEvent<const platform::input::PointerEventData&> OnBeginDragWithData;
    // Raised on every move of a drag, after OnDrag, with the pointer's data.
    platform::ui::UiEvent<const platform::input::PointerEventData&> OnDragWithData;

    // Whether the catcher's object itself is active, and switching it.
    bool Active() const;
    void SetActive(bool active);
    // The last value given to SetVisible (false at start).
    bool Visible() const { return _visible; }
    // Sets the alpha of the object's image to 0.5 (true) or 0.01 (false), keeping its red, green and blue.
    void SetVisible(bool visible);

protected:
    void OnPointerCallback(Callback callback, platform::input::PointerEventData& data) override;

private:
    void Relay(const char* what, platform::ui::UiEvent<>& event);

    bool _visible = false;
};

} // namespace Common
