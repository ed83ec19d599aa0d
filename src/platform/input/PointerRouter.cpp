/*
 * Turns the frame's pointer events into handler calls, one event at a time: Process hit-tests the
 * position, then updates hover, press, drag or release. These steps share _data. Press records who
 * takes the press, the click and the drag, Drag and Release act on those entries, and Release
 * clears them. Handlers run through Execute and may change the tree, so the objects to be called
 * are held as Ref and fetched again with Get(). Canvases have to be laid out before HitTest, which
 * only rebuilds the draw list.
 */
#include "platform/input/PointerRouter.h"

#include "platform/core/Log.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EngineService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"

#include <algorithm>

namespace platform::input {

namespace {

// Disabled handlers do not count, so HandlerOf passes them by and looks further up.
template <class H> bool HasHandler(const GameObject& go) {
    for (const auto& c : go.Components())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            return true;
    return false;
}

// Calls every live, enabled handler of H on the object; a handler that throws is logged.
template <class H, class F> void Execute(GameObject* go, F&& call) {
    if (!go)
        return;
    // Gathered before the first call, because a callback may add or remove components while
    // Components() is being walked. Whether a handler is enabled is asked just before its turn, so
    // one that an earlier handler switched off is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->Components())
        if (!c->IsDestroyed() && dynamic_cast<H*>(c.get()))
            handlers.emplace_back(c.get());
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled())
            continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            Log::Exception(e, c);
        }
    }
}

// The nearest object from `go` upwards that handles H.
template <class H> GameObject* HandlerOf(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent())
        if (HasHandler<H>(*g))
            return g;
    return nullptr;
}

// Runs from the object upwards and leaves out stop; a null stop gives the chain up to the root.
// The list is complete before handlers run, so reparenting by one of them does not alter it.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, const GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = from; g && g != stop; g = g->Parent())
        chain.emplace_back(g);
    return chain;
}

// An object counts as its own ancestor here. The result is nullptr when either argument is null or
// the two share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y)
                return x;
    return nullptr;
}

} // namespace

PointerRouter& PointerRouter::Of(Engine& engine) {
    return ui::EngineService<PointerRouter>::Of(engine);
}

GameObject* PointerRouter::Raycast(Vector2 screenPoint) {
    ui::Canvas::ForceUpdateCanvases(_engine);
    return HitTest(screenPoint);
}

GameObject* PointerRouter::HitTest(Vector2 point) {
    _drawList.Build(_engine);
    const auto& elements = _drawList.Elements();
    // Later elements are drawn over earlier ones, so the backward walk meets the topmost first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const ui::UiElement& e = *it;
        // Particles never take the pointer.
        if (e.raycastsBlocked || (e.clipped && !e.clip.Contains(point)) || (e.cutout && e.hole.Contains(point)) ||
            e.AsParticles())
            continue;
        const ui::Graphic* graphic = e.AsGraphic();
        // What is neither particles nor a graphic is used as a sprite without a null check, so the
        // particles test has to stay above this.
        if (graphic ? !graphic->raycastTarget : !e.AsSprite()->raycastTarget)
            continue;
        // Clip and hole were tested with the screen point; the rectangle is in the element's own
        // space, so the point is carried back through its rotation and scale.
        const Vector2 local = e.world.Inverse().Apply(point);
        if (!e.localRect.Contains(local))
            continue;
        if (graphic && !graphic->IsRaycastLocationValid(local, e.localRect))
            continue;
        return e.object;
    }
    return nullptr;
}

void PointerRouter::OnFrame() {
    const auto& events = _engine.GetInput().PointerEventsThisFrame();
    if (events.empty())
        return;
    ui::Canvas::ForceUpdateCanvases(_engine);
    for (const PointerEvent& e : events)
        Process(e);
}

void PointerRouter::Process(const PointerEvent& event) {
    // The first event has no earlier position to measure from, so its delta is zero.
    _data.delta = _seenPointer ? event.position - _data.position : Vector2{};
    _data.position = event.position;
    _seenPointer = true;
    // Handlers of the previous event may have changed the tree: hit-test afresh for each event.
    Ref<GameObject> hit(HitTest(event.position));
    switch (event.type) {
    case PointerEvent::Type::Move:
        HandleEnterExit(hit.Get());
        if (_pressed)
            Drag();
        break;
    case PointerEvent::Type::Down:
        if (_pressed)
            Release(hit.Get()); // a lost up: end the old press first
        HandleEnterExit(hit.Get());
        Press(hit.Get());
        break;
    case PointerEvent::Type::Up:
        // An up without a press calls no handlers and leaves the hover as it was.
        if (!_pressed)
            break;
        Release(hit.Get());
        HandleEnterExit(hit.Get());
        break;
    }
}

void PointerRouter::HandleEnterExit(GameObject* newEnter) {
    // With no old or no new element there is no common parent to stop at, so everything still
    // hovered hears exit. The list is moved out first and is already empty while those handlers
    // run.
    if (!newEnter || !_data.pointerEnter) {
        const auto hovered = std::move(_hovered);
        _hovered.clear();
        for (const auto& h : hovered)
            Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(_data); });
        if (!newEnter) {
            _data.pointerEnter = nullptr;
            return;
        }
    }
    if (_data.pointerEnter == newEnter)
        return;
    Ref<GameObject> target(newEnter);
    GameObject* common = CommonRoot(_data.pointerEnter.Get(), newEnter);
    // The common parent and all above it stay hovered and hear nothing. Moving from a button to
    // the panel that holds it makes the panel the common parent: the button hears exit, and the
    // panel gets no second enter.
    for (const auto& g : ChainUpTo(_data.pointerEnter.Get(), common)) {
        std::erase(_hovered, g);
        Execute<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(_data); });
    }
    _data.pointerEnter = target;
    for (const auto& g : ChainUpTo(target.Get(), common)) {
        Execute<IPointerEnterHandler>(g.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(_data); });
        _hovered.push_back(g);
    }
}

void PointerRouter::Press(GameObject* hitObject) {
    Ref<GameObject> hit(hitObject);
    _pressed = true;
    _data.pressPosition = _data.position;
    _data.delta = {};
    _data.eligibleForClick = true;
    _data.dragging = false;
    _data.useDragThreshold = true;
    _data.rawPointerPress = hit;
    // A press ends the selection; a selectable pressed now selects itself in its handler.
    _selected = nullptr;

    Ref<GameObject> pressed(HandlerOf<IPointerDownHandler>(hit.Get()));
    Execute<IPointerDownHandler>(pressed.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    // Looked up after the down handlers have run, so it sees any change they made to the tree.
    Ref<GameObject> click(HandlerOf<IPointerClickHandler>(hit.Get()));
    // Without a down handler the click handler stands in, so it is also the one to hear the up.
    _data.pointerPress = pressed ? pressed : click;
    _data.pointerClick = click;
    _data.pointerDrag = HandlerOf<IDragHandler>(hit.Get());
    Execute<IInitializePotentialDragHandler>(
        _data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void PointerRouter::Release(GameObject* hitObject) {
    Ref<GameObject> hit(hitObject);
    Execute<IPointerUpHandler>(_data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    Ref<GameObject> upClick(HandlerOf<IPointerClickHandler>(hit.Get()));
    // The click needs the same click handler under the pointer at press and release; the hit
    // elements themselves may differ, such as two children of one button. Eligibility is read
    // after the up handlers, which can still clear it.
    if (_data.pointerClick && _data.pointerClick == upClick && _data.eligibleForClick)
        Execute<IPointerClickHandler>(upClick.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    if (_data.pointerDrag && _data.dragging)
        Execute<IEndDragHandler>(_data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    // Cleared only now, so the up, click and end-drag handlers still see the whole press in _data.
    _pressed = false;
    _data.eligibleForClick = false;
    _data.dragging = false;
    _data.pointerPress = nullptr;
    _data.rawPointerPress = nullptr;
    _data.pointerClick = nullptr;
    _data.pointerDrag = nullptr;
}

void PointerRouter::Drag() {
    if (!_data.pointerDrag)
        return;
    if (!_data.dragging) {
        // Measured from the press, not from the last move: with a threshold of 10, a move of (6,
        // 8) is a distance of 10 and starts the drag.
        const bool farEnough = Vector2::Distance(_data.position, _data.pressPosition) >= dragThreshold;
        if (_data.useDragThreshold && !farEnough)
            return;
        _data.dragging = true;
        Execute<IBeginDragHandler>(_data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    }
    // If one object takes both press and drag, the press stays and a release over it can still
    // click. Otherwise the press ends here; on later moves pointerPress is null, so up is not sent
    // again.
    if (_data.pointerPress != _data.pointerDrag) {
        Execute<IPointerUpHandler>(_data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        _data.eligibleForClick = false;
        _data.pointerPress = nullptr;
        _data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(_data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(_data); });
}

} // namespace platform::input
