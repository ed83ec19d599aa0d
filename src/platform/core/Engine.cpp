/*
 * Owns the scenes, clock, worker pool and storage, and drives the game one frame at a time through
 * Tick. Components are listed by a serial that only grows, and those that may need Start or Update
 * are listed a second time; both lists stay sorted, which the binary searches depend on. Entries
 * are emptied first and erased later, so that a loop's index stays right while handlers destroy
 * things. Destroy only marks and queues an object, and the end of the frame carries it out. A
 * scene is built asleep, and activating it unloads the others except the persistent one.
 */
#include "platform/core/Engine.h"

#include "platform/assets/TemplateLoader.h"

#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/Profiler.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PackagedData.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {
Engine* current = nullptr;

} // namespace

// --- construction ------------------------------------------------------------------------------

Engine::Engine(EngineOptions options) : _options(std::move(options)), _random(_options.seed) {
    assert(current == nullptr && "one engine at a time");
    current = this;
    if (_options.clock) {
        _clock = _options.clock;
    } else if (_options.headless) {
        auto manual = std::make_shared<ManualClock>(_options.startUtcTicks);
        _manualClock = manual.get();
        _clock = manual;
    } else {
        _clock = std::make_shared<SystemClock>();
    }
    // Also finds a ManualClock that came in through the options, so Tick moves that one too. With
    // any other clock this is null and Tick leaves the time alone.
    _manualClock = dynamic_cast<ManualClock*>(_clock.get());
    _pool = std::make_unique<ThreadPool>(_options.workerThreads);

    // These two scenes don't go through ActivateScene, so their flags are set by hand. The
    // persistent scene stays first in the list, which makes the destructor's backward walk reach
    // it last.
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(this, "DontDestroyOnLoad")));
    _persistentScene = _scenes.back().get();
    _persistentScene->_activated = true;
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(this, "Untitled")));
    _activeScene = _scenes.back().get();
    _activeScene->_activated = true;
    RefreshLoadedScenes();
}

Engine::~Engine() {
    // Work already queued to the pool finishes while the scenes and their objects still exist.
    _pool->WaitIdle();
    // Set before the unloading, because DestroyObjectImmediate reads it to choose between freeing
    // an object and leaving it to the process's exit.
    _tearingDownForExit = _options.endsWithProcess;
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        UnloadScene(**it);
    _routines.StopEverything();
    _pool.reset();
    _prefs.reset(); // saves what is pending
    // Cleared last, so that handlers run by the unloading can still reach the engine through
    // Current.
    current = nullptr;
}

// --- storage -----------------------------------------------------------------------------------

void Engine::MountDataFolder(const std::filesystem::path& folder) {
    // The old store is closed before the new one opens, as both may use the same file when a
    // folder is mounted again.
    _prefs.reset();
    _files = std::make_unique<FileSystem>(folder);
    _prefs = std::make_unique<KeyValueStore>((folder / "prefs.sqlite").string());
    _prefs->SetBackgroundRunner([this](std::function<void()> work) { _pool->Queue(std::move(work)); });
}

FileSystem& Engine::Files() {
    assert(_files && "no data folder mounted");
    return *_files;
}

KeyValueStore& Engine::Prefs() {
    assert(_prefs && "no data folder mounted");
    return *_prefs;
}

PackagedData& Engine::Packaged() {
    if (!_packaged)
        _packaged = std::make_unique<PackagedData>();
    return *_packaged;
}

TemplateLoader& Engine::Templates() {
    if (!_templates)
        _templates = std::make_unique<TemplateLoader>(_mainThread);
    return *_templates;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

// --- frames ------------------------------------------------------------------------------------

void Engine::Tick(double dt) {
    if (dt < 0)
        dt = 0;
    if (_manualClock)
        _manualClock->AdvanceSeconds(dt);
    ++_time.frameCount;
    _time.unscaledDeltaTime = dt;
    // Game time uses the capped step and the manual clock the full one. With maximumDeltaTime 0.25
    // and timeScale 2, a dt of 1 gives a deltaTime of 0.5 and adds 0.25 to unscaledTime, while
    // unscaledDeltaTime stays 1.
    const double capped = std::min(dt, _time.maximumDeltaTime);
    _time.deltaTime = capped * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += capped;
    _time.realtimeSinceStartup = _clock->RealtimeSeconds();

    // The order is part of the contract. Scene switches come before the updates, so a newly
    // activated scene is updated in the same frame; queued destruction comes last, so an object
    // passed to Destroy during the frame still exists for the render hooks.
    _mainThread.Drain();
    ProcessSceneLoads();
    _input.BeginFrame();
    RunHooks(FrameStage::Input);
    UpdateComponents();
    _routines.RunFramePhase();
    RunHooks(FrameStage::Tweens);
    RunHooks(FrameStage::Audio);
    RunHooks(FrameStage::Render);
    _routines.RunEndOfFramePhase();
    DestroyPending();
}

void Engine::RegisterComponent(Component* component) {
    // Appending with a growing serial keeps the list sorted without a search.
    component->_serial = _nextSerial++;
    _components.push_back({component->_serial, component});
}

namespace {

// An emptied entry keeps its serial and is still found here, so callers must also compare its
// component pointer.
template <class Entry> Entry* FindBySerial(std::vector<Entry>& list, uint64_t serial) {
    const auto at =
        std::lower_bound(list.begin(), list.end(), serial, [](const Entry& e, uint64_t s) { return e.serial < s; });
    return at != list.end() && at->serial == serial ? &*at : nullptr;
}

} // namespace

void Engine::WantsUpdate(Component* c) {
    if (c->_inUpdateList || (c->_started && c->_updateIsEmpty))
        return;
    c->_inUpdateList = true;
    // The usual case for a new component: its serial is the highest, so it goes at the end.
    if (_updating.empty() || _updating.back().serial < c->_serial) {
        _updating.push_back({c->_serial, c});
        return;
    }
    const auto at = std::lower_bound(_updating.begin(), _updating.end(), c->_serial,
                                     [](const SerialEntry& e, uint64_t serial) { return e.serial < serial; });
    if (at != _updating.end() && at->serial == c->_serial) {
        // Its own place, left empty when it was dropped.
        at->component = c;
        --_updatingDropped;
        return;
    }
    // Taken before the insert, which may move the storage and invalidate the iterator. With the
    // cursor at 3, an insert at 1 pushes the current component to 4 and the cursor follows; an
    // insert at 5 is still reached by this walk.
    const size_t index = static_cast<size_t>(at - _updating.begin());
    _updating.insert(at, {c->_serial, c});
    // Behind the loop's position, as the loop over every component would have passed it already.
    if (_updatingCursor != NoCursor && index <= _updatingCursor)
        ++_updatingCursor;
}

// Only empties the entry. Erasing it here would shift the entries under a running walk, so
// UpdateComponents does that after its loop.
void Engine::DropFromUpdates(Component* c) {
    if (!c->_inUpdateList)
        return;
    c->_inUpdateList = false;
    if (SerialEntry* entry = FindBySerial(_updating, c->_serial); entry && entry->component == c) {
        entry->component = nullptr;
        ++_updatingDropped;
    }
}

void Engine::UpdateComponents() {
    // As a walk over every component in creation order would: those made during the walk wait for the next
    // frame, one enabled during it is visited when the walk has not passed it yet.
    const uint64_t limit = _nextSerial;
    for (_updatingCursor = 0; _updatingCursor < _updating.size(); ++_updatingCursor) {
        // Read by index on each pass, since a handler may enable or create components and so move
        // the list.
        Component* c = _updating[_updatingCursor].component;
        if (!c)
            continue;
        // The list is sorted by serial, so everything after this one is new as well.
        if (c->_serial >= limit)
            break;
        if (c->_destroying || !c->IsActiveAndEnabled()) {
            DropFromUpdates(c);
            continue;
        }
        if (!c->_started) {
            // Set before the call, so a Start that throws is not tried again in the next frame.
            c->_started = true;
            GuardedCall(*c, [&] { c->Start(); });
            // Start may have destroyed, disabled or deactivated it (and moved the list).
            if (_updating[_updatingCursor].component != c || !c->IsActiveAndEnabled())
                continue;
        }
        GuardedCall(*c, [&] { c->Update(); });
        // The base's Update sets this flag when it is called, so a component without its own
        // Update is called once and then leaves the list.
        if (c->_updateIsEmpty && _updating[_updatingCursor].component == c)
            DropFromUpdates(c);
    }
    // Tells WantsUpdate that no walk is running. The emptied entries can be erased only from here
    // on, as there is no position left to keep right.
    _updatingCursor = NoCursor;
    if (_updatingDropped > 0) {
        std::erase_if(_updating, [](const SerialEntry& e) { return e.component == nullptr; });
        _updatingDropped = 0;
    }
}

int Engine::AddFrameHook(FrameStage stage, std::function<void()> hook) {
    const int id = _nextHookId++;
    _hooks.push_back({id, stage, std::make_shared<const std::function<void()>>(std::move(hook))});
    return id;
}

// Drops the function but leaves the entry, so a hook may remove itself or another while RunHooks
// is walking the list; RunHooks erases the entry after its loop.
void Engine::RemoveFrameHook(int id) {
    for (auto& h : _hooks)
        if (h.id == id)
            h.fn.reset();
}

void Engine::RunHooks(FrameStage stage) {
    // Fixed before the loop, so a hook added for the running stage waits for the next frame, while
    // one added for a later stage still runs in this one.
    const size_t count = _hooks.size();
    for (size_t i = 0; i < count; ++i) {
        if (_hooks[i].stage != stage || !_hooks[i].fn)
            continue;
        // Held here: a hook may add hooks (moving the list) or remove itself.
        const std::shared_ptr<const std::function<void()>> fn = _hooks[i].fn;
        try {
            (*fn)();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
}

// --- start-up and app events -------------------------------------------------------------------

void Engine::AddStartupHook(StartupPhase phase, std::function<void()> hook) {
    _startupHooks[phase].push_back(std::move(hook));
}

void Engine::RunStartupPhase(StartupPhase phase) {
    for (auto& hook : _startupHooks[phase]) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// Reaches components that are awake on an active object, including disabled ones, since only the
// object's activity is tested. The count is taken first, so components created by a handler don't
// get the call, and those destroyed meanwhile are found as empty entries.
void Engine::Broadcast(const std::function<void(Component&)>& call) {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i].component;
        if (!c || c->_destroying || !c->_awoken || !c->GetGameObject().ActiveInHierarchy())
            continue;
        GuardedCall(*c, [&] { call(*c); });
    }
}

void Engine::SendPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (_quitRequested)
        return;
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    _quitRequested = true;
}

// --- scenes ------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    _builders[name] = std::move(builder);
}

// The list holds plain pointers, so it has to be rebuilt whenever a scene's _activated changes and
// before an unloaded scene is freed.
void Engine::RefreshLoadedScenes() {
    _loadedScenes.clear();
    for (auto& s : _scenes)
        if (s->_activated)
            _loadedScenes.push_back(s.get());
}

// Returns null only for an unregistered name. When the builder throws, the error is logged and the
// scene is returned with what was built so far. It isn't activated yet, so FindByPath and
// FindActive pass over it.
Scene* Engine::BuildScene(const std::string& name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(this, name)));
    Scene* scene = _scenes.back().get();
    try {
        it->second(*scene);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    return scene;
}

void Engine::ActivateScene(Scene& scene) {
    // Unload every other scene but the persistent one, then wake the new one.
    for (auto& s : _scenes)
        if (s.get() != &scene && s.get() != _persistentScene && s->_activated)
            UnloadScene(*s);
    // The last test keeps scenes that a waiting asynchronous load has built. With A active and B
    // built but waiting, loading C unloads and frees A and leaves B in place.
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& s) {
        return s.get() != &scene && s.get() != _persistentScene && !s->_activated &&
               std::none_of(_asyncLoads.begin(), _asyncLoads.end(),
                            [&](const auto& op) { return op->_scene == s.get(); });
    });
    // Set before anything wakes, so that an Awake calling CreateGameObject puts its object into
    // the new scene and FindByPath already searches it.
    _activeScene = &scene;
    scene._activated = true;
    RefreshLoadedScenes();
    // The size is read again on each pass, so roots added by an Awake are reached too.
    for (size_t i = 0; i < scene._roots.size(); ++i)
        if (scene._roots[i]->ActiveSelf())
            scene._roots[i]->PropagateActivity();
}

void Engine::UnloadScene(Scene& scene) {
    // Runs until the list is empty, so a root that a handler adds to this scene during the unload
    // is destroyed as well.
    while (!scene._roots.empty())
        DestroyObjectImmediate(scene._roots.back().get());
    scene._activated = false;
    RefreshLoadedScenes();
}

Scene* Engine::LoadScene(const std::string& name) {
    Scene* scene = BuildScene(name);
    if (scene)
        ActivateScene(*scene);
    return scene;
}

// Only queues the load. The scene is built by ProcessSceneLoads in a later step, so the caller can
// still set allowSceneActivation or add callbacks first.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    _asyncLoads.push_back(op);
    return op;
}

void Engine::ProcessSceneLoads() {
    for (size_t i = 0; i < _asyncLoads.size(); ++i) {
        auto op = _asyncLoads[i];
        if (!op->_scene) {
            // The objects are built now but stay asleep until activation.
            op->_scene = BuildScene(op->_sceneName);
            op->_progress = 0.9f;
            if (!op->_scene) {
                op->_done = true;
                op->_progress = 1;
            }
            // Activation waits for a later frame even when it is already allowed, so the progress
            // of 0.9 can be seen for at least one frame.
            continue;
        }
        if (!op->allowSceneActivation)
            continue;
        op->_progress = 1;
        op->_done = true;
        // The local shared pointer keeps the operation alive after this. Stepping back makes up
        // for the shifted entries; at 0 the unsigned index wraps, and the loop's increment brings
        // it back to 0.
        _asyncLoads.erase(_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        ActivateScene(*op->_scene);
        // The callbacks run after the activation, so they find the new scene's objects awake and
        // the old scene gone.
        for (auto& cb : op->_callbacks)
            cb();
        op->_callbacks.clear();
    }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    if (object->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects", object);
        return;
    }
    Scene* from = &object->GetScene();
    if (from == _persistentScene)
        return;
    auto it =
        std::find_if(from->_roots.begin(), from->_roots.end(), [object](const auto& p) { return p.get() == object; });
    if (it == from->_roots.end())
        return;
    // Ownership is taken out before the empty slot is erased, so the object lives on while it
    // changes lists.
    auto owned = std::move(*it);
    from->_roots.erase(it);
    // Every object below the root carries its own scene pointer, so the whole subtree is changed.
    object->Visit([this](GameObject& g) {
        g._scene = _persistentScene;
        return true;
    });
    _persistentScene->_roots.push_back(std::move(owned));
    // The object may come from a scene that is still asleep, and it now belongs to an activated
    // one, so its activity is worked out again.
    object->PropagateActivity();
}

GameObject* Engine::CreateGameObject(std::string name, bool active) {
    return _activeScene->CreateRoot(std::move(name), active);
}

// --- lookups -----------------------------------------------------------------------------------

GameObject* Engine::FindByPath(std::string_view path) const {
    for (auto& s : _scenes)
        if (s->_activated)
            if (GameObject* go = s->Find(path))
                return go;
    return nullptr;
}

GameObject* Engine::FindActive(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& s : _scenes) {
        if (!s->_activated)
            continue;
        for (auto& r : s->_roots) {
            r->Visit(
                [&](GameObject& g) {
                    // Keeps the first match if the walk calls again after it.
                    if (found)
                        return false;
                    if (g.Name() == name && g.ActiveInHierarchy())
                        found = &g;
                    return !found;
                },
                false);
            if (found)
                return found;
        }
    }
    return nullptr;
}

// --- destruction -------------------------------------------------------------------------------

void Engine::Destroy(Object* object) {
    if (!object || object->IsDestroyed())
        return;
    // The flags make a second Destroy in the same frame do nothing. A marked component gets no
    // further Update, but its OnDisable and OnDestroy wait for DestroyPending.
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->_destroying)
            return;
        c->_destroying = true;
    } else if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_pendingDestroy)
            return;
        go->_pendingDestroy = true;
    }
    // Queued as a Ref, so an object freed before the end of the frame reads as null there and is
    // skipped by DestroyImmediate.
    _pendingDestroy.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed())
        return;
    if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentImmediate(c);
    else if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObjectImmediate(go);
}

void Engine::DestroyPending() {
    // Destruction may queue more destruction; run until settled.
    while (!_pendingDestroy.empty()) {
        // Moved out first, since handlers may call Destroy and add to the queue while this batch
        // is walked.
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& ref : batch)
            DestroyImmediate(ref.Get());
    }
    if (_destroyedSinceCompact > 0) {
        std::erase_if(_components, [](const SerialEntry& e) { return e.component == nullptr; });
        _destroyedSinceCompact = 0;
    }
}

void Engine::UnregisterComponent(Component* component) {
    DropFromUpdates(component);
    if (SerialEntry* entry = FindBySerial(_components, component->_serial); entry && entry->component == component) {
        entry->component = nullptr;
        ++_destroyedSinceCompact;
    }
}

void Engine::DestroyComponentImmediate(Component* c) {
    GameObject& go = c->GetGameObject();
    c->_destroying = true;
    if (c->_enabledCalled) {
        // Cleared before the call, so a nested disable or destruction doesn't run OnDisable twice.
        c->_enabledCalled = false;
        GuardedCall(*c, [&] { c->OnDisable(); });
    }
    // Comes after OnDisable, so a routine started there is stopped too, and before OnDestroy,
    // which then runs with none left.
    _routines.StopAll(*c);
    // A component that never woke gets no OnDestroy.
    if (c->_awoken)
        GuardedCall(*c, [&] { c->OnDestroy(); });
    UnregisterComponent(c);
    auto& list = go._components;
    // Searched for only now, because the handlers above may have changed the object's list.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        // owned is freed here; its lifetime token turns every Ref to none.
    }
}

void Engine::DestroyObjectImmediate(GameObject* go) {
    if (go->IsDestroyed())
        return;
    go->_pendingDestroy = true;
    // Disable the whole subtree first, then destroy it: OnDisable always precedes OnDestroy.
    go->Visit([](GameObject& g) {
        for (size_t i = 0; i < g._components.size(); ++i) {
            Component& c = *g._components[i];
            // Set before OnDisable, so a SetEnabled made by a handler only changes the flag and
            // can't wake the component again.
            c._destroying = true;
            if (c._enabledCalled) {
                c._enabledCalled = false;
                GuardedCall(c, [&] { c.OnDisable(); });
            }
        }
        return true;
    });
    go->Visit([this](GameObject& g) {
        for (size_t i = 0; i < g._components.size(); ++i) {
            Component& c = *g._components[i];
            _routines.StopAll(c);
            if (c._awoken)
                GuardedCall(c, [&] { c.OnDestroy(); });
            UnregisterComponent(&c);
        }
        return true;
    });
    // Searched from the end: a scene's unload destroys its roots last first.
    auto& siblings = go->_parent ? go->_parent->_children : go->_scene->_roots;
    auto it = std::find_if(siblings.rbegin(), siblings.rend(), [go](const auto& p) { return p.get() == go; });
    if (it != siblings.rend()) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        // A reverse iterator's base is one place further on, so the next one's base is the found
        // element. With three siblings and the last one found, base() is the end and
        // next(it).base() is index 2.
        siblings.erase(std::next(it).base());
        if (_tearingDownForExit)
            LeaveToProcessExit(std::move(owned));
    }
}

void Engine::LeaveToProcessExit(std::unique_ptr<GameObject> object) {
    // Held from a global, so a leak checker sees the memory as reachable rather than lost.
    static auto* kept = new std::vector<std::unique_ptr<GameObject>>();
    // An object's destructor frees its components in order, then its children: the same order here.
    object->Visit([](GameObject& g) {
        auto& list = g._components;
        // The index moves on only when nothing was erased, since erasing brings the next component
        // to the same place.
        for (size_t i = 0; i < list.size();) {
            if (list[i]->_destructorAtExit) {
                std::unique_ptr<Component> owned = std::move(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                owned.reset();
            } else {
                ++i;
            }
        }
        return true;
    });
    // What is kept then reads as destroyed to every Ref, as a freed object does (a static Ref outlives the
    // engine).
    object->Visit([](GameObject& g) {
        for (const auto& c : g._components)
            c->MarkDestroyed();
        g.MarkDestroyed();
        return true;
    });
    kept->push_back(std::move(object));
}

size_t Engine::LiveComponentCount() const {
    // Emptied entries stay in the list until DestroyPending erases them, so its size alone may
    // count too many.
    return static_cast<size_t>(std::count_if(_components.begin(), _components.end(), [](const SerialEntry& e) {
        return e.component != nullptr && !e.component->IsDestroyed();
    }));
}

} // namespace platform
