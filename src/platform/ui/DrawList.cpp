/*
 * Flattens the object trees of the loaded scenes into one list of elements in drawing order. Build
 * walks the scene roots into layer 0, which takes what stands outside a canvas; on meeting a
 * canvas that needs its own layer, Walk only records it, and Build's loop walks it later. A
 * WalkState is copied at each step down, so transform, alpha, clip and mask pass from parent to
 * child but not between siblings. Last, layer 0 is sorted by sprite order and the other layers
 * follow by sortingOrder.
 */
#include "platform/ui/DrawList.h"

#include "platform/core/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <numeric>

namespace platform::ui {

// The static casts here and below rely on kind having been set by ClassOf, which tested the real
// type with dynamic_cast.
const Image* UiElement::AsImage() const {
    return kind == Kind::Image ? static_cast<const Image*>(component) : nullptr;
}
const Text* UiElement::AsText() const {
    return kind == Kind::Text ? static_cast<const Text*>(component) : nullptr;
}
const SpriteRenderer* UiElement::AsSprite() const {
    return kind == Kind::Sprite ? static_cast<const SpriteRenderer*>(component) : nullptr;
}
const particles::ParticleSystem* UiElement::AsParticles() const {
    return kind == Kind::Particles ? static_cast<const particles::ParticleSystem*>(component) : nullptr;
}
// Image, Text and plain Graphic kinds all derive from Graphic; sprites and particle systems do
// not, and give null.
const Graphic* UiElement::AsGraphic() const {
    return kind == Kind::Sprite || kind == Kind::Particles ? nullptr : static_cast<const Graphic*>(component);
}

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, not a negative one: x from 0 to 10 against
    // 20 to 30 gives x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

void DrawList::Build(Engine& engine) {
    for (auto& layer : _layers)
        layer.elements.clear();
    // The emptied vectors keep their memory, and Walk hands them to new layers, so a steady scene
    // needs few allocations.
    for (size_t i = 1; i < _layers.size(); ++i)
        _spareElements.push_back(std::move(_layers[i].elements));
    _layers.resize(1);
    _layers[0].root = nullptr;
    _layers[0].spriteOrder.clear();
    _viewports.clear();
    _elements.clear();

    const Vector2 screen = Screen::Of(engine).Size();
    WalkState top;
    top.parentRect = {0, 0, screen.x, screen.y};
    for (Scene* scene : engine.LoadedScenes())
        for (size_t i = 0; i < scene->Roots().size(); ++i)
            Walk(*scene->Roots()[i], top, 0);
    // Canvas layers found while walking a canvas are appended and walked in turn.
    for (size_t i = 1; i < _layers.size(); ++i) {
        // Copied, since Walk takes the state by reference and a push to _layers could move it away
        // in the middle of the walk.
        const WalkState state = _layers[i].state; // the walk may grow _layers
        Walk(*_layers[i].root, state, i);
    }

    // Stable insertion sorts: the lists are short and nearly in order, and they need no buffer.
    const auto stableSort = [](std::vector<size_t>& order, const auto& less) {
        for (size_t i = 1; i < order.size(); ++i)
            for (size_t j = i; j > 0 && less(order[j], order[j - 1]); --j)
                std::swap(order[j], order[j - 1]);
    };
    Layer& world = _layers[0];
    _order.resize(world.elements.size());
    std::iota(_order.begin(), _order.end(), 0);
    // Elements other than sprites count as 0. Orders 0, 2, -1, 0 give the indices 2, 0, 3, 1:
    // equal ones stay in tree order.
    stableSort(_order, [&](size_t a, size_t b) { return world.spriteOrder[a] < world.spriteOrder[b]; });
    for (size_t i : _order)
        _elements.push_back(world.elements[i]);

    _layerOrder.resize(_layers.size() - 1);
    // Starts at 1 because layer 0 is already in the list, beneath every canvas. Layers with equal
    // sortingOrder keep the order in which they were found.
    std::iota(_layerOrder.begin(), _layerOrder.end(), 1);
    stableSort(_layerOrder, [&](size_t a, size_t b) { return _layers[a].sortingOrder < _layers[b].sortingOrder; });
    for (size_t i : _layerOrder)
        _elements.insert(_elements.end(), _layers[i].elements.begin(), _layers[i].elements.end());
}

const DrawList::ComponentClass& DrawList::ClassOf(const Component& component) {
    // The answer depends on the dynamic type alone, so the casts run once per type. Walk holds
    // pointers to these entries while it looks up more, so they must not move when the map grows.
    const std::type_info* type = &typeid(component);
    auto it = _classes.find(type);
    if (it != _classes.end())
        return it->second;
    const Component* c = &component;
    ComponentClass found;
    found.canvas = dynamic_cast<const Canvas*>(c) != nullptr;
    found.mask = dynamic_cast<const Mask*>(c) != nullptr;
    found.group = !found.mask && dynamic_cast<const CanvasGroup*>(c) != nullptr;
    found.scroll = !found.mask && !found.group && dynamic_cast<const ScrollRect*>(c) != nullptr;
    found.drawn = true;
    // Image and Text are tested before Graphic, their base, which would otherwise claim them both.
    if (dynamic_cast<const Image*>(c))
        found.kind = UiElement::Kind::Image;
    else if (dynamic_cast<const Text*>(c))
        found.kind = UiElement::Kind::Text;
    else if (dynamic_cast<const SpriteRenderer*>(c))
        found.kind = UiElement::Kind::Sprite;
    else if (dynamic_cast<const particles::ParticleSystem*>(c))
        found.kind = UiElement::Kind::Particles;
    else if (dynamic_cast<const Graphic*>(c))
        found.kind = UiElement::Kind::Graphic;
    else
        found.drawn = false;
    return _classes.emplace(type, found).first->second;
}

void DrawList::Walk(GameObject& go, const WalkState& state, size_t layerIndex) {
    if (!go.ActiveSelf())
        return;
    // Each component's class, looked up once for the three passes below (the children's walk comes after
    // them and fills the list again).
    const auto& components = go.Components();
    _componentClasses.clear();
    for (const auto& c : components)
        _componentClasses.push_back(&ClassOf(*c));
    // A layer's root is met a second time when its layer is walked. Without this test a canvas
    // that overrides sorting would open a new layer for itself again and again.
    const bool isLayerRoot = _layers[layerIndex].root == &go;
    if (!isLayerRoot) {
        const Canvas* canvas = nullptr;
        for (size_t i = 0; i < components.size(); ++i)
            if (_componentClasses[i]->canvas) {
                canvas = static_cast<const Canvas*>(components[i].get());
                break;
            }
        if (canvas) {
            // A disabled canvas shows nothing of its tree.
            if (!canvas->IsEnabled())
                return;
            // Outside a canvas, every enabled canvas opens a layer; inside one, only those that
            // override the sorting do. Other nested canvases carry on in the current layer.
            if (layerIndex == 0 || canvas->overrideSorting) {
                Layer layer;
                if (!_spareElements.empty()) {
                    layer.elements = std::move(_spareElements.back());
                    _spareElements.pop_back();
                }
                layer.sortingOrder = canvas->sortingOrder;
                layer.root = &go;
                // The parent's state is stored, before this object's own transform is applied, as
                // the later walk starts at this same object. Alpha, clip and mask from above
                // therefore still hold in the new layer.
                layer.state = state;
                _layers.push_back(std::move(layer));
                return;
            }
        }
    }

    const Transform& t = go.GetTransform();
    const Vector2 parentSize{state.parentRect.width, state.parentRect.height};
    WalkState own = state;
    // From here on parentWorld and parentRect describe this object itself, ready for its elements
    // and children. Both lines read the parent's rectangle from state, which stays unchanged.
    own.parentWorld = state.parentWorld * RectTransform::LocalToParent(t, state.parentRect);
    own.parentRect = RectTransform::LocalRect(t, parentSize);

    // A ScrollRect higher up has listed its view by now, as parents are walked before their
    // children.
    bool clipsChildren = std::find(_viewports.begin(), _viewports.end(), &go) != _viewports.end();
    const Mask* mask = nullptr;
    // A component on its object's list is alive (it leaves the list before it is freed), so the walk does not
    // ask its lifetime token, a load from another allocation for every component of every object.
    for (size_t i = 0; i < components.size(); ++i) {
        const auto& c = components[i];
        if (!c->IsEnabled())
            continue;
        const ComponentClass& type = *_componentClasses[i];
        if (type.mask)
            mask = static_cast<const Mask*>(c.get());
        else if (type.group) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            // An inherited alpha of 0.5 and a group alpha of 0.4 give 0.2, or 0.4 when the group
            // ignores its parents. This pass ends before elements are made, so the order of group
            // and graphic on the object does not matter.
            own.alpha = (group->ignoreParentGroups ? 1.0f : own.alpha) * group->alpha;
            own.raycastsBlocked = (group->ignoreParentGroups ? false : own.raycastsBlocked) || !group->blocksRaycasts;
        } else if (type.scroll) {
            auto* scroll = static_cast<ScrollRect*>(c.get());
            GameObject& view = scroll->View();
            if (&view == &go)
                clipsChildren = true;
            else
                _viewports.push_back(&view);
        }
    }

    Layer& layer = _layers[layerIndex]; // nothing below adds layers until the children
    for (size_t i = 0; i < components.size(); ++i) {
        const auto& c = components[i];
        if (!c->IsEnabled())
            continue;
        const ComponentClass& type = *_componentClasses[i];
        if (!type.drawn)
            continue;
        UiElement e;
        e.component = c.get();
        e.kind = type.kind;
        e.object = &go;
        e.world = own.parentWorld;
        e.localRect = own.parentRect;
        e.alpha = own.alpha;
        e.raycastsBlocked = own.raycastsBlocked;
        e.clipped = own.clipped;
        e.clip = own.clip;
        if (const Graphic* graphic = e.AsGraphic()) {
            // The element stays in the list with its rectangle and is only marked as not drawn.
            if (mask && !mask->showMaskGraphic)
                e.drawn = false;
            // This is the mask inherited from above; a mask on this object is added for the
            // children only, so it does not cut its own graphic.
            if (own.masked && graphic->maskable) {
                const std::shared_ptr<Material> material = graphic->GetMaterialForRendering();
                if (material && material->CutsOutMasks()) {
                    // For such a material the mask's area becomes a hole, while other graphics are
                    // clipped to it.
                    e.cutout = true;
                    e.hole = own.mask;
                } else {
                    e.clip = own.clipped ? Intersect(own.clip, own.mask) : own.mask;
                    e.clipped = true;
                }
            }
        }
        layer.elements.push_back(e);
        // Must gain one entry per element, as Build looks both lists up by the same index.
        if (layerIndex == 0)
            layer.spriteOrder.push_back(e.kind == UiElement::Kind::Sprite ? e.AsSprite()->sortingOrder : 0);
    }

    WalkState children = own;
    if (clipsChildren) {
        const Rect box = own.parentWorld.Bounds(own.parentRect);
        // Nested viewports narrow each other, and the viewport's own elements keep the clip from
        // above.
        children.clip = own.clipped ? Intersect(own.clip, box) : box;
        children.clipped = true;
    }
    if (mask) {
        const Rect box = own.parentWorld.Bounds(own.parentRect);
        // Kept apart from clip, so that graphics with maskable off can pass over it and cutout
        // materials can use it as a hole.
        children.mask = own.masked ? Intersect(own.mask, box) : box;
        children.masked = true;
    }
    for (int i = 0; i < go.ChildCount(); ++i)
        Walk(*go.Child(i), children, layerIndex);
}

} // namespace platform::ui
