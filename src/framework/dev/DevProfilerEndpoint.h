// Writes the framework's hook-timing report to "ProfilerLog.txt" in the app's persistent data folder, once,
// 3 seconds of game time after it starts, when something has started the framework's hook timing. The file
// holds exactly the latest report. Nothing in the game starts profiling, so at a normal start no file is
// written and no refusal is logged.
#pragma once

#include "framework/SingleBehaviour.h"

#include "platform/core/Routine.h"

#include <string>

namespace framework {

class DevProfilerEndpoint : public SingleBehaviour {
    EXECUTION_ORDER(Priority::VeryLow)
public:
    // The app's persistent data folder; set by whoever builds the endpoint.
    std::string persistentDataPath;

protected:
    void OnStart() override;

private:
    platform::Routine WriteProfilingData();
};

} // namespace framework
