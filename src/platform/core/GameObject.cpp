/*
 * Keeps the object tree and the activity of its components in step. Each object is a unique_ptr in
 * its parent's children or its scene's roots, and reparenting or reordering moves that pointer. An
 * activity change takes two passes: RefreshActiveFlags recomputes the kept flags of the subtree,
 * then PropagateActivity wakes or stops the components, calling their hooks through GuardedCall.
 * Attach brings a newly added component into the same scheme, registering it with the engine
 * before its Awake can run.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <charconv>

namespace platform {

GameObject::GameObject(Scene* scene, std::string name, bool active)
    : _name(std::move(name)), _scene(scene), _activeSelf(active), _activeWithParents(active) {}

GameObject::~GameObject() = default;

Engine& GameObject::GetEngine() const {
    return _scene->GetEngine();
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int current = SiblingIndex();
    if (current < 0)
        return;
    // The index names the final position, since the insert runs after the erase: in A B C D,
    // moving A to 2 leaves B C D, then gives B C A D. The list holds at least this object here, so
    // the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current)
        return;
    auto owned = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(owned));
}

namespace {
// The scene field is private to GameObject, so the caller passes in a lambda, made inside a
// member, that may write it.
void SetSceneRecursive(GameObject& go, Scene* scene, void (*assign)(GameObject&, Scene*)) {
    assign(go, scene);
    for (int i = 0; i < go.ChildCount(); ++i)
        SetSceneRecursive(*go.Child(i), scene, assign);
}
} // namespace

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent)
        return;
    // A cycle would cut the subtree off from the scene's roots and leave it owning itself.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot parent '" + _name + "' under its own descendant", this);
        return;
    }
    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end())
        return;
    // Ownership must leave the slot before the erase, which would otherwise destroy this object in
    // the middle of its own method.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    Scene* targetScene = parent ? parent->_scene : _scene;
    _parent = parent;
    if (targetScene != _scene)
        SetSceneRecursive(*this, targetScene, [](GameObject& g, Scene* s) { g._scene = s; });
    auto& to = parent ? parent->_children : targetScene->_roots;
    to.push_back(std::move(owned));
    // The subtree may now sit under a parent, or in a scene, of different activity. Where nothing
    // changed, the awoken and enabled flags keep the hooks from running again.
    RefreshActiveFlags();
    PropagateActivity();
}

GameObject* GameObject::CreateChild(std::string name, bool active) {
    auto child = std::unique_ptr<GameObject>(new GameObject(_scene, std::move(name), active));
    child->_parent = this;
    child->_activeWithParents = active && _activeWithParents;
    GameObject* raw = child.get();
    _children.push_back(std::move(child));
    return raw;
}

GameObject* GameObject::Instantiate(const ObjectTemplate& objectTemplate) {
    GameObject* child = CreateChild(objectTemplate.name, false);
    // A builder that throws is logged, and the child is still returned with whatever was built so
    // far, set to the template's active state.
    if (objectTemplate.build) {
        try {
            objectTemplate.build(*child);
        } catch (const std::exception& e) {
            Log::Exception(e, child);
        }
    }
    child->SetActive(objectTemplate.active);
    return child;
}

// Walks one segment at a time: "Bar//#1" finds the child Bar, skips the empty segment and takes
// Bar's second child. An empty path gives this object, and a segment with no match ends the walk
// with null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty())
            continue;
        const GameObject* next = nullptr;
        if (segment[0] == '#') {
            int index = -1;
            auto [p, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
            // The whole rest of the segment must be a number, so "#1x" matches nothing.
            if (ec == std::errc() && p == segment.data() + segment.size())
                next = current->Child(index);
        } else {
            for (const auto& c : current->_children)
                if (c->_name == segment && !c->IsDestroyed()) {
                    next = c.get();
                    break;
                }
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == ancestor)
            return true;
    return false;
}

// Until its scene is activated an object counts as inactive, whatever its own flags say.
bool GameObject::ActiveInHierarchy() const {
    return _activeWithParents && _scene->_activated && !IsDestroyed();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActiveFlags();
    PropagateActivity();
}

void GameObject::RefreshActiveFlags() {
    // The parent's flag is settled before the children read it, so the recursion has to go from
    // the top down.
    _activeWithParents = _activeSelf && (!_parent || _parent->_activeWithParents);
    for (auto& child : _children)
        child->RefreshActiveFlags();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before any hook runs, because Component::GetComponent reaches its siblings through this
    // pointer.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    GetEngine().RegisterComponent(raw);
    if (ActiveInHierarchy())
        AwakeAndEnable(*raw);
    return raw;
}

void GameObject::AwakeAndEnable(Component& c) {
    if (c.IsDestroyed() || c._destroying)
        return;
    GetEngine().WantsUpdate(&c);
    if (!c._awoken) {
        // Marked before the call, so an Awake that toggles activity and comes back here does not
        // run twice, and one that throws is not retried. The enabled flag below follows the same
        // order.
        c._awoken = true;
        GuardedCall(c, [&] { c.Awake(); });
    }
    // Awake may have disabled the component or deactivated the object.
    if (c._enabled && !c._enabledCalled && ActiveInHierarchy() && !c.IsDestroyed()) {
        c._enabledCalled = true;
        GuardedCall(c, [&] { c.OnEnable(); });
    }
}

// OnDisable answers only an earlier OnEnable, so stopping twice is harmless. Routines are stopped
// even for a component that was never enabled.
void GameObject::DisableAndStop(Component& c) {
    if (c._enabledCalled) {
        c._enabledCalled = false;
        GuardedCall(c, [&] { c.OnDisable(); });
    }
    GetEngine().Routines().StopAll(c);
}

void GameObject::PropagateActivity() {
    const bool active = ActiveInHierarchy();
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (active)
            AwakeAndEnable(c);
        else
            DisableAndStop(c);
    }
    // A child switched off by itself was inactive before and stays so, whatever happens above it,
    // so its subtree needs no visit.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeSelf)
            _children[i]->PropagateActivity();
}

} // namespace platform
