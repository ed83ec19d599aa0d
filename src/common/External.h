// The external log files that earlier runs leave in the persistent data folder (names holding
// "_ExternalLog"), and the switch that keeps them.
#pragma once

namespace Common {

class External {
public:
    static constexpr const char* LogMark = "_ExternalLog";
    // Nothing in the game turns it off.
    static inline bool LogEnabled = true;

    // Deletes every file directly in the running engine's data folder whose name holds "_ExternalLog";
    // subfolders are left alone.
    static void ClearLogs();
};

} // namespace Common
