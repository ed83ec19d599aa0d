// The registry of framework components, the injection pass and the activation of injected batches.
//
// Registry: concrete class -> its registered live components in registration order; the classes keep the
// order in which each first registered, and a class once seen keeps its place even while it has no
// component. Type lookups walk that order and answer "is a" with dynamic_cast on a live component.
//
// Injection: components wait on a stack in registration order. Once per frame (when no pass runs) the frame
// loop raises the in-progress flag and queues one pass on the engine's thread pool. The pass injects the
// components that waited when it started, most recently registered first, each under the registry lock
// (so the main thread keeps registering and removing meanwhile), and files each one for activation under
// its priority. Values are resolved on the worker and stored on the main thread before the next activation.
//
// Activation: the first frame loop run after a pass has ended runs the passes BeforeAwake, Awake,
// AfterAwake, Start, AfterStart and Update, each from UltraHigh to UltraLow: the injected methods of the
// pass, then the components (OnAwake in Awake, OnStart in Start). A component destroyed before its turn is
// skipped. Exceptions from hooks and injected methods are logged and the batch goes on.
#pragma once

#include "framework/DebugHandler.h"
#include "framework/FrameworkController.h"
#include "framework/HookEvent.h"
#include "framework/Priority.h"
#include "framework/TypeKey.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {
class Object;
}

namespace framework {

class DefaultBehaviour;
class InjectedField;
class InjectedMethod;
struct BehaviourLife;

class BehavioursHandler final : public FrameworkController {
public:
    BehavioursHandler();
    ~BehavioursHandler() override;

    // --- registry and type lookups (any thread) ---
    // A live component of exactly this class is registered.
    bool HasValue(std::type_index type) const;
    // The first class in registration order that is a `type` and has a live component ("Object {0} not
    // found" when none).
    bool TryGetType(const TypeKey& type, std::type_index& found) const;
    // The earliest registered live component of that class, or nullptr.
    DefaultBehaviour* GetBehaviour(const TypeKey& type) const;
    // Every class that is a `type` and has a live component, in registration order ("Objects of type {0}
    // was not found" when none).
    bool TryGetTypes(const TypeKey& type, std::vector<std::type_index>& found) const;
    // Their components, class by class, each class's in registration order; empty when none.
    std::vector<DefaultBehaviour*> GetBehaviours(const TypeKey& type) const;

    template <class T> T* GetBehaviour() const { return dynamic_cast<T*>(GetBehaviour(TypeKeyOf<T>())); }
    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (DefaultBehaviour* behaviour : GetBehaviours(TypeKeyOf<T>()))
            out.push_back(dynamic_cast<T*>(behaviour));
        return out;
    }

    // --- injection ---
    // With inThread false the pass runs here and now; with true it is queued on the thread pool. The frame
    // loop does the latter by itself.
    void StartInjection(bool inThread);
    bool IsInjectionInProgress() const { return _injectionInProgress.load(std::memory_order_acquire); }
    // Test seam: runs on the worker before each component of a pass, outside the registry lock.
    void SetBeforeEachInjectionHook(std::function<void()> hook) { _beforeEachInjection = std::move(hook); }
    // Test seam: a pass injects (and so wakes and, within a priority, updates) the components of its batch
    // oldest first instead of newest first, as if the scene had created them in the opposite order.
    void SetInjectOldestFirst(bool oldestFirst) { _injectOldestFirst = oldestFirst; }

    // --- the frame (main thread) ---
    void UpdateHandler();

    HookEvent OnBeforeMethodInvoked;
    HookEvent OnMethodInvoked;

    // The framework log (DebugHandler), from any thread.
    static void Log(std::string_view message, const platform::Object* source, LogType type);
    static void LogException(const std::exception& exception, const platform::Object* source);

private:
    friend class DefaultBehaviour;

    struct ClassEntry {
        std::type_index type;
        std::vector<DefaultBehaviour*> behaviours;
    };
    // A component waiting for injection, with its class as taken at registration.
    struct ObjectData {
        DefaultBehaviour* obj;
        std::shared_ptr<BehaviourLife> life;
        std::type_index type;
    };
    struct ActivationEntry {
        DefaultBehaviour* behaviour;
        std::shared_ptr<BehaviourLife> life;
    };
    struct FieldData {
        InjectedField* field;
        DefaultBehaviour* context;
        std::shared_ptr<BehaviourLife> life;
    };
    struct MethodData {
        InjectedMethod* method;
        DefaultBehaviour* context;
        std::shared_ptr<BehaviourLife> life;
    };
    struct ActivationTables {
        std::array<std::vector<ActivationEntry>, PriorityCount> objects;
        std::array<std::vector<MethodData>, PriorityCount> methods;
        bool any = false;
    };
    class Resolver;

    // Registration (main thread).
    void AddListener(DefaultBehaviour& behaviour);
    void RemoveListener(DefaultBehaviour& behaviour);

    // Lookups; the caller holds _mutex.
    const ClassEntry* FindClassLocked(const TypeKey& type) const;
    bool FindClassesLocked(const TypeKey& type) const;

    // The pass (worker, or the caller for StartInjection(false)).
    void InjectInThread();
    void InjectObjects();
    void InjectObject(const ObjectData& obj);
    void InjectFields(DefaultBehaviour& behaviour, const std::shared_ptr<BehaviourLife>& life);
    void InjectField(InjectedField& field, DefaultBehaviour& context, const std::shared_ptr<BehaviourLife>& life,
                     bool keepExisting);
    void InjectMethods(DefaultBehaviour& behaviour, const std::shared_ptr<BehaviourLife>& life);
    void InjectMethod(const MethodData& method);
    void RetryWaiting(std::type_index type);

    // Activation (main thread).
    void StorePendingFields();
    void ActivateBatch();
    void ExecuteInjectedMethodsByPriority(const ActivationTables& batch, Priority priority, ExecuteType type);
    void TryInvokeMethod(const MethodData& data, ExecuteType type);
    bool TryFillMethodParametersBuffer(const MethodData& data);
    void ExecuteAllByPriority(const ActivationTables& batch, Priority priority, ExecuteType type);

    // Guards everything below that the worker touches.
    mutable std::mutex _mutex;
    std::vector<ClassEntry> _behaviours;
    std::unordered_map<std::type_index, size_t> _classIndex;
    std::vector<ObjectData> _objectsToInject; // the top is the back
    ActivationTables _objectsToActivate;
    std::unordered_map<std::type_index, std::vector<FieldData>> _notInjectedBehaviours; // stacks
    std::unordered_map<std::type_index, std::vector<MethodData>> _notInjectedMethods;
    std::vector<FieldData> _fieldsToStore; // resolved by the pass, stored on the main thread
    mutable std::vector<const ClassEntry*> _resultsTypesBuffer;
    std::unique_ptr<Resolver> _resolver;

    std::atomic<bool> _injectionInProgress{false};
    std::function<void()> _beforeEachInjection;
    bool _injectOldestFirst = false;
    std::vector<DefaultBehaviour*> _methodParametersBuffer; // main thread only
};

} // namespace framework
