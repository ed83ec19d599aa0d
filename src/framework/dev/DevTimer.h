// Times the loading steps in developer logs: each line gives the seconds since the previous line and since
// the first line of the run, "DEV TIMER: 0.42/3.10 Scene loaded". Reads the engine's clock (local time).
#pragma once

#include <string_view>

namespace framework {

class DevTimer {
public:
    static void Log(std::string_view message);
};

} // namespace framework
