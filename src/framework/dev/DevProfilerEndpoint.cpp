#include "framework/dev/DevProfilerEndpoint.h"

#include "common/Yield.h"
#include "framework/Controller.h"

#include "platform/core/Log.h"

#include <fstream>

namespace framework {

void DevProfilerEndpoint::OnStart() {
    StartRoutine(WriteProfilingData());
}

platform::Routine DevProfilerEndpoint::WriteProfilingData() {
    co_yield Utils::Yield::WaitForSeconds(3);
    const std::string report = Controller::GetProfilingResults();
    const std::string path = persistentDataPath + "/ProfilerLog.txt";
    // Truncated, so a shorter report never keeps the tail of an older one.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        platform::Log::Exception("Could not open " + path + " for writing", this);
        co_return;
    }
    file.write(report.data(), static_cast<std::streamsize>(report.size()));
    if (!file)
        platform::Log::Exception("Could not write " + path, this);
}

} // namespace framework
