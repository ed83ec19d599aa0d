/*
 * Creates the four handlers and holds them in static references, which the getters read. Each goes
 * through the same steps: a new object, the component, the reference, persistence across scenes,
 * then Initialize.
 */
#include "framework/GameFrameworkHandler.h"

#include "framework/BehavioursHandler.h"
#include "framework/DebugHandler.h"
#include "framework/TypeNames.h"
#include "framework/UpdateHandler.h"
#include "framework/UpdateSystemsHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Profiler.h"

namespace framework {

platform::Ref<UpdateSystemsHandler> GameFrameworkHandler::_updateSystemsHandler;
platform::Ref<BehavioursHandler> GameFrameworkHandler::_behavioursHandler;
platform::Ref<UpdateHandler> GameFrameworkHandler::_updateHandler;
platform::Ref<DebugHandler> GameFrameworkHandler::_debugHandler;

void GameFrameworkHandler::Initialize(platform::Engine& engine) {
    // The registry stands for all four handlers. A different engine passes this check, and its
    // handlers replace the references.
    if (_behavioursHandler && &_behavioursHandler->GetEngine() == &engine)
        return;
    platform::ProfilerScope sample("GameFramework Initialize");
    InitializeHandler(engine, _updateSystemsHandler);
    InitializeHandler(engine, _behavioursHandler);
    InitializeHandler(engine, _updateHandler);
    InitializeHandler(engine, _debugHandler);
}

template <class T> void GameFrameworkHandler::InitializeHandler(platform::Engine& engine, platform::Ref<T>& slot) {
    platform::GameObject* object = engine.CreateGameObject(FullTypeName(typeid(T)) + " Handler");
    T* handler = object->AddComponent<T>();
    // Set before Initialize, so the getter already returns this handler while its OnInitialize
    // runs; handlers later in the order are not there yet.
    slot = handler;
    engine.DontDestroyOnLoad(object);
    handler->Initialize();
}

} // namespace framework
