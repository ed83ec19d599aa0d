// A named node of a scene: parent and children in sibling order, an active flag, a 2D transform and the
// components attached to it. Objects are owned by their parent (roots by their scene); keep a Ref to
// one across frames. Path lookup ("Canvas/TopBar/Energy", "#2" for the third child) serves tests and the
// automation harness.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;
class Engine;
class GameObject;

// What a scene object is made from: the engine has no asset files, so a template is a builder.
struct ObjectTemplate {
    std::string name;
    bool active = true;
    std::function<void(GameObject&)> build;
};

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string ObjectName() const override { return _name; }

    Scene& GetScene() const { return *_scene; }
    Engine& GetEngine() const;
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // --- hierarchy ---
    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Indices past the end are clamped, so a large index means last.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves this object under another parent (nullptr: a root of its scene), at the end of the children.
    void SetParent(GameObject* parent);
    GameObject* CreateChild(std::string name, bool active = true);
    // A new child made from a template: built while asleep, then woken together, so every component
    // of it is created before the first Awake runs; the result keeps the template's active state.
    GameObject* Instantiate(const struct ObjectTemplate& objectTemplate);
    // The child of this name, or a path of names separated by '/'; "#N" is the N-th child.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // --- activation ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object's and its descendants', depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Visits this object and every descendant depth first; stops descending where the visitor returns false.
    template <class F>
    void Visit(F&& visitor, bool includeInactive = true);

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    GameObject(Scene* scene, std::string name, bool active);
    Component* Attach(std::unique_ptr<Component> component);
    // Brings the engine calls of this subtree in line with its activity.
    void PropagateActivity();
    // Sets the kept "this and every parent active" flag of this subtree from the parent's, before any hook
    // of an activity change runs, so every hook reads the new state.
    void RefreshActiveFlags();
    void AwakeAndEnable(Component& c);
    void DisableAndStop(Component& c);

    std::string _name;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform;
    bool _activeSelf = true;
    bool _activeWithParents = true; // _activeSelf of this object and of every parent
    bool _pendingDestroy = false;
};

// --- templates ------------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
            out.push_back(t);
    return out;
}

template <class F>
void GameObject::Visit(F&& visitor, bool includeInactive) {
    if (!includeInactive && !_activeSelf)
        return;
    if (!visitor(*this))
        return;
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->Visit(visitor, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->Visit(
        [&](GameObject& go) {
            if (found)
                return false;
            if (!includeInactive && !go.ActiveInHierarchy())
                return false;
            found = go.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->Visit(
        [&](GameObject& go) {
            if (!includeInactive && !go.ActiveInHierarchy())
                return false;
            for (T* t : go.GetComponents<T>())
                out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->_parent)
        if (T* t = go->GetComponent<T>())
            return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace platform
