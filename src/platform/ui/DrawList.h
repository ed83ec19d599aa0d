// The drawn elements of every loaded scene, back to front, with what drawing and pointer hits need: world
// matrix, own rectangle, group alpha, whether a group turns pointer hits off, and the clip box of a
// scroll view or the stencil masks above (a widget that cuts out masks gets the hole it leaves instead,
// platform/ui/Mask.h). The order is the one place that decides what lies on top:
//   1. scene pieces outside canvases (sprites, stray widgets), by sprite sortingOrder, ties in tree order;
//   2. root canvases and nested canvases that override sorting, by sortingOrder, ties in the order found
//      (scenes in load order, the surviving scene first, then tree order); inside a canvas, tree order
//      (a parent before its children, earlier siblings first).
// Inactive objects, disabled components and the trees of disabled canvases are left out.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Matrix2D.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {
class Engine;
class GameObject;
class Component;
} // namespace platform

namespace platform::ui {

class Graphic;
class Image;
class Text;
class SpriteRenderer;
} // namespace platform::ui

namespace platform::particles {
class ParticleSystem;
}

namespace platform::ui {

struct UiElement {
    enum class Kind { Image, Text, Sprite, Graphic, Particles };
    Kind kind = Kind::Graphic;
    GameObject* object = nullptr;
    const Component* component = nullptr;
    Matrix2D world;
    Rect localRect;
    float alpha = 1;              // canvas groups multiplied
    bool raycastsBlocked = false; // a canvas group above turns pointer hits off
    bool clipped = false;
    Rect clip;           // world box, when clipped
    bool cutout = false; // drawn only outside `hole`, the masks above it
    Rect hole;           // world box, when cutout
    bool drawn = true;   // false for a mask's own widget it hides (it still takes the pointer)

    const Image* AsImage() const;
    const Text* AsText() const;
    const SpriteRenderer* AsSprite() const;
    const particles::ParticleSystem* AsParticles() const;
    // Any widget (image, text, other graphics); nullptr for sprites and particles.
    const Graphic* AsGraphic() const;
};

class DrawList {
public:
    void Build(Engine& engine);
    const std::vector<UiElement>& Elements() const { return _elements; }

private:
    struct WalkState {
        Matrix2D parentWorld;
        Rect parentRect;
        float alpha = 1;
        bool raycastsBlocked = false;
        bool clipped = false;
        Rect clip;
        bool masked = false;
        Rect mask; // world box of the masks above, when masked
    };
    struct Layer {
        int sortingOrder = 0;
        GameObject* root = nullptr; // nullptr: the layer of pieces outside canvases
        WalkState state;
        std::vector<UiElement> elements;
        std::vector<int> spriteOrder; // the world layer's sort keys, one per element
    };
    // What the walk asks of a component, which depends only on its class: found by casts the first time a
    // class is met, then looked up, so that a steady walk makes no casts.
    struct ComponentClass {
        bool canvas = false, mask = false, group = false, scroll = false;
        bool drawn = false; // a widget, sprite or particle system, of `kind`
        UiElement::Kind kind = UiElement::Kind::Graphic;
    };
    const ComponentClass& ClassOf(const Component& component);
    void Walk(GameObject& go, const WalkState& state, size_t layer);

    std::vector<Layer> _layers;
    std::vector<GameObject*> _viewports; // viewports of the scroll views met on the way
    std::vector<UiElement> _elements;
    // Kept from frame to frame so that a steady frame allocates nothing: element lists of layers no longer
    // in use, and the two sort orders.
    std::vector<std::vector<UiElement>> _spareElements;
    std::vector<size_t> _order;
    std::vector<size_t> _layerOrder;
    std::unordered_map<const std::type_info*, ComponentClass> _classes;
    std::vector<const ComponentClass*> _componentClasses; // the walked object's, one per component
};

} // namespace platform::ui
