// The engine stand-in: owns the scenes and their objects, the clock and frame time, routines, the thread
// pool, the debug console and the device facts, and runs one frame per Tick:
//
//   main-thread queue -> scene loads -> Input hooks -> component Start/Update -> routines -> Tween hooks
//   -> Audio hooks -> Render hooks -> end-of-frame routines -> deferred destruction
//
// The window front end ticks it in real time; headless runs tick it with a fixed step on a manual clock,
// so a run is deterministic for a seed and a script. One engine lives at a time (Engine::Current()).
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/DebugConsole.h"
#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/ThreadPool.h"

#include <filesystem>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FileSystem;
class KeyValueStore;
class PackagedData;
class TemplateLoader;

struct FrameTime {
    double deltaTime = 0;         // scaled, capped at maximumDeltaTime
    double unscaledDeltaTime = 0; // as the frame really took
    double time = 0;              // scaled game time since start
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0; // frames run so far; the first Tick is frame 1
    float timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
};

struct AppSettings {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool screenNeverSleeps = false;
    bool physicsAutoSimulation = true;
    bool multiTouchEnabled = true;
};

enum class FrameStage { Input, Tweens, Audio, Render };
enum class StartupPhase { BeforeSplash, BeforeSceneLoad, AfterSceneLoad };

struct EngineOptions {
    bool headless = true;
    uint64_t seed = 1;
    // Headless runs use a manual clock starting here; ignored when `clock` is given.
    int64_t startUtcTicks = DateToTicks(2026, 1, 1);
    std::shared_ptr<IClock> clock; // the system clock by default in window mode
    int workerThreads = 2;
    // The engine's end is the process's end (the game's main; tests of that end): the teardown still runs every
    // component's OnDisable and OnDestroy, the destructors that finish work (Component::NeedsDestructorAtExit),
    // the workers' last jobs and the store's close, but does not free the objects one by one.
    bool endsWithProcess = false;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // --- frames ---
    void Tick(double deltaSeconds);
    bool IsHeadless() const { return _options.headless; }
    uint64_t Seed() const { return _options.seed; }
    const FrameTime& GetTime() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0 ? 0 : scale; }
    AppSettings& Settings() { return _settings; }
    int AddFrameHook(FrameStage stage, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // --- start-up and app events ---
    void AddStartupHook(StartupPhase phase, std::function<void()> hook);
    void RunStartupPhase(StartupPhase phase);
    void SendPause(bool paused);
    void SendFocus(bool focused);
    // The quit path: every component hears OnApplicationQuit, then QuitRequested() turns true.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    // --- services ---
    IClock& Clock() { return *_clock; }
    ManualClock* Manual() { return _manualClock; }
    Random& Rng() { return _random; }
    RoutineScheduler& Routines() { return _routines; }
    ThreadPool& Pool() { return *_pool; }
    MainThreadQueue& MainThread() { return _mainThread; }
    // Object templates loaded by address, completed on the main thread in a later frame.
    TemplateLoader& Templates();
    DebugConsole& Console() { return _console; }
    Device& GetDevice() { return _device; }
    Input& GetInput() { return _input; }

    // --- storage ---
    // Opens the persistent data folder and the key-value store in it ("prefs.sqlite").
    void MountDataFolder(const std::filesystem::path& folder);
    bool HasDataFolder() const { return static_cast<bool>(_files); }
    FileSystem& Files();
    KeyValueStore& Prefs();
    PackagedData& Packaged();

    // --- scenes ---
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) > 0; }
    // Replaces every loaded scene (the persistent one aside) with a newly built one.
    Scene* LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return *_persistentScene; }
    // The loaded scenes in load order, the surviving scene first; kept up to date as scenes load and
    // unload, so asking for it each frame costs nothing. Not to be held across a scene load.
    const std::vector<Scene*>& LoadedScenes() const { return _loadedScenes; }
    // Moves a root object (and its subtree) to the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject* object);
    GameObject* CreateGameObject(std::string name, bool active = true);

    // --- lookups ---
    // A root by name in any loaded scene, then children by the rest of the path; inactive ones too.
    GameObject* FindByPath(std::string_view path) const;
    // The first active object of that name anywhere in the loaded scenes.
    GameObject* FindActive(std::string_view name) const;
    // Every live component of the type in the loaded scenes, in creation order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;

    // --- destruction ---
    // Destroys the object or component at the end of this frame.
    void Destroy(Object* object);
    // Destroys at once; for scene unloads and tests.
    void DestroyImmediate(Object* object);
    size_t LiveComponentCount() const;

private:
    friend class GameObject;
    friend class Component;

    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    // The component may be active and enabled now: its frame visits it again, unless it is started and
    // its Update is the empty one.
    void WantsUpdate(Component* component);
    void DropFromUpdates(Component* component);
    void UpdateComponents();
    void RunHooks(FrameStage stage);
    void ProcessSceneLoads();
    void ActivateScene(Scene& scene);
    void UnloadScene(Scene& scene);
    void RefreshLoadedScenes();
    void DestroyPending();
    void DestroyObjectImmediate(GameObject* go);
    void DestroyComponentImmediate(Component* c);
    // The teardown's end of a destroyed object when the process ends with the engine: the destructors that
    // finish work run, in the order the object's own destructor would run them; the rest is kept unfreed.
    static void LeaveToProcessExit(std::unique_ptr<GameObject> object);
    void Broadcast(const std::function<void(Component&)>& call);
    Scene* BuildScene(const std::string& name);

    EngineOptions _options;
    std::shared_ptr<IClock> _clock;
    ManualClock* _manualClock = nullptr;
    FrameTime _time;
    AppSettings _settings;
    Random _random;
    RoutineScheduler _routines{*this};
    std::unique_ptr<ThreadPool> _pool;
    MainThreadQueue _mainThread;
    DebugConsole _console;
    Device _device;
    Input _input;
    std::unique_ptr<FileSystem> _files;
    std::unique_ptr<KeyValueStore> _prefs;
    std::unique_ptr<PackagedData> _packaged;
    std::unique_ptr<TemplateLoader> _templates;

    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes; // persistent scene first
    std::vector<Scene*> _loadedScenes;           // the activated ones of _scenes, in the same order
    Scene* _persistentScene = nullptr;
    Scene* _activeScene = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _asyncLoads;

    // A component under its serial. Serials grow with creation, so a list of them kept in creation order
    // is sorted and a component is found by a binary search; a removed one leaves its serial with no
    // component until the list is compacted.
    struct SerialEntry {
        uint64_t serial;
        Component* component;
    };
    std::vector<SerialEntry> _components; // every registered component, in creation order
    size_t _destroyedSinceCompact = 0;
    // The components the frame's update visits, in creation order.
    std::vector<SerialEntry> _updating;
    size_t _updatingDropped = 0;
    static constexpr size_t NoCursor = SIZE_MAX;
    size_t _updatingCursor = NoCursor; // the entry the update loop is at, while it runs
    uint64_t _nextSerial = 0;
    std::vector<Ref<Object>> _pendingDestroy;

    struct Hook {
        int id;
        FrameStage stage;
        // Shared, so a frame runs a hook without copying the function (a copy may allocate).
        std::shared_ptr<const std::function<void()>> fn;
    };
    std::vector<Hook> _hooks;
    int _nextHookId = 1;
    std::map<StartupPhase, std::vector<std::function<void()>>> _startupHooks;
    bool _quitRequested = false;
    bool _tearingDownForExit = false; // in the teardown of an engine that ends with the process
};

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const SerialEntry& entry : _components) {
        Component* c = entry.component;
        if (!c || c->IsDestroyed() || !c->GetGameObject().GetScene().IsLoaded())
            continue;
        if (!includeInactive && !c->IsActiveAndEnabled())
            continue;
        if (auto* t = dynamic_cast<T*>(c))
            out.push_back(t);
    }
    return out;
}

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const SerialEntry& entry : _components) {
        Component* c = entry.component;
        if (!c || c->IsDestroyed() || !c->GetGameObject().GetScene().IsLoaded())
            continue;
        if (!includeInactive && !c->IsActiveAndEnabled())
            continue;
        if (auto* t = dynamic_cast<T*>(c))
            return t;
    }
    return nullptr;
}

} // namespace platform
