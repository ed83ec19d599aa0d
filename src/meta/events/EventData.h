// A completed story event as older saves recorded it; emptied at load, never written again.
#pragma once

#include <cstdint>
#include <string>

namespace Events::Data {

struct EventData {
    std::string id;
    int64_t completeTicks = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("completeTicks", completeTicks);
    }
};

} // namespace Events::Data
