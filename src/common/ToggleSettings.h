// The one-flag base of settings records that can be switched on and off; the records built on it add their
// own fields after `enabled`.
#pragma once

namespace Common {

struct ToggleSettings {
    bool enabled = false;

    template <class V> void Fields(V& v) { v("enabled", enabled); }
};

} // namespace Common
