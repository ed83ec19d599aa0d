// Developer switches of the framework: its log and the hook-timing report.
#pragma once

#include <string>

namespace framework {

class Controller {
public:
    // Switches the framework log (DebugHandler) on or off.
    static void LogEnabled(bool enabled);
    // The hook-timing report with no time filter; ends profiling.
    static std::string GetProfilingResults();
    // Something has started hook timing, so there is a report to take.
    static bool IsProfiling();
};

} // namespace framework
