// BehavioursHandler: the registry, the injection pass and the activation of injected batches.
//
// Sections:
//   [1] log
//   [2] registration
//   [3] type lookups
//   [4] injection pass (worker)
//   [5] frame loop and activation (main thread)
//
// Thread rules: everything the worker reads or writes is guarded by _mutex, which registration, removal,
// every lookup and each injected component take. The worker never writes a component's member: it resolves
// values into the members' pending slots, and the main thread stores them before activation. A component
// leaves the registry (and its BehaviourLife turns false) under the lock before the engine frees it, so the
// worker and the deferred tables only ever touch live components.
#include "framework/BehavioursHandler.h"

#include "framework/DefaultBehaviour.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/InjectedField.h"
#include "framework/InjectedMethod.h"
#include "framework/TypeNames.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Profiler.h"

#include <algorithm>
#include <fmt/format.h>

namespace framework {

// --- [1] log -----------------------------------------------------------------------------------------

void BehavioursHandler::Log(std::string_view message, const platform::Object* source, LogType type) {
    // With no debug handler to ask, the message goes through the static writer, so a caller needs
    // no framework instance in order to log.
    if (DebugHandler* debug = GameFrameworkHandler::GetDebugHandler())
        debug->Log(message, source, type);
    else
        DebugHandler::Write(message, source, type);
}

void BehavioursHandler::LogException(const std::exception& exception, const platform::Object* source) {
    if (DebugHandler* debug = GameFrameworkHandler::GetDebugHandler())
        debug->LogException(exception, source);
    else
        platform::Log::Exception(exception, source);
}

namespace {
void LogUnknownException(const platform::Object* source) {
    BehavioursHandler::LogException(std::runtime_error("unknown exception"), source);
}
} // namespace

// The lookups of the pass, on the worker with the lock held.
class BehavioursHandler::Resolver final : public TypeResolver {
public:
    explicit Resolver(BehavioursHandler& handler) : _handler(handler) {}

    // The pass already holds _mutex, which is not recursive, so this must use the Locked lookup
    // and not GetBehaviour, which would lock it again. front() is valid because FindClassLocked
    // returns only entries with at least one component.
    DefaultBehaviour* Find(const TypeKey& type) override {
        const ClassEntry* entry = _handler.FindClassLocked(type);
        return entry ? entry->behaviours.front() : nullptr;
    }
    bool FindAll(const TypeKey& type, std::vector<DefaultBehaviour*>& out) override {
        if (!_handler.FindClassesLocked(type))
            return false;
        // Appends to `out` without clearing it. The buffer was filled by the FindClassesLocked
        // call above and stays valid only while the lock is held.
        for (const ClassEntry* entry : _handler._resultsTypesBuffer)
            out.insert(out.end(), entry->behaviours.begin(), entry->behaviours.end());
        return true;
    }

private:
    BehavioursHandler& _handler;
};

BehavioursHandler::BehavioursHandler() : _resolver(std::make_unique<Resolver>(*this)) {}

// Defined here because Resolver is only declared in the header, and unique_ptr needs the complete
// type to delete it.
BehavioursHandler::~BehavioursHandler() = default;

// --- [2] registration --------------------------------------------------------------------------------

void BehavioursHandler::AddListener(DefaultBehaviour& behaviour) {
    std::lock_guard lock(_mutex);
    // Both this virtual call and the typeid below depend on the dynamic type, so registration must
    // happen once the most derived constructor has run; inside a base constructor they would see
    // the base class.
    behaviour._priority = behaviour.ClassExecutionOrder();
    const std::type_index type(typeid(behaviour));
    // The index is that of the entry about to be appended: with two classes known, a third gets 2.
    // Entries are never erased from _behaviours, so a stored index stays right even when the
    // vector reallocates.
    auto [it, added] = _classIndex.try_emplace(type, _behaviours.size());
    if (added)
        _behaviours.push_back({type, {}});
    _behaviours[it->second].behaviours.push_back(&behaviour);
    // A component that has already been through activation is listed again for lookups but is not
    // injected a second time.
    if (!behaviour._isObjectInitialized)
        _objectsToInject.push_back({&behaviour, behaviour._life, type});
}

void BehavioursHandler::RemoveListener(DefaultBehaviour& behaviour) {
    std::lock_guard lock(_mutex);
    // The life object is shared, so entries still held in a batch or a waiting table can read this
    // flag after the component itself is gone. The class lookup below needs the same dynamic type
    // as at registration, so this must run before the derived part is destroyed.
    behaviour._life->alive.store(false, std::memory_order_release);
    auto it = _classIndex.find(std::type_index(typeid(behaviour)));
    if (it == _classIndex.end())
        return;
    auto& list = _behaviours[it->second].behaviours;
    // erase keeps the order of the rest, which is what makes front() the earliest registered live
    // component.
    if (auto found = std::find(list.begin(), list.end(), &behaviour); found != list.end())
        list.erase(found);
}

// --- [3] type lookups --------------------------------------------------------------------------------

const BehavioursHandler::ClassEntry* BehavioursHandler::FindClassLocked(const TypeKey& type) const {
    // An exact class with a live component never walks the others, even when a subclass registered first.
    if (auto it = _classIndex.find(type.type); it != _classIndex.end() && !_behaviours[it->second].behaviours.empty())
        return &_behaviours[it->second];
    // All components of an entry share one concrete class, so testing the first answers for the
    // whole entry. The first match in class order wins, and later candidates are not looked at.
    for (const ClassEntry& entry : _behaviours)
        if (!entry.behaviours.empty() && type.isA(*entry.behaviours.front()))
            return &entry;
    Log(fmt::format("Object {0} not found", type.fullName()), nullptr, LogType::Warning);
    return nullptr;
}

bool BehavioursHandler::FindClassesLocked(const TypeKey& type) const {
    // The result is a member buffer of pointers into _behaviours. The next call overwrites it, and
    // a new class registering may move the entries, so callers must copy what they need before
    // releasing the lock.
    _resultsTypesBuffer.clear();
    for (const ClassEntry& entry : _behaviours)
        if (!entry.behaviours.empty() && (entry.type == type.type || type.isA(*entry.behaviours.front())))
            _resultsTypesBuffer.push_back(&entry);
    if (!_resultsTypesBuffer.empty())
        return true;
    Log(fmt::format("Objects of type {0} was not found", type.fullName()), nullptr, LogType::Warning);
    return false;
}

bool BehavioursHandler::HasValue(std::type_index type) const {
    std::lock_guard lock(_mutex);
    // Looks at the exact class only: a registered subclass does not count, and a miss is not
    // logged.
    auto it = _classIndex.find(type);
    return it != _classIndex.end() && !_behaviours[it->second].behaviours.empty();
}

bool BehavioursHandler::TryGetType(const TypeKey& type, std::type_index& found) const {
    std::lock_guard lock(_mutex);
    const ClassEntry* entry = FindClassLocked(type);
    // On a miss `found` keeps whatever the caller put in it.
    if (entry)
        found = entry->type;
    return entry != nullptr;
}

DefaultBehaviour* BehavioursHandler::GetBehaviour(const TypeKey& type) const {
    std::lock_guard lock(_mutex);
    if (const ClassEntry* entry = FindClassLocked(type))
        return entry->behaviours.front();
    Log(fmt::format("Object {0} not found", type.fullName()), nullptr, LogType::Warning);
    return nullptr;
}

bool BehavioursHandler::TryGetTypes(const TypeKey& type, std::vector<std::type_index>& found) const {
    std::lock_guard lock(_mutex);
    found.clear();
    if (!FindClassesLocked(type))
        return false;
    for (const ClassEntry* entry : _resultsTypesBuffer)
        found.push_back(entry->type);
    return true;
}

std::vector<DefaultBehaviour*> BehavioursHandler::GetBehaviours(const TypeKey& type) const {
    std::lock_guard lock(_mutex);
    std::vector<DefaultBehaviour*> out;
    if (!FindClassesLocked(type)) {
        Log(fmt::format("Object {0} not found", type.fullName()), nullptr, LogType::Warning);
        return out;
    }
    // Adds up the sizes first so that the result is allocated once: classes with 3 and 2
    // components reserve 5 places.
    size_t total = 0;
    for (const ClassEntry* entry : _resultsTypesBuffer)
        total += entry->behaviours.size();
    out.reserve(total);
    for (const ClassEntry* entry : _resultsTypesBuffer)
        out.insert(out.end(), entry->behaviours.begin(), entry->behaviours.end());
    return out;
}

// --- [4] injection pass (worker) ---------------------------------------------------------------------

void BehavioursHandler::StartInjection(bool inThread) {
    // The direct pass does not touch the in-progress flag. Its results still wait in the tables
    // until UpdateHandler stores the fields and activates the batch.
    if (!inThread) {
        InjectObjects();
        return;
    }
    // One pass at a time: a second request while one runs is left to the frame loop's next turn.
    if (_injectionInProgress.exchange(true, std::memory_order_acq_rel))
        return;
    // The task captures this, so the handler has to outlive a queued pass.
    GetEngine().Pool().Queue([this] { InjectInThread(); });
}

void BehavioursHandler::InjectInThread() {
    // Nothing may escape past the store below: with the flag left raised, UpdateHandler would
    // return early on every frame and no component would be activated again.
    try {
        InjectObjects();
    } catch (const std::exception& e) {
        LogException(e, nullptr);
    } catch (...) {
        LogUnknownException(nullptr);
    }
    // The release pairs with the acquire in IsInjectionInProgress, so a main thread that reads
    // false also sees what the pass wrote.
    _injectionInProgress.store(false, std::memory_order_release);
}

void BehavioursHandler::InjectObjects() {
    platform::ProfilerScope sample("Injection");
    // The pass serves the components that waited when it started; those registering meanwhile wait for the
    // next pass, so none is lost and none is injected twice.
    std::vector<ObjectData> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_objectsToInject);
    }
    for (size_t k = 0; k < batch.size(); ++k) {
        // For a batch of three, k = 0, 1, 2 gives i = 2, 1, 0, the newest first, unless the
        // oldest-first switch is set.
        const size_t i = _injectOldestFirst ? k : batch.size() - 1 - k;
        if (_beforeEachInjection)
            _beforeEachInjection();
        std::lock_guard lock(_mutex);
        InjectObject(batch[i]);
    }
}

void BehavioursHandler::InjectObject(const ObjectData& obj) {
    // RemoveListener clears the flag under the same lock, so a component found alive here stays
    // registered until this call returns. For a dead one only the stored type may be used, as the
    // pointer can no longer be followed.
    if (!obj.life->alive.load(std::memory_order_acquire)) {
        Log(fmt::format("Injected object of type {0} was destroyed before injection was complete",
                        DemangledName(obj.type.name())),
            nullptr, LogType::Error);
        return;
    }
    DefaultBehaviour& behaviour = *obj.obj;
    // A failure while injecting one component is logged and the component is activated all the same.
    try {
        InjectFields(behaviour, obj.life);
        InjectMethods(behaviour, obj.life);
    } catch (const std::exception& e) {
        LogException(e, &behaviour);
    } catch (...) {
        LogUnknownException(&behaviour);
    }
    // Separate from the block above, so that a failure in this component's own injection does not
    // keep others from receiving it.
    try {
        RetryWaiting(obj.type);
    } catch (const std::exception& e) {
        LogException(e, &behaviour);
    } catch (...) {
        LogUnknownException(&behaviour);
    }
    auto& list = _objectsToActivate.objects[static_cast<size_t>(ToIndex(behaviour._priority))];
    list.push_back({&behaviour, obj.life});
    // Set after RetryWaiting, so it also covers the waiting methods that call has filed;
    // ActivateBatch ignores the tables without it.
    _objectsToActivate.any = true;
}

void BehavioursHandler::InjectFields(DefaultBehaviour& behaviour, const std::shared_ptr<BehaviourLife>& life) {
    for (InjectedField* field : behaviour._injectedFields)
        if (field->IsInjectedOn(behaviour))
            InjectField(*field, behaviour, life, true);
}

void BehavioursHandler::InjectField(InjectedField& field, DefaultBehaviour& context,
                                    const std::shared_ptr<BehaviourLife>& life, bool keepExisting) {
    // A waiting field's own value is checked again on the main thread when it is stored.
    if (keepExisting && field.HasValue())
        return;
    // Success leaves the value pending in the field and queues it for the main thread; otherwise
    // the field is parked under its declared type for RetryWaiting.
    if (field.Resolve(*_resolver)) {
        _fieldsToStore.push_back({&field, &context, life});
        return;
    }
    const TypeKey& declared = field.DeclaredType();
    _notInjectedBehaviours[declared.type].push_back({&field, &context, life});
    Log(fmt::format("Cannot serialize field \"{0}\" because object of type \"{1}\" was not found", field.Label(),
                    declared.fullName()),
        &context, LogType::Warning);
}

void BehavioursHandler::InjectMethods(DefaultBehaviour& behaviour, const std::shared_ptr<BehaviourLife>& life) {
    for (InjectedMethod* method : behaviour._injectedMethods)
        if (method->IsInjectedOn(behaviour))
            InjectMethod({method, &behaviour, life});
}

void BehavioursHandler::InjectMethod(const MethodData& data) {
    // A method is parked under its first missing parameter only. With parameters A, B, C and both
    // B and C absent, it waits under B; once B is injected the check starts over and parks it
    // under C. It is filed for activation only when all are found.
    for (const TypeKey* parameter : data.method->Parameters()) {
        if (!FindClassLocked(*parameter)) {
            _notInjectedMethods[parameter->type].push_back(data);
            return;
        }
    }
    _objectsToActivate.methods[static_cast<size_t>(ToIndex(data.context->_priority))].push_back(data);
}

void BehavioursHandler::RetryWaiting(std::type_index type) {
    if (auto it = _notInjectedBehaviours.find(type); it != _notInjectedBehaviours.end() && !it->second.empty()) {
        // Taken out of the table before the loop because InjectField and InjectMethod may park an
        // entry under the same key again. Dead waiters are dropped simply by not being filed anew.
        std::vector<FieldData> waiting = std::move(it->second);
        it->second.clear();
        // Counts down without wrapping below zero: three entries are visited as 2, 1, 0, and an
        // empty list not at all.
        for (size_t i = waiting.size(); i-- > 0;)
            if (waiting[i].life->alive.load(std::memory_order_acquire))
                InjectField(*waiting[i].field, *waiting[i].context, waiting[i].life, false);
    }
    if (auto it = _notInjectedMethods.find(type); it != _notInjectedMethods.end() && !it->second.empty()) {
        std::vector<MethodData> waiting = std::move(it->second);
        it->second.clear();
        for (size_t i = waiting.size(); i-- > 0;)
            if (waiting[i].life->alive.load(std::memory_order_acquire))
                InjectMethod(waiting[i]);
    }
}

// --- [5] frame loop and activation (main thread) -----------------------------------------------------

void BehavioursHandler::UpdateHandler() {
    if (IsInjectionInProgress())
        return;
    // Fields come before activation so that the hooks find them set. The waiting check comes last,
    // so components registered by those hooks are picked up by a pass queued in this same frame.
    StorePendingFields();
    ActivateBatch();
    bool waiting = false;
    {
        std::lock_guard lock(_mutex);
        waiting = !_objectsToInject.empty();
    }
    if (waiting) {
        platform::ProfilerScope sample("Begin Injection");
        StartInjection(true);
    }
}

void BehavioursHandler::StorePendingFields() {
    std::vector<FieldData> fields;
    {
        std::lock_guard lock(_mutex);
        fields.swap(_fieldsToStore);
    }
    for (const FieldData& data : fields)
        if (data.life->alive.load(std::memory_order_acquire))
            data.field->ApplyPending();
}

void BehavioursHandler::ActivateBatch() {
    ActivationTables batch;
    {
        std::lock_guard lock(_mutex);
        if (!_objectsToActivate.any)
            return;
        // Hooks may create or destroy components, which takes _mutex, so the batch is moved out
        // and run unlocked. Moving only copies the `any` flag, hence the reset with a fresh table.
        batch = std::move(_objectsToActivate);
        _objectsToActivate = ActivationTables{};
    }
    // The pass is the outer loop, so even the lowest priority finishes Awake before the highest
    // begins Start.
    for (ExecuteType type : AllExecuteTypes) {
        for (Priority priority : AllPriorities) {
            platform::ProfilerScope sample("Execute Injected Objects");
            ExecuteInjectedMethodsByPriority(batch, priority, type);
            ExecuteAllByPriority(batch, priority, type);
        }
    }
}

void BehavioursHandler::ExecuteInjectedMethodsByPriority(const ActivationTables& batch, Priority priority,
                                                         ExecuteType type) {
    for (const MethodData& data : batch.methods[static_cast<size_t>(ToIndex(priority))])
        TryInvokeMethod(data, type);
}

void BehavioursHandler::TryInvokeMethod(const MethodData& data, ExecuteType type) {
    // Each filed method is visited in every pass but goes on only in the one its execute order
    // maps to.
    if (PassOf(data.method->ExecuteOrder()) != type || !data.life->alive.load(std::memory_order_acquire))
        return;
    // Arguments are looked up anew, since a component found during injection may have been
    // destroyed since. If one is missing, the method is not called and neither event is raised.
    if (!TryFillMethodParametersBuffer(data))
        return;
    const InternalMethodMetadata metadata{type, data.context, std::string(data.method->Name())};
    OnBeforeMethodInvoked.Raise(metadata);
    {
        platform::ProfilerScope sample(
            [&] { return "Invoke " + data.context->TypeName() + "." + metadata.methodName; });
        // Caught like the component hooks, so one failing method neither stops the batch nor runs it twice.
        try {
            data.method->Invoke(_methodParametersBuffer.data());
        } catch (const std::exception& e) {
            // The method may have destroyed its own component, so the log gets it as source only
            // while it is alive.
            LogException(e, data.life->alive.load() ? data.context : nullptr);
        } catch (...) {
            LogUnknownException(data.life->alive.load() ? data.context : nullptr);
        }
    }
    OnMethodInvoked.Raise(metadata);
}

bool BehavioursHandler::TryFillMethodParametersBuffer(const MethodData& data) {
    _methodParametersBuffer.clear();
    for (const TypeKey* parameter : data.method->Parameters()) {
        // GetBehaviour takes the lock itself, so this must be called without holding it. The
        // buffer is refilled for every method, in parameter order.
        DefaultBehaviour* argument = GetBehaviour(*parameter);
        if (!argument)
            return false;
        _methodParametersBuffer.push_back(argument);
    }
    return true;
}

void BehavioursHandler::ExecuteAllByPriority(const ActivationTables& batch, Priority priority, ExecuteType type) {
    for (const ActivationEntry& entry : batch.objects[static_cast<size_t>(ToIndex(priority))]) {
        // Destroyed after its injection: skipped, never called.
        if (!entry.life->alive.load(std::memory_order_acquire))
            continue;
        DefaultBehaviour& behaviour = *entry.behaviour;
        if (type == ExecuteType::Awake || type == ExecuteType::Start) {
            const InternalMethodMetadata metadata{type, &behaviour, {}};
            OnBeforeMethodInvoked.Raise(metadata);
            if (type == ExecuteType::Awake)
                behaviour.OnAwakeInternal();
            else
                behaviour.OnStartInternal();
            OnMethodInvoked.Raise(metadata);
            // The hook or a listener may have destroyed the component, and the write below would
            // then touch freed memory.
            if (!entry.life->alive.load(std::memory_order_acquire))
                continue;
        }
        // Reached in every pass, so the flag is first set in BeforeAwake, ahead of OnAwake.
        behaviour._isObjectInitialized = true;
    }
}

} // namespace framework
