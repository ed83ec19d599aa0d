// The base of every game component. When the engine creates it, it registers with the framework; in the
// next frame its injected members are filled on the injection worker, and in the first frame after that
// the framework activates it with the rest of its batch: OnAwake, then OnStart, by priority. When the
// engine destroys it, it leaves the registry and OnDestroyed runs. The framework catches and logs every
// exception of these hooks, so one faulty component never stops the others.
//
// A class's priority is its ExecutionOrder, declared once at the top of the class body:
//
//     class LoadDataLogic : public framework::SingleBehaviour {
//         EXECUTION_ORDER(framework::Priority::High)
//     ...
//
// Subclasses inherit it unless they declare their own; a class without one anywhere in its chain is Medium.
#pragma once

#include "framework/Priority.h"

#include "platform/core/Component.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// Opens a public section: the static ExecutionOrder and its virtual reader, which subclasses inherit.
// `override` makes it a compile error anywhere but in a DefaultBehaviour subclass.
#define EXECUTION_ORDER(priority)                                                                                      \
public:                                                                                                                \
    static constexpr ::framework::Priority ExecutionOrder = (priority);                                                \
    ::framework::Priority ClassExecutionOrder() const override {                                                       \
        return ExecutionOrder;                                                                                         \
    }

namespace framework {

class BehavioursHandler;
class InjectedField;
class InjectedMethod;
class UpdateSystem;

// The framework's view of whether a registered component is still there. Cleared under the registry lock
// when the component leaves the registry, before the engine frees it; the injection worker and the
// framework's deferred tables hold it, so they never touch a destroyed component.
struct BehaviourLife {
    std::atomic<bool> alive{true};
};

class DefaultBehaviour : public platform::Component {
public:
    ~DefaultBehaviour() override;

    static constexpr Priority ExecutionOrder = Priority::Medium;
    // This class's ExecutionOrder; declared through EXECUTION_ORDER.
    virtual Priority ClassExecutionOrder() const { return ExecutionOrder; }

    // The priority taken when the component registered.
    Priority ExecutionPriority() const { return _priority; }
    // True once the activation passes of its batch have reached it.
    bool IsObjectInitialized() const { return _isObjectInitialized; }
    // A number no other component of this run shares (profiling keys; addresses get reused).
    uint64_t InstanceId() const { return _instanceId; }

protected:
    DefaultBehaviour();

    // The game's hooks, empty here.
    virtual void OnDestroyed() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}

    // Engine creation and destruction: registration and removal. Final so no subclass can skip them.
    void Awake() final;
    void OnDestroy() final;

private:
    friend class BehavioursHandler;
    friend class InjectedField;
    friend class InjectedMethod;
    friend class SingleBehaviour;
    friend class UpdateSystem;
    friend class UpdateSystemsHandler;

    enum class Kind : uint8_t { Default, Single, System };
    explicit DefaultBehaviour(Kind kind);

    void OnAwakeInternal();
    void OnStartInternal();
    void AddInjectedField(InjectedField* field) { _injectedFields.push_back(field); }
    void AddInjectedMethod(InjectedMethod* method) { _injectedMethods.push_back(method); }

    Kind _kind;
    Priority _priority = Priority::Medium;
    bool _isObjectInitialized = false;
    // Accepted into the registry (a refused SingleBehaviour duplicate never is).
    bool _registered = false;
    uint64_t _instanceId;
    std::shared_ptr<BehaviourLife> _life = std::make_shared<BehaviourLife>();
    // Filled by the member wrappers as the subclasses construct; read-only afterwards.
    std::vector<InjectedField*> _injectedFields;
    std::vector<InjectedMethod*> _injectedMethods;
};

} // namespace framework
