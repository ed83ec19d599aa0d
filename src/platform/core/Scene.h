// A scene: a named set of root objects. Scenes are built by code: a registered builder creates the
// scene's objects and components. A scene being loaded in the background keeps its objects asleep (no
// engine calls) until it is activated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class GameObject;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // True once the scene is activated (its objects receive engine calls).
    bool IsLoaded() const { return _activated; }
    Engine& GetEngine() const { return *_engine; }

    GameObject* CreateRoot(std::string name, bool active = true);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // A root by name, then children by the rest of the path (see GameObject::Find).
    GameObject* Find(std::string_view path) const;

private:
    friend class Engine;
    friend class GameObject;
    Scene(Engine* engine, std::string name) : _engine(engine), _name(std::move(name)) {}

    Engine* _engine;
    std::string _name;
    bool _activated = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

// Progress of a background scene load. Progress stops at 0.9 until activation is allowed; the scene is
// activated (and the old scenes unloaded) in the next frame after that.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool allowSceneActivation = true;
    // Runs once the scene is active; at once when already done.
    void OnCompleted(std::function<void()> callback);

private:
    friend class Engine;
    std::string _sceneName;
    Scene* _scene = nullptr;
    float _progress = 0;
    bool _done = false;
    int _framesWaited = 0;
    std::vector<std::function<void()>> _callbacks;
};

} // namespace platform
