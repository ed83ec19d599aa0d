// The pointer router: each frame (FrameStage::Input) it turns the frame's pointer events into the handler
// calls of platform/input/PointerHandlers.h, the way a player's finger or mouse acts on what is drawn.
// Hits follow the drawing order of platform/ui/DrawList.h, topmost first: an element takes the pointer
// when its graphic or sprite is a raycast target, no canvas group above it blocks raycasts, the point is
// inside its rectangle (and its scroll view's and masks' clips, outside a cut-out's hole) and its graphic accepts the
// point (an image's alpha threshold). A press goes to the nearest handler of down (or else click) from the hit element
// upwards; moving past dragThreshold from the press starts a drag on the nearest drag handler, and when that is another
// object the press is let go without a click. The mouse hovers: enter and exit also follow moves without a press. A
// press ends the selection; the selectable it presses becomes the selected object.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/DrawList.h"

#include <vector>

namespace platform::input {

class PointerRouter {
public:
    static constexpr FrameStage HookStage = FrameStage::Input;

    explicit PointerRouter(Engine& engine) : _engine(engine) {}
    static PointerRouter& Of(Engine& engine);

    float dragThreshold = 10; // reference pixels

    // The topmost element at the point that takes the pointer, or nullptr. Lays out the canvases first.
    GameObject* Raycast(Vector2 screenPoint);
    const PointerEventData& Data() const { return _data; }
    bool IsPressed() const { return _pressed; }
    // The selected object: the last selectable pressed, until a press anywhere else (nullptr: none).
    GameObject* Selected() const { return _selected.Get(); }
    void SetSelected(GameObject* object) { _selected = object; }
    void OnFrame();

private:
    void Process(const PointerEvent& event);
    GameObject* HitTest(Vector2 screenPoint);
    void HandleEnterExit(GameObject* newEnter);
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    void Drag();

    Engine& _engine;
    ui::DrawList _drawList;
    Ref<GameObject> _selected;
    PointerEventData _data;
    bool _pressed = false;
    bool _seenPointer = false;
    std::vector<Ref<GameObject>> _hovered;
};

} // namespace platform::input
