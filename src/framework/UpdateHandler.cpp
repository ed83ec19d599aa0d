/*
 * Drives one frame: components are handled before systems, so a system activated in this frame can
 * already update in it. Either handler may be absent without stopping the other.
 */
#include "framework/UpdateHandler.h"

#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/UpdateSystemsHandler.h"

#include "platform/core/Profiler.h"

namespace framework {

void UpdateHandler::Update() {
    platform::ProfilerScope sample("GameFramework OnTick");
    if (BehavioursHandler* behaviours = GameFrameworkHandler::GetBehavioursHandler())
        behaviours->UpdateHandler();
    if (UpdateSystemsHandler* systems = GameFrameworkHandler::GetUpdateSystemsHandler())
        systems->UpdateHandler();
}

} // namespace framework
