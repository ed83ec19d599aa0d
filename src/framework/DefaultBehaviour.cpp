/*
 * Carries a component through registration, its guarded hooks and removal. Awake enters it in the
 * registry and, for an enabled system, in the update schedule; OnAwake and OnStart run later
 * through the Internal wrappers. OnDestroy acts on _registered, so a component that was never
 * accepted gets no OnDestroyed.
 */
#include "framework/DefaultBehaviour.h"

#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/UpdateSystem.h"
#include "framework/UpdateSystemsHandler.h"

#include "platform/core/Log.h"
#include "platform/core/Profiler.h"

#include <fmt/format.h>

namespace framework {

namespace {
// Atomic, so components constructed on different threads still get distinct ids.
std::atomic<uint64_t> nextInstanceId{1};
} // namespace

DefaultBehaviour::DefaultBehaviour() : DefaultBehaviour(Kind::Default) {}

DefaultBehaviour::DefaultBehaviour(Kind kind) : _kind(kind), _instanceId(nextInstanceId.fetch_add(1)) {}

DefaultBehaviour::~DefaultBehaviour() = default;

void DefaultBehaviour::Awake() {
    BehavioursHandler* registry = GameFrameworkHandler::GetBehavioursHandler();
    // Returning here leaves _registered false, so this component's OnDestroyed will not run
    // either.
    if (!registry) {
        platform::Log::Warning("A framework component was created before the game framework was initialised; it "
                               "is not registered",
                               this);
        return;
    }
    // Awake runs after construction, so typeid gives the most derived class: two different
    // subclasses of one single class do not clash.
    if (_kind != Kind::Default && registry->HasValue(std::type_index(typeid(*this)))) {
        BehavioursHandler::Log(fmt::format("The SingleBehaviour class can only exist in a single instance\r\n Object "
                                           "of type {0} already exists in dictionary",
                                           TypeName()),
                               this, LogType::Warning);
        SetEnabled(false);
        return;
    }
    registry->AddListener(*this);
    _registered = true;
    // A system that is disabled at this point is not scheduled here. The cast below requires that
    // Kind::System is given only to UpdateSystem objects.
    if (_kind == Kind::System && IsEnabled())
        if (UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler())
            systems->AddListener(static_cast<UpdateSystem&>(*this));
}

void DefaultBehaviour::OnDestroy() {
    // A refused duplicate leaves the accepted instance registered and runs no hook.
    if (!_registered) {
        _life->alive.store(false, std::memory_order_release);
        return;
    }
    // Removal comes before the game's hook, so OnDestroyed already runs outside the registry. With
    // no registry left, the life flag is cleared directly for whoever still holds it.
    if (BehavioursHandler* registry = GameFrameworkHandler::GetBehavioursHandler())
        registry->RemoveListener(*this);
    else
        _life->alive.store(false, std::memory_order_release);
    platform::ProfilerScope sample([this] { return "Destroy " + ShortTypeName(); });
    try {
        OnDestroyed();
    } catch (const std::exception& e) {
        BehavioursHandler::LogException(e, this);
    } catch (...) {
        BehavioursHandler::LogException(std::runtime_error("unknown exception"), this);
    }
}

// An exception ends here in the log, so the caller can go on to the next component.
void DefaultBehaviour::OnAwakeInternal() {
    platform::ProfilerScope sample([this] { return "Awake " + ShortTypeName(); });
    try {
        OnAwake();
    } catch (const std::exception& e) {
        BehavioursHandler::LogException(e, this);
    } catch (...) {
        BehavioursHandler::LogException(std::runtime_error("unknown exception"), this);
    }
}

void DefaultBehaviour::OnStartInternal() {
    platform::ProfilerScope sample([this] { return "Start " + ShortTypeName(); });
    try {
        OnStart();
    } catch (const std::exception& e) {
        BehavioursHandler::LogException(e, this);
    } catch (...) {
        BehavioursHandler::LogException(std::runtime_error("unknown exception"), this);
    }
}

} // namespace framework
