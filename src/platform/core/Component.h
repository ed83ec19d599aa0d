// A component: behaviour attached to one game object. The engine makes its calls in a fixed order:
// Awake when the component is created on an active object (or when the object first becomes active),
// OnEnable when it becomes active and enabled, Start before its first Update, Update once a frame while
// active and enabled, OnDisable when it stops being active and enabled (also before destruction),
// OnDestroy last. An exception thrown by any of these is logged with the component as source and the
// engine goes on. Routines started on a component stop when its object is deactivated or destroyed.
// The engine's frame visits only the components that may still need Start or Update: one whose Update is
// this base's empty one leaves that loop once started (an override must not call this base's Update), and
// one that is not active and enabled leaves it until it is enabled again.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string>

namespace platform {

class GameObject;
class Engine;
struct Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    std::string ObjectName() const override;
    // The component's class name, demangled ("game::EnergyFeature").
    std::string TypeName() const;
    // The class name without namespaces ("EnergyFeature").
    std::string ShortTypeName() const;

    // Starts a routine on this component; its first step runs before this returns. Refused (logged,
    // empty handle) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T> T* GetComponent() const;

    // Whether this is a ui::CanvasGroup: the widgets look for groups among every component up their tree each
    // frame, and a flag is read without a cast.
    bool IsCanvasGroup() const { return _isCanvasGroup; }

protected:
    Component() = default;
    // Only ui::CanvasGroup's constructor.
    explicit Component(bool isCanvasGroup) : _isCanvasGroup(isCanvasGroup) {}

    // Said in the constructor of a component whose destructor finishes work of its own: calls still queued
    // to a worker, a store or file to close, threads to stop. When the engine's end is the process's
    // (EngineOptions::endsWithProcess), the teardown runs every handler but only these destructors; the rest
    // of the scene's memory is left to the process's exit, which frees it at once.
    void NeedsDestructorAtExit() { _destructorAtExit = true; }

    // Engine hooks, empty by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _updateIsEmpty = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool _destroying = false;
    bool _updateIsEmpty = false; // its Update is the base's: nothing to call once started
    bool _inUpdateList = false;  // in the engine's list of components its frame visits
    bool _hostedRoutine = false; // a routine was ever started on it: only then has StopAll anything to look for
    bool _isCanvasGroup = false;
    bool _destructorAtExit = false; // see NeedsDestructorAtExit
    uint64_t _serial = 0;           // creation order
};

} // namespace platform
