// The developer-mode switch, authored once per build: `disabled` is true in a release build and switches
// every developer-only behaviour off; false turns developer mode on.
#pragma once

namespace framework {

struct DevSettings {
    bool disabled = true;

    template <class V> void Fields(V& v) { v("disabled", disabled); }
};

} // namespace framework
