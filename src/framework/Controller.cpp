/*
 * Static switches that look up the debug handler afresh on every call, so with no handler the log
 * switch does nothing, IsProfiling is false and the report is an empty string.
 */
#include "framework/Controller.h"

#include "framework/DebugHandler.h"
#include "framework/GameFrameworkHandler.h"

namespace framework {

void Controller::LogEnabled(bool enabled) {
    if (DebugHandler* debug = GameFrameworkHandler::GetDebugHandler())
        debug->SetLogEnabled(enabled);
}

bool Controller::IsProfiling() {
    const DebugHandler* debug = GameFrameworkHandler::GetDebugHandler();
    return debug && debug->IsProfiling();
}

std::string Controller::GetProfilingResults() {
    DebugHandler* debug = GameFrameworkHandler::GetDebugHandler();
    return debug ? debug->GetProfilingResults(0) : std::string();
}

} // namespace framework
