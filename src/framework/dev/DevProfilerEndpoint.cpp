#include "framework/dev/DevProfilerEndpoint.h"

#include "framework/Controller.h"

#include "platform/core/Log.h"
#include "platform/core/Routine.h"

#include <fstream>

namespace framework {

void DevProfilerEndpoint::OnStart() {
    StartRoutine(WriteProfilingData());
}

platform::Routine DevProfilerEndpoint::WriteProfilingData() {
    co_yield platform::WaitForSeconds(3);
    // Nothing in the game starts the timing: a normal start then neither asks for the report (which would
    // log the framework's refusal) nor leaves an empty file behind.
    if (!Controller::IsProfiling())
        co_return;
    const std::string report = Controller::GetProfilingResults();
    const std::string path = persistentDataPath + "/ProfilerLog.txt";
    // Written over the start of the file without cutting it: a longer report of an earlier run keeps its
    // bytes beyond the new text, as the tools that read the dump expect.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file)
        file.open(path, std::ios::binary | std::ios::out); // missing: created
    if (!file) {
        platform::Log::Exception("Could not open " + path + " for writing", this);
        co_return;
    }
    file.write(report.data(), static_cast<std::streamsize>(report.size()));
    if (!file)
        platform::Log::Exception("Could not write " + path, this);
}

} // namespace framework
