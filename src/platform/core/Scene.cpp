/*
 * Owns a scene's root objects and looks objects up by slash-separated path; it also holds back
 * load callbacks until the load is done.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

// Defined here because destroying the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

GameObject* Scene::CreateRoot(std::string name, bool active) {
    auto root = std::unique_ptr<GameObject>(new GameObject(this, std::move(name), active));
    // The scene keeps ownership; callers get a borrowed pointer.
    GameObject* raw = root.get();
    _roots.push_back(std::move(root));
    return raw;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "A/B/C" this is "A", and the root's own Find gets "B/C"; without a slash it is the whole
    // path.
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->Name() != first || r->IsDestroyed())
            continue;
        if (slash == std::string_view::npos)
            return r.get();
        // Roots may share a name, so a failed search below one goes on to the next.
        if (GameObject* found = r->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_done)
        callback();
    else
        _callbacks.push_back(std::move(callback));
}

} // namespace platform
