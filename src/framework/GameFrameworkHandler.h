// The framework's start and its four handlers. Initialize creates, in this order, the update schedule, the
// registry, the frame driver and the debug handler, each on its own object named "{class} Handler" and
// kept across scene loads. The app runs it before the first scene loads:
//
//     engine.AddStartupHook(platform::StartupPhase::BeforeSceneLoad,
//                           [&engine] { framework::GameFrameworkHandler::Initialize(engine); });
//
// The handlers live as long as the engine; the getters return nullptr before Initialize and after the
// engine has gone.
#pragma once

#include "platform/core/Object.h"

namespace platform {
class Engine;
}

namespace framework {

class BehavioursHandler;
class DebugHandler;
class UpdateHandler;
class UpdateSystemsHandler;

class GameFrameworkHandler {
public:
    // Does nothing when the handlers of this engine already exist.
    static void Initialize(platform::Engine& engine);

    static UpdateSystemsHandler* GetUpdateSystemsHandler() { return _updateSystemsHandler.Get(); }
    static BehavioursHandler* GetBehavioursHandler() { return _behavioursHandler.Get(); }
    static DebugHandler* GetDebugHandler() { return _debugHandler.Get(); }

private:
    template <class T> static void InitializeHandler(platform::Engine& engine, platform::Ref<T>& slot);

    static platform::Ref<UpdateSystemsHandler> _updateSystemsHandler;
    static platform::Ref<BehavioursHandler> _behavioursHandler;
    static platform::Ref<UpdateHandler> _updateHandler;
    static platform::Ref<DebugHandler> _debugHandler;
};

} // namespace framework
